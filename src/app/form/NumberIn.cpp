#include "NumberIn.h"

#include "numbers/numbers.h"
#include "widgets/EditBox.h"

double numberIn(const EditBox* box, const numbers::NumberFormat& format) {
    return numbers::parseDecimal(box->text().toStdString(), format);
}
