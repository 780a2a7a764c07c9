#include "WindowView.h"

#include <QLabel>

#include "ControlNamed.h"
#include "fit/LabelFit.h"
#include "form/declaration.h"
#include "widgets/EditBox.h"

WindowView::WindowView(const QWidget& window) {
    for (const form::BoxDeclaration& box : form::boxes)
        boxes_.insert(controlName(box.name), controlNamed<EditBox>(window, box.name));
    for (const form::LabelDeclaration& label : form::labels)
        labels_.insert(controlName(label.name), controlNamed<QLabel>(window, label.name));
}

EditBox* WindowView::box(std::string_view name) const {
    return boxes_.value(controlName(name));
}

std::string WindowView::boxText(std::string_view name) const {
    return box(name)->text().toStdString();
}

void WindowView::showCaption(std::string_view name, const std::string& text) {
    QLabel* label = labels_.value(controlName(name));
    const QString caption = QString::fromStdString(text);
    if (caption == label->text()) return;  // already shown, and already fitted to it
    label->setText(caption);
    fitToText(label);
}
