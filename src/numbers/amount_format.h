#pragma once

#include <string>

#include "numbers/number_format.h"

namespace numbers {

// The "###,0.00" pattern: at least one integer digit, thousands grouped, exactly two decimals,
// rounded half away from zero on the 17-digit form. Magnitudes of 10^18 and more, infinities
// included, take the general format. A NaN raises FloatTrap (invalid operation).
std::string formatAmount(double value, const NumberFormat& format);

// "Necesitas: " + the amount format + "gr"; fails as the amount format does.
std::string needText(double value, const NumberFormat& format);

}  // namespace numbers
