// What finishing a box does, from its declaration, and how every handler reads a box and shows
// a value.
#include "form/form.h"

#include <stdexcept>
#include <string>

#include "numbers/amount_format.h"
#include "numbers/entry.h"
#include "numbers/general_format.h"

namespace form {

void Form::editingDone(std::string_view name) {
    const BoxDeclaration* box = findBox(name);
    if (!box) throw std::invalid_argument("no box is named \"" + std::string(name) + "\"");
    switch (box->section) {
        case Section::Servings:
            if (box->needsShown == NeedsShown::All) {
                servingsDiners();
            } else {
                servingsIngredient(box->row.value());
            }
            break;
        case Section::RoundMould:
            roundMould(box->factorFormat,
                       box->needsShown == NeedsShown::OwnRow ? box->row : std::nullopt);
            break;
        case Section::RectangularMould:
            rectangularMould();
            break;
    }
}

void Form::computeSection(Section section) {
    editingDone(sectionOf(section).computedBy);
}

// The box's text under the decimal entry rule; a rejected text throws the entry error.
double Form::numberIn(std::string_view box) const {
    return numbers::parseDecimal(view_.boxText(box), format_);
}

void Form::showAmount(std::string_view label, double value) {  // "###,0.00"
    view_.showCaption(label, numbers::formatAmount(value, format_));
}

void Form::showGeneral(std::string_view label, double value) {  // up to 15 significant digits
    view_.showCaption(label, numbers::formatGeneral(value, format_));
}

void Form::showNeed(std::string_view label, double value) {  // "Necesitas: " + amount + "gr"
    view_.showCaption(label, numbers::needText(value, format_));
}

}  // namespace form
