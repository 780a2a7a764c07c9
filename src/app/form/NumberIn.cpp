#include "NumberIn.h"

#include "EditBox.h"
#include "numbers/numbers.h"

double numberIn(const EditBox* box, const numbers::NumberFormat& format) {
    return numbers::parseDecimal(box->text().toStdString(), format);
}
