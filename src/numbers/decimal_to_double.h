#pragma once

// Decimal text to double, the way std::from_chars (general format) reads it, on every platform:
// correctly rounded (to nearest, ties to even), locale-independent, "-" but no "+" taken, "inf",
// "infinity", "nan" and "nan(…)" in any letter case, and result_out_of_range, with the value left
// untouched, when a non-zero decimal rounds to infinity or to zero. Worked out exactly in
// integers, with no table of powers: one multiplication or division of doubles where that is
// exact, 128-bit integers for up to 19 digits and exponents to ±27, and a big integer beyond.

#include <charconv>

namespace numbers {

std::from_chars_result decimalToDouble(const char* first, const char* last, double& value) noexcept;

}  // namespace numbers
