#include "ResultLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

// Lays text out in lines no wider than width; returns the height they take.
qreal layOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace

bool ResultLabel::fitsOnOneLine(int width) const {
    return QFontMetricsF(font(), this).horizontalAdvance(text()) <= width;
}

int ResultLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int frame = margins.top() + margins.bottom() + 2 * margin();
    const int textWidth = width - margins.left() - margins.right() - 2 * margin();
    if (fitsOnOneLine(textWidth)) return qCeil(QFontMetricsF(font(), this).height()) + frame;
    QTextLayout layout(text(), font(), const_cast<ResultLabel*>(this));
    return qCeil(layOut(layout, std::max(textWidth, 1))) + frame;
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    const QRect room =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // A caption too long for its width was given the height of its lines (heightForWidth), one
    // sized to its text that of one line: the height tells them apart without laying the text
    // out, which would cost more than the rest of the paint.
    if (room.height() <= qCeil(QFontMetricsF(font(), this).height())) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(text(), font(), this);
    layOut(layout, room.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
