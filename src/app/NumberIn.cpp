#include "NumberIn.h"

#include "EditBox.h"
#include "NumberSettings.h"
#include "numbers/numbers.h"

double numberIn(const EditBox* box) {
    return numbers::parseDecimal(box->text().toStdString(), numberSettings());
}
