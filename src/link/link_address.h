#pragma once

// The address around a link's query: which addresses are the calculator's links, and where in
// them the query lies.

#include <string_view>

namespace recipe_link::detail {

// Whether the text starts as a link does: "zevoderaviz:", "http://" or "https://" (the schemes in
// any letter case, as in addresses) or "?" (a bare query, as the page's location.search gives).
bool isLinkStart(std::string_view text);

// The query: from the first "?" to the fragment ("#…"), or empty where there is none. A "?" inside
// the fragment starts no query, as in addresses.
std::string_view queryOf(std::string_view link);

}  // namespace recipe_link::detail
