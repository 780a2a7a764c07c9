#pragma once

// The shortest text of a double that reads back as the same double, spelled as std::to_chars
// spells it with no format given ("1e+254", "0.001", "-2.2250738585072014e-308", "inf", "-nan"),
// without the tables of powers its fixed notation links in: the digits come from the shortest
// scientific form alone, and an integer written out in full is worked out exactly.

#include <string>

namespace recipe_link::detail {

std::string shortestText(double value);

}  // namespace recipe_link::detail
