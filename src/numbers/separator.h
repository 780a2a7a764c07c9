#pragma once

#include <string_view>

namespace numbers {

// Turns a separator text from the user's regional settings into the one ASCII character the
// conversions use. An empty text or one of more than 3 UTF-16 units gives `fallback` (the
// separator's default, "." or ","). Of a longer text the first character that is not space-like
// counts (U+0020, U+00A0, U+2002, U+2003, U+2009, U+202F), or the last one when all are. ASCII
// stays itself; the space-likes become a blank, U+00B7 ".", U+02D9, U+066C and U+2396 "'", U+066B
// ",", U+2014 "-"; any other character gives `fallback`.
char chooseSeparator(std::u16string_view localeText, char fallback);

}  // namespace numbers
