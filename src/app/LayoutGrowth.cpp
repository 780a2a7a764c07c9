#include "LayoutGrowth.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtMath>
#include <algorithm>

#include "FontRoles.h"

namespace {

// Space kept between a caption's text and the control that follows it. The stored layout leaves
// two pixels beside its widest caption, "Comensales Receta", in the font it was drawn for; one
// of them is kept as slack, so that font's own rounding never grows the layout.
constexpr double captionGap = 1;

// Rounding positions and sizes on their own may take one pixel off a caption's room.
constexpr double roundingSlack = 1;

// The controls laid out by the form: direct children of the client area or of a group box.
bool isLaidOut(const QWidget* widget, const QWidget* clientArea) {
    const QWidget* parent = widget->parentWidget();
    return parent == clientArea || qobject_cast<const QGroupBox*>(parent);
}

bool isCaption(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && takesSystemFont(label) && !label->text().isEmpty();
}

// The room a caption has: from its left edge to the nearest control to its right whose row it
// shares, or to the edge of its parent.
double captionRoom(const QWidget* caption, const QWidget* clientArea) {
    const QRect own(caption->mapTo(clientArea, QPoint(0, 0)), caption->size());
    const QWidget* parent = caption->parentWidget();
    int right = parent->mapTo(clientArea, QPoint(parent->width(), 0)).x();
    for (const QWidget* other : clientArea->findChildren<QWidget*>()) {
        if (other == caption || !isLaidOut(other, clientArea) ||
            qobject_cast<const QGroupBox*>(other))
            continue;
        const QRect rect(other->mapTo(clientArea, QPoint(0, 0)), other->size());
        const bool sameRow = rect.top() <= own.bottom() && rect.bottom() >= own.top();
        if (sameRow && rect.left() > own.left()) right = std::min(right, rect.left());
    }
    return right - own.left();
}

}  // namespace

double captionFitFactor(const QWidget* clientArea) {
    double factor = 1;
    const auto grow = [&factor](double needed, double room) {
        if (room > 0 && needed > room) factor = std::max(factor, (needed + roundingSlack) / room);
    };
    for (const QWidget* widget : clientArea->findChildren<QWidget*>()) {
        if (!isLaidOut(widget, clientArea)) continue;
        if (isCaption(widget)) {
            const auto* label = static_cast<const QLabel*>(widget);
            grow(QFontMetricsF(label->font()).horizontalAdvance(label->text()) + captionGap,
                 captionRoom(label, clientArea));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            // The title starts a few pixels in from the frame and must end before it.
            const QFontMetricsF metrics(group->font());
            const double frameAndIndent = metrics.averageCharWidth() * 2;
            grow(metrics.horizontalAdvance(group->title()) + 2 * frameAndIndent, group->width());
        }
    }
    return factor;
}

void growLayout(QWidget* clientArea, double factor) {
    const auto scaled = [factor](int v) { return qRound(v * factor); };
    for (QWidget* widget : clientArea->findChildren<QWidget*>()) {
        if (!isLaidOut(widget, clientArea)) continue;
        const QRect g = widget->geometry();
        QSize size(scaled(g.width()), scaled(g.height()));
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            size.setHeight(std::max(size.height(), box->sizeHint().height()));
            box->setFixedSize(size);
        }
        widget->setGeometry(QRect(QPoint(scaled(g.x()), scaled(g.y())), size));
    }
    clientArea->setFixedSize(scaled(clientArea->width()), scaled(clientArea->height()));
}
