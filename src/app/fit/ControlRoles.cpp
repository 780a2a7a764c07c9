#include "ControlRoles.h"

#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "widgets/EditBox.h"
#include "widgets/PictureBox.h"

namespace {

std::optional<ControlRole> fixedFontRole(const QString& name) {
    if (name == QLatin1String("result")) return ControlRole::Result;
    if (name == QLatin1String("heading27")) return ControlRole::Heading27;
    if (name == QLatin1String("heading29")) return ControlRole::Heading29;
    if (name == QLatin1String("link")) return ControlRole::Link;
    return std::nullopt;
}

[[noreturn]] void unknownControl(const QWidget* widget, const QString& why) {
    qFatal("TForm1: the control %s %s", qPrintable(widget->objectName()), qPrintable(why));
}

ControlRole roleOf(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget)) return ControlRole::Group;
    if (qobject_cast<const EditBox*>(widget)) return ControlRole::EditBox;
    if (qobject_cast<const PictureBox*>(widget)) return ControlRole::Picture;
    if (widget->metaObject() == &QWidget::staticMetaObject) return ControlRole::Section;
    if (!qobject_cast<const QLabel*>(widget))
        unknownControl(widget, QStringLiteral("is a %1, a kind the window does not lay out")
                                   .arg(QLatin1String(widget->metaObject()->className())));
    const QVariant fontRole = widget->property("fontRole");
    if (!fontRole.isValid()) return ControlRole::SystemLabel;
    if (const auto role = fixedFontRole(fontRole.toString())) return *role;
    unknownControl(widget, QStringLiteral("has the unknown font role \"%1\" (known: result, "
                                          "heading27, heading29, link)")
                               .arg(fontRole.toString()));
}

void collect(QWidget* parent, QList<FormControl>& controls) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        const ControlRole role = roleOf(widget);
        controls.append({widget, role, widget->geometry()});
        if (holdsControls(role)) collect(widget, controls);
    }
}

}  // namespace

QList<FormControl> classifyControls(QWidget* clientArea) {
    QList<FormControl> controls;
    collect(clientArea, controls);
    return controls;
}

bool holdsControls(ControlRole role) {
    return role == ControlRole::Group || role == ControlRole::Section;
}

bool takesSystemFont(ControlRole role) {
    return role == ControlRole::SystemLabel || role == ControlRole::Group;
}

bool hasFixedFont(ControlRole role) {
    return role == ControlRole::Result || role == ControlRole::Heading27 ||
           role == ControlRole::Heading29 || role == ControlRole::Link;
}

bool sizesToText(ControlRole role) {
    return role == ControlRole::SystemLabel || role == ControlRole::Result ||
           role == ControlRole::Heading27 || role == ControlRole::Heading29;
}

bool pressEndsEditing(ControlRole role) {
    return sizesToText(role) || role == ControlRole::Picture;
}
