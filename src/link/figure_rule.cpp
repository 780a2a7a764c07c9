#include "link/figure_rule.h"

#include <bit>
#include <cstdint>

#include "numbers/entry.h"
#include "numbers/errors.h"

namespace recipe_link::detail {

std::string_view trimmed(std::string_view text) {
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> entryValue(std::string_view text, const numbers::NumberFormat& format) {
    try {
        return numbers::parseDecimal(text, format);
    } catch (const numbers::EntryError&) {
        return std::nullopt;
    }
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace recipe_link::detail
