#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

// A name of the form's declaration (form/declaration.h) as a control's object name.
inline QString controlName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The control of that name among `container`'s: the form's declaration and TForm1.ui name the
// same ones, so a name without its control is a fault of the build, caught at start.
template <typename Control>
Control* controlNamed(const QWidget& container, std::string_view name) {
    auto* control = container.findChild<Control*>(controlName(name));
    if (!control) qFatal("the window has no control named %s", std::string(name).c_str());
    return control;
}
