#pragma once

#include <string_view>

#include "numbers/number_format.h"

namespace numbers {

// The decimal entry rule: turns the text of an edit box into a double, or throws EntryError
// carrying the text exactly as typed.
//  1. A thousands separator anywhere rejects the text, unless it is also the decimal separator.
//  2. With a decimal separator other than ".", a "." anywhere rejects the text.
//  3. The first decimal separator becomes ".".
//  4. Leading and trailing characters with codes 0 to 32 are removed.
//  5. More than 255 bytes left rejects the text.
//  6. What is left must be, as a whole: an optional sign, then either "Inf" or "Nan" in any letter
//     case, or digits, an optional "." and digits (either run may be empty, both included, but
//     something must follow the sign), and an optional exponent: "e" or "E", an optional sign and
//     digits. An "e" that ends the text rejects it; a sign that ends it stands for exponent 0.
//  7. "Inf" gives infinity with the sign, "Nan" a NaN. A number gives the nearest double, ties to
//     even, with the sign ("-0" is negative zero); too large gives infinity and too small gives
//     zero, both with the sign. An empty mantissa (".", "e5") is zero.
double parseDecimal(std::string_view text, const NumberFormat& format);

}  // namespace numbers
