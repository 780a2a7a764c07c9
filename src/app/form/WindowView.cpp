#include "WindowView.h"

#include <QLabel>

#include "fit/LabelFit.h"
#include "form/declaration.h"
#include "widgets/EditBox.h"

namespace {

QString nameOf(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The window's control of that name: the form's declaration and TForm1.ui name the same ones.
template <typename Control>
Control* controlNamed(const QWidget& window, std::string_view name) {
    auto* control = window.findChild<Control*>(nameOf(name));
    if (!control) qFatal("the window has no control named %s", std::string(name).c_str());
    return control;
}

}  // namespace

WindowView::WindowView(const QWidget& window) {
    for (const form::BoxDeclaration& box : form::boxes)
        boxes_.insert(nameOf(box.name), controlNamed<EditBox>(window, box.name));
    for (const form::LabelDeclaration& label : form::labels)
        labels_.insert(nameOf(label.name), controlNamed<QLabel>(window, label.name));
}

EditBox* WindowView::box(std::string_view name) const {
    return boxes_.value(nameOf(name));
}

std::string WindowView::boxText(std::string_view name) const {
    return box(name)->text().toStdString();
}

void WindowView::showCaption(std::string_view name, const std::string& text) {
    QLabel* label = labels_.value(nameOf(name));
    const QString caption = QString::fromStdString(text);
    if (caption == label->text()) return;  // already shown, and already fitted to it
    label->setText(caption);
    fitToText(label);
}
