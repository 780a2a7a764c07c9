#include "LabelFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace {

// A label is one line of plain text: its advance and the font's line height, within the label's
// margins. QLabel's own size hint lays the text out in full (twice, with its minimum size) to
// come to the same within a pixel, at three times the cost.
void resizeToText(QLabel* label, qreal advance, qreal height) {
    const QMargins margins = label->contentsMargins();
    const int margin = 2 * label->margin();
    label->resize(qCeil(advance) + margins.left() + margins.right() + margin,
                  qCeil(height) + margins.top() + margins.bottom() + margin);
}

}  // namespace

void fitToText(QLabel* label) {
    const QFontMetricsF metrics(label->font(), label);
    resizeToText(label, metrics.horizontalAdvance(label->text()), metrics.height());
}

qreal LabelTexts::advance(const QLabel* label) {
    return measure(label).advance;
}

void LabelTexts::fitToText(QLabel* label) {
    const Measure& text = measure(label);
    resizeToText(label, text.advance, text.height);
}

bool LabelTexts::changed(const QLabel* label) const {
    const auto known = measured_.constFind(label);
    return known == measured_.constEnd() || known->text != label->text() ||
           known->font != label->font();
}

const LabelTexts::Measure& LabelTexts::measure(const QLabel* label) {
    if (!changed(label)) return *measured_.constFind(label);
    const QFontMetricsF metrics(label->font(), label);
    return *measured_.insert(label, {label->text(), label->font(),
                                     metrics.horizontalAdvance(label->text()), metrics.height()});
}
