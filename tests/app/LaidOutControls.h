#pragma once

// The controls the form lays out, seen where they land on the window's client area, and the
// check that each caption stands whole and clear of its neighbours, whatever the arrangement.
#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QWidget>
#include <QtTest>

#include "WindowFixture.h"

// A section's container: a group box, or the servings section's frameless widget.
inline bool isContainer(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) ||
           widget->objectName() == QLatin1String("servingsSection");
}

// The controls the form lays out, each with the part of it that can be seen, in client-area
// coordinates (a control reaching past its group box is cut off there).
struct Placed {
    QWidget* control;
    QRect seen;
};

inline QList<Placed> laidOutControls(QWidget* client) {
    QList<Placed> placed;
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (parent != client && !isContainer(parent)) continue;
        if (isContainer(widget)) continue;
        const QRect inParent = widget->geometry() & parent->rect();
        if (inParent.isEmpty()) continue;  // Label29, clipped away by design
        placed.append({widget, QRect(parent->mapTo(client, inParent.topLeft()), inParent.size())});
    }
    return placed;
}

// Every laid-out control whole and clear of the others, and every group-box title clear of the
// box's controls: no caption cut or run under its neighbour.
inline void verifyCaptionsStandClear(QWidget* client) {
    const QList<Placed> controls = laidOutControls(client);
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const Placed& a = controls[i];
            const Placed& b = controls[j];
            QVERIFY2(!a.seen.intersects(b.seen),
                     qPrintable(a.control->objectName() + " overlaps " + b.control->objectName()));
        }
    }
    for (auto* group : client->findChildren<QGroupBox*>()) {
        const QRect title = groupTitleRect(group);
        QVERIFY(group->rect().contains(title));
        for (QWidget* child : group->findChildren<QWidget*>())
            QVERIFY2(!title.intersects(child->geometry()),
                     qPrintable(group->title() + " runs into " + child->objectName()));
    }
}
