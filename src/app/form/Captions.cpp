#include "Captions.h"

#include <QLabel>

#include "fit/LabelFit.h"
#include "numbers/numbers.h"

void showCaption(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (caption == label->text()) return;  // already shown, and already fitted to it
    label->setText(caption);
    fitToText(label);
}

void showAmount(QLabel* label, double value, const numbers::NumberFormat& format) {
    showCaption(label, numbers::formatAmount(value, format));
}

void showNeed(QLabel* label, double value, const numbers::NumberFormat& format) {
    showCaption(label, numbers::needText(value, format));
}

void showGeneral(QLabel* label, double value, const numbers::NumberFormat& format) {
    showCaption(label, numbers::formatGeneral(value, format));
}
