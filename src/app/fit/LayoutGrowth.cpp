#include "LayoutGrowth.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtMath>
#include <algorithm>

#include "ControlRoles.h"
#include "LabelFit.h"

namespace {

// Space kept between a label's text and the control that follows it. The stored layout leaves
// two pixels beside its widest label, "Comensales Receta", in the font it was drawn for; one
// of them is kept as slack, so that font's own rounding never grows the layout.
constexpr double labelGap = 1;

// Rounding positions and sizes on their own may take one pixel off a label's room.
constexpr double roundingSlack = 1;

// A control where the form stores it, in the client area's coordinates.
struct StoredPlace {
    const FormControl* control;
    QRect inClient;
    QRect parentInClient;
};

QList<StoredPlace> storedPlaces(const QList<FormControl>& controls, QSize storedClientSize) {
    QHash<const QWidget*, QRect> groups;
    QList<StoredPlace> places;
    const QRect client(QPoint(0, 0), storedClientSize);
    for (const FormControl& control : controls) {
        const QRect parent = groups.value(control.widget->parentWidget(), client);
        const QRect inClient = control.stored.translated(parent.topLeft());
        if (holdsControls(control.role)) groups.insert(control.widget, inClient);
        places.append({&control, inClient, parent});
    }
    return places;
}

// The room a label has: from its left edge to the nearest control to its right whose row it
// shares, or to the edge of its parent.
double labelRoom(const StoredPlace& label, const QList<StoredPlace>& places) {
    const QRect own = label.inClient;
    int right = label.parentInClient.right() + 1;
    for (const StoredPlace& other : places) {
        if (&other == &label || holdsControls(other.control->role)) continue;
        const QRect rect = other.inClient;
        const bool sameRow = rect.top() <= own.bottom() && rect.bottom() >= own.top();
        if (sameRow && rect.left() > own.left()) right = std::min(right, rect.left());
    }
    return right - own.left();
}

// The width a group box needs for its title: the indent the style gives the title, the title,
// and as much again on the right before the frame's corner.
double titleNeeds(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.rect = QRect(0, 0, 1 << 16, group->height());  // wide enough for any title
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return title.width() + 2.0 * title.left();
}

}  // namespace

double labelFitFactor(const QList<FormControl>& controls, QSize storedClientSize,
                      LabelTexts& texts) {
    double factor = 1;
    const auto grow = [&factor](double needed, double room) {
        if (room > 0 && needed > room) factor = std::max(factor, (needed + roundingSlack) / room);
    };
    const QList<StoredPlace> places = storedPlaces(controls, storedClientSize);
    for (const StoredPlace& place : places) {
        const FormControl& control = *place.control;
        if (control.role == ControlRole::SystemLabel) {
            const auto* label = static_cast<const QLabel*>(control.widget);
            if (label->text().isEmpty()) continue;
            grow(texts.advance(label) + labelGap, labelRoom(place, places));
        } else if (control.role == ControlRole::Group) {
            grow(titleNeeds(static_cast<const QGroupBox*>(control.widget)), control.stored.width());
        }
    }
    return factor;
}

void growLayout(const QList<FormControl>& controls, QWidget* clientArea, QSize storedClientSize,
                double factor, int leastBoxHeight) {
    const auto scaled = [factor](int v) { return qRound(v * factor); };
    const auto scaledPoint = [&scaled](QPoint p) { return QPoint(scaled(p.x()), scaled(p.y())); };
    for (const StoredPlace& place : storedPlaces(controls, storedClientSize)) {
        const FormControl& control = *place.control;
        const QRect g = control.stored;
        QSize size(scaled(g.width()), scaled(g.height()));
        QPoint at = scaledPoint(g.topLeft());
        if (auto* box = qobject_cast<QLineEdit*>(control.widget)) {
            size.setHeight(std::max({size.height(), box->sizeHint().height(), leastBoxHeight}));
            box->setFixedSize(size);
            // A box stands where its place on the client area grows to, as the rows of boxes
            // always have: growing its container's place and its place in it one by one could
            // round it a pixel away.
            at =
                scaledPoint(place.inClient.topLeft()) - scaledPoint(place.parentInClient.topLeft());
        }
        control.widget->setGeometry(QRect(at, size));
    }
    clientArea->setFixedSize(scaled(storedClientSize.width()), scaled(storedClientSize.height()));
}
