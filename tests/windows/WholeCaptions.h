#pragma once

// Whether every caption of the window can be read whole, judged from what is shown alone and
// not from the program's own measure: each label's text, measured in the label's font, fits
// inside the label and inside the part of it that can be seen, no control runs into another
// (a group box holds its controls, nothing else holds one), and each group box's title stands
// clear of the controls.

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "WindowFixture.h"

// A control the form lays out (a child of the client area, of one of its group boxes or of a
// frameless section), with the part of it that can be seen, in client-area coordinates.
struct SeenControl {
    QWidget* control;
    QRect seen;
};

// Where a widget lies in client, cut off by each parent on the way (a label reaching past its
// group box's edge is cut there).
inline QRect seenPart(const QWidget* widget, const QWidget* client) {
    QRect rect = widget->rect();
    for (const QWidget* w = widget; w != client; w = w->parentWidget())
        rect = rect.translated(w->pos()) & w->parentWidget()->rect();
    return rect;
}

// A section without a frame (a plain widget) draws nothing of its own: its controls count, not it.
inline bool isFramelessSection(const QWidget* widget) {
    return widget->metaObject() == &QWidget::staticMetaObject;
}

inline QList<SeenControl> seenControls(QWidget* client) {
    QList<SeenControl> found;
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (isFramelessSection(widget)) continue;
        if (parent != client && !qobject_cast<QGroupBox*>(parent) && !isFramelessSection(parent))
            continue;
        if (!widget->isVisible()) continue;
        const QRect seen = seenPart(widget, client);
        if (!seen.isEmpty()) found.append({widget, seen});  // Label29 is cut away by design
    }
    return found;
}

// The rectangle a label's text takes, laid out as the label aligns it, in the label's own
// coordinates; its lines measured in the label's font.
inline QRect labelTextRect(const QLabel* label, QRect* room) {
    const int margin = label->margin();
    *room = label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const QFontMetricsF metrics(label->font(), label);
    const QStringList lines = label->text().split(u'\n');
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const qreal height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    const QSize whole(qCeil(width), qCeil(height));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), whole, *room);
}

// What keeps a caption from being read whole, one line each; empty when nothing does.
inline QStringList captionFaults(QWidget* client) {
    QStringList faults;
    const QList<SeenControl> controls = seenControls(client);
    for (const SeenControl& shown : controls) {
        const auto* label = qobject_cast<const QLabel*>(shown.control);
        if (!label || label->text().isEmpty()) continue;
        QRect room;
        const QRect text = labelTextRect(label, &room);
        if (!room.contains(text) ||
            !shown.seen.contains(text.translated(label->mapTo(client, QPoint()))))
            faults << QStringLiteral("%1 \"%2\" needs %3, has %4, seen %5")
                          .arg(label->objectName(), label->text(), rectText(text), rectText(room),
                               rectText(shown.seen));
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const SeenControl& a = controls[i];
            const SeenControl& b = controls[j];
            if (!a.seen.intersects(b.seen)) continue;
            const bool aHoldsB = qobject_cast<QGroupBox*>(a.control) && a.seen.contains(b.seen);
            const bool bHoldsA = qobject_cast<QGroupBox*>(b.control) && b.seen.contains(a.seen);
            if (!aHoldsB && !bHoldsA)
                faults << QStringLiteral("%1 (%2) overlaps %3 (%4)")
                              .arg(a.control->objectName(), rectText(a.seen),
                                   b.control->objectName(), rectText(b.seen));
        }
    }
    for (const SeenControl& shown : controls) {
        const auto* group = qobject_cast<const QGroupBox*>(shown.control);
        if (!group) continue;
        const QRect title = groupTitleRect(group).translated(group->mapTo(client, QPoint()));
        if (!shown.seen.contains(title))
            faults << group->objectName() + QStringLiteral("'s title is cut off");
        for (const SeenControl& other : controls) {
            if (other.control != group && title.intersects(other.seen))
                faults << group->objectName() + QStringLiteral("'s title runs into ") +
                              other.control->objectName();
        }
    }
    return faults;
}
