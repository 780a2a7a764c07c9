#pragma once

namespace numbers {

// The separators every conversion uses: one ASCII character each. Both may be the same character.
struct NumberFormat {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

}  // namespace numbers
