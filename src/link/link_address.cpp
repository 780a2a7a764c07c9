#include "link/link_address.h"

#include <algorithm>

namespace recipe_link::detail {

namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowercaseStart) {
    return text.size() >= lowercaseStart.size() &&
           std::equal(lowercaseStart.begin(), lowercaseStart.end(), text.begin(),
                      [](char start, char c) { return start == lowered(c); });
}

}  // namespace

bool isLinkStart(std::string_view text) {
    return text.starts_with('?') || startsWithIgnoringCase(text, "zevoderaviz:") ||
           startsWithIgnoringCase(text, "http://") || startsWithIgnoringCase(text, "https://");
}

std::string_view queryOf(std::string_view link) {
    const std::string_view address = link.substr(0, link.find('#'));
    const std::size_t mark = address.find('?');
    return mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1);
}

}  // namespace recipe_link::detail
