// The narrow arrangement's parts: the window's containers and headings are its own, each
// section's rows come from the form's declaration (form/section_lines.h) by the controls' names.
#include "SectionRows.h"

#include <QLabel>

#include "ControlNamed.h"
#include "form/section_lines.h"
#include "ui_TForm1.h"

namespace {

// A section in its container, after its centred heading where it has one.
FormSection section(QWidget* container, QList<QWidget*> centred, form::Section declared) {
    FormSection part{container, std::move(centred), {}};
    for (const form::SectionLine& line : form::sectionLines(declared)) {
        SectionRow row{controlNamed<QWidget>(*container, line.head), {}, nullptr};
        for (std::string_view field : line.fields)
            row.fields.append(controlNamed<QWidget>(*container, field));
        if (!line.result.empty()) row.result = controlNamed<QLabel>(*container, line.result);
        part.rows.append(row);
    }
    return part;
}

}  // namespace

QList<FormSection> sectionRows(const Ui::TForm1& ui) {
    using enum form::Section;
    return {
        section(ui.servingsSection, {ui.Label12}, Servings),
        {nullptr, {ui.Label6}, {}},
        section(ui.GroupBox2, {}, RoundMould),
        section(ui.GroupBox1, {}, RectangularMould),
        {nullptr, {ui.StaticText1, ui.Image1, ui.StaticText2}, {}},
    };
}
