#include "LabelFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

void fitToText(QLabel* label) {
    // A label is one line of plain text: its advance and the font's line height, within the
    // label's margins. QLabel's own size hint lays the text out in full (twice, with its minimum
    // size) to come to the same within a pixel, at three times the cost.
    const QFontMetricsF metrics(label->font(), label);
    const QMargins margins = label->contentsMargins();
    const int margin = 2 * label->margin();
    label->resize(
        qCeil(metrics.horizontalAdvance(label->text())) + margins.left() + margins.right() + margin,
        qCeil(metrics.height()) + margins.top() + margins.bottom() + margin);
}
