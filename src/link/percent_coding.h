#pragma once

// The percent-encoding of a link's keys and figures (RFC 3986). A "+" is a plus both ways, not the
// space of HTML forms: figures have signs, and nothing in a link is a space.

#include <optional>
#include <string>
#include <string_view>

namespace recipe_link::detail {

// The text with each "%XX" (hex digits in either case) turned into its byte; none when a "%" is
// not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view text);

// The text with every byte other than letters, digits, "-", ".", "_", "~" and "+" as "%XX".
std::string percentEncoded(std::string_view text);

}  // namespace recipe_link::detail
