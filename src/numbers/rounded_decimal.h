#pragma once

#include <cstdint>

// A double's magnitude rounded to a number of significant decimal digits, half to even on its
// exact value, and which way the rounding went: what the 17-digit form and the display formats
// start from. Worked out exactly in integers (numbers/big_integer.h), with no table of powers.

namespace numbers {

struct RoundedDecimal {
    // Exactly `precision` digits: 10^(precision − 1) ≤ significand < 10^precision. A rounding up
    // that carries out of the first digit gives 10^(precision − 1) with the exponent one higher.
    std::uint64_t significand = 0;
    int exponent = 0;  // the magnitude ≈ significand × 10^exponent
    int comparison =
        0;  // the magnitude against the rounded value: < 0 smaller, 0 equal, > 0 larger
};

// |v| rounded to `precision` significant digits, 1 to 17; v must be finite and non-zero.
RoundedDecimal roundedDecimal(double v, int precision) noexcept;

}  // namespace numbers
