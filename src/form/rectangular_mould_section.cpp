// Rectangular or square moulds: amounts scale with the ratio of the two base areas. The
// calculation steps are recipe/rectangular_mould.h. Every box's handler does the same: read the
// four sides and show the factor, then read the amounts and show every need text (an amount the
// entry rule rejects leaves the new factor shown).
#include <array>

#include "form/form.h"
#include "form/section_parts.h"
#include "recipe/rectangular_mould.h"

namespace form {

void Form::rectangularMould() {
    constexpr Section section = Section::RectangularMould;
    const double recipeLength = numberIn(figureBox(section, 0));
    const double recipeWidth = numberIn(figureBox(section, 1));
    const double yourLength = numberIn(figureBox(section, 2));
    const double yourWidth = numberIn(figureBox(section, 3));
    const double factor = recipe::areaFactor(recipeLength, recipeWidth, yourLength, yourWidth);
    showAmount(factorLabel(section), factor);

    std::array<double, ingredientRows> amounts;
    for (std::size_t row = 0; row < ingredientRows; ++row)
        amounts[row] = numberIn(ingredientBox(section, row));
    std::array<double, ingredientRows> needs;
    for (std::size_t row = 0; row < ingredientRows; ++row)
        needs[row] = recipe::areaNeed(factor, amounts[row]);

    for (std::size_t row = 0; row < ingredientRows; ++row)
        showNeed(needLabel(section, row), needs[row]);
}

}  // namespace form
