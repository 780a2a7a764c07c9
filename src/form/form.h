#pragma once

#include <string_view>

#include "form/declaration.h"
#include "form/view.h"
#include "numbers/number_format.h"

namespace form {

// The diner counts the servings section keeps from one event to the next: each written by a
// diner box as soon as it is read, and read by the ingredient boxes instead of the diner boxes.
struct StoredDiners {
    double Comensales_Receta = 0;
    double Tus_Comensales = 0;
};

// The window's three calculators over a view. Each handler reads its section's boxes through
// the decimal entry rule, computes with the recipe steps (recipe/*.h) and shows each caption as
// soon as it is computed; a rejected text or an arithmetic trap throws at its step
// (numbers::EntryError, numbers::FloatTrap), so the captions shown before it keep their new
// texts and the others their old ones. Catch it with form/error_report.h.
class Form {
  public:
    explicit Form(View& view) : view_(view) {}

    // The separators every box is read and every caption written with (the user's).
    void setNumberFormat(const numbers::NumberFormat& format) { format_ = format; }
    const numbers::NumberFormat& numberFormat() const { return format_; }

    // What finishing the box of that name does (its declaration says which section computes,
    // and how). A name that is no box's throws std::invalid_argument.
    void editingDone(std::string_view box);

    // The whole section computed, as finishing its `computedBy` box does.
    void computeSection(Section section);

    const StoredDiners& storedDiners() const { return diners_; }

  private:
    void servingsDiners();
    void servingsIngredient(std::size_t row);
    void roundMould(FactorFormat factorFormat, std::optional<std::size_t> onlyRow);
    void rectangularMould();

    double numberIn(std::string_view box) const;
    void showAmount(std::string_view label, double value);
    void showGeneral(std::string_view label, double value);
    void showNeed(std::string_view label, double value);

    View& view_;
    numbers::NumberFormat format_{'.', ','};
    StoredDiners diners_;
};

}  // namespace form
