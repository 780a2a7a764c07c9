// Qt's mirror of the window places a control's element when the control shows: each control
// showing is reported shown again, which places its element where the control now is. The
// mirror itself ignores the reports until the page's screen reader switch turns it on (Qt's
// QAccessible::isActive() stays false in the browser either way).
#include <QAccessible>
#include <QObject>

#include "platform/MovedControls.h"

namespace platform {

void reportMovedControls(QObject* root) {
    const QList<QObject*> objects = root->findChildren<QObject*>();
    for (QObject* object : objects) {
        if (!object->isWidgetType()) continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(object);
        if (!control || control->state().invisible) continue;
        QAccessibleEvent shown(object, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace platform
