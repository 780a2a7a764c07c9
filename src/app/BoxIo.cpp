#include "BoxIo.h"

#include <QLabel>

#include "EditBox.h"
#include "NumberSettings.h"

double readNumber(const EditBox* box) {
    return numbers::parseDecimal(box->text().toStdString(), numberSettings());
}

void showCaption(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    // The label's own measure of its text, taken once (adjustSize() lays the text out again
    // for its minimum size as well).
    label->resize(label->sizeHint());
}

void showAmount(QLabel* label, double value) {
    showCaption(label, numbers::formatAmount(value, numberSettings()));
}

void showNeed(QLabel* label, double value) {
    showCaption(label, numbers::needText(value, numberSettings()));
}

void showGeneral(QLabel* label, double value) {
    showCaption(label, numbers::formatGeneral(value, numberSettings()));
}
