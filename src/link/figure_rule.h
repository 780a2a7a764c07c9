#pragma once

// How a link's figures are read: the decimal entry rule with "." for decimals (and "," as the
// thousands separator, which a link's lists already use between figures), whatever the separators
// of the program that reads or writes the link.

#include <optional>
#include <string_view>

#include "numbers/number_format.h"

namespace recipe_link::detail {

inline constexpr numbers::NumberFormat linkFormat{'.', ','};

// The text without the bytes 0 to 32 the entry rule trims at both ends.
std::string_view trimmed(std::string_view text);

// The double the entry rule reads from the text with the given separators, or none.
std::optional<double> entryValue(std::string_view text, const numbers::NumberFormat& format);

// Whether two doubles are the same bit for bit (NaNs and the sign of zero included).
bool sameBits(double a, double b);

}  // namespace recipe_link::detail
