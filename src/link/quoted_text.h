#pragma once

// Text from a link quoted in a message box: a link is outside input, so the quote must stay short
// and read as one line of plain text whatever bytes the link holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace recipe_link::detail {

inline constexpr std::size_t quotedCharacters = 40;

// The text between « and », cut after its first 40 characters with "…". Control characters, the
// marks that change the direction of text, line separators and bytes that are not UTF-8 are shown
// as "%XX", one per byte; other characters, accented letters included, as they are.
std::string quoted(std::string_view text);

// A count as a message writes it, in decimal digits. (Not std::to_string, whose libstdc++ form
// clears its buffer with a memset the fortified build cannot check.)
std::string countText(std::size_t count);

}  // namespace recipe_link::detail
