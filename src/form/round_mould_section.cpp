// Round moulds ("Moldes Redondos"): amounts scale with the square of the diameter ratio. The
// calculation steps are recipe/round_mould.h. Every box's handler reads all the section's boxes
// and computes everything, in the same order; they differ only in the format of the factor and
// in which need labels they write. The factor is shown before the amounts are read, so a
// failure there leaves the new factor on screen.
#include <array>

#include "form/form.h"
#include "form/section_parts.h"
#include "recipe/round_mould.h"

namespace form {

void Form::roundMould(FactorFormat factorFormat, std::optional<std::size_t> onlyRow) {
    constexpr Section section = Section::RoundMould;
    const double recipeDiameter = numberIn(figureBox(section, 0));
    const double yourDiameter = numberIn(figureBox(section, 1));
    const double ratio = recipe::diameterRatio(recipeDiameter, yourDiameter);
    const double shownFactor = recipe::roundFactorAsShown(ratio);
    if (factorFormat == FactorFormat::General) {
        showGeneral(factorLabel(section), shownFactor);
    } else {
        showAmount(factorLabel(section), shownFactor);
    }
    const double areaFactor = recipe::roundAreaFactor(ratio);

    // Every need, also those this handler does not show: a trap in any of them stops it.
    std::array<double, ingredientRows> amounts;
    for (std::size_t row = 0; row < ingredientRows; ++row)
        amounts[row] = numberIn(ingredientBox(section, row));
    std::array<double, ingredientRows> needs;
    for (std::size_t row = 0; row < ingredientRows; ++row)
        needs[row] = recipe::roundNeed(areaFactor, amounts[row]);

    for (std::size_t row = 0; row < ingredientRows; ++row) {
        if (!onlyRow || *onlyRow == row) showNeed(needLabel(section, row), needs[row]);
    }
}

}  // namespace form
