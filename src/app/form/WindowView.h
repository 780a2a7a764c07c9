#pragma once

#include <QHash>
#include <QString>
#include <string>
#include <string_view>

#include "form/view.h"

class EditBox;
class QLabel;
class QWidget;

// The window's widgets as the form's view (form/view.h): each declared box and label found once
// by its name among the window's controls. A caption shown replaces the label's text, and the
// label then takes the size of its new text, its left edge in place (fit/LabelFit.h).
class WindowView : public form::View {
  public:
    explicit WindowView(const QWidget& window);

    std::string boxText(std::string_view box) const override;
    void showCaption(std::string_view label, const std::string& caption) override;

    EditBox* box(std::string_view name) const;

  private:
    QHash<QString, EditBox*> boxes_;
    QHash<QString, QLabel*> labels_;
};
