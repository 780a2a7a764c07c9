// Servings ("COMENSALES"): rescales the ingredient amounts from the recipe's diners to yours.
// The calculation steps are recipe/servings.h; here the boxes are read and the captions written
// one step at a time, so a failure leaves what was written before it. The two diner counts are
// stored as soon as each is read, so a failure later in the handler leaves them updated.
#include "form/form.h"
#include "form/section_parts.h"
#include "recipe/servings.h"

namespace form {

void Form::servingsDiners() {
    diners_.Comensales_Receta = numberIn(figureBox(Section::Servings, 0));
    diners_.Tus_Comensales = numberIn(figureBox(Section::Servings, 1));
    showAmount(factorLabel(Section::Servings),
               recipe::dinerPercentage(diners_.Comensales_Receta, diners_.Tus_Comensales));
    // The second ingredient to the last, then the first (2, 3, 1), each read, computed and
    // shown before the next is read: the order the calculator has always filled its need
    // labels in. It decides what a failure part-way leaves: a rejected ingredient 3 keeps
    // Result2's new text and Result1's old one.
    for (std::size_t row = 1; row < ingredientRows; ++row)
        servingsIngredient(row);
    servingsIngredient(0);
}

void Form::servingsIngredient(std::size_t row) {
    const double amount = numberIn(ingredientBox(Section::Servings, row));
    showNeed(needLabel(Section::Servings, row),
             recipe::dinerNeed(amount, diners_.Comensales_Receta, diners_.Tus_Comensales));
}

}  // namespace form
