#include "BoxIo.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

#include "EditBox.h"
#include "NumberSettings.h"

double readNumber(const EditBox* box) {
    return numbers::parseDecimal(box->text().toStdString(), numberSettings());
}

void fitToText(QLabel* label) {
    // A caption is one line of plain text: its advance and the font's line height, within the
    // label's margins. QLabel's own size hint lays the text out in full (twice, with its minimum
    // size) to come to the same within a pixel, at three times the cost.
    const QFontMetricsF metrics(label->font(), label);
    const QMargins margins = label->contentsMargins();
    const int margin = 2 * label->margin();
    label->resize(
        qCeil(metrics.horizontalAdvance(label->text())) + margins.left() + margins.right() + margin,
        qCeil(metrics.height()) + margins.top() + margins.bottom() + margin);
}

void showCaption(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (caption == label->text()) return;  // already shown, and already fitted to it
    label->setText(caption);
    fitToText(label);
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
