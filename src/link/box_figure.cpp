// Between a box's text, typed with the reader's separators, and a link's figure, with "." for
// decimals: the same double both ways, bit for bit.
#include <string>

#include "link/figure_rule.h"
#include "link/recipe_link.h"

namespace recipe_link {

std::optional<std::string> linkFigure(std::string_view boxText,
                                      const numbers::NumberFormat& reader) {
    if (!detail::entryValue(boxText, reader)) return std::nullopt;
    // The rule's own steps: the first decimal separator becomes ".", then the trimming (which,
    // for a blank decimal separator, stops at that point: it is no longer blank).
    std::string figure(boxText);
    const std::size_t point = figure.find(reader.decimalSeparator);
    if (point != std::string::npos) figure[point] = '.';
    return std::string(detail::trimmed(figure));
}

std::optional<std::string> boxText(std::string_view figure, const numbers::NumberFormat& reader) {
    const std::optional<double> value = detail::entryValue(figure, detail::linkFormat);
    if (!value) return std::nullopt;
    std::string text(detail::trimmed(figure));
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = reader.decimalSeparator;
    // Some separators cannot spell every figure: a thousands separator "e" or "-" rejects "1e5"
    // or "-5", a decimal separator "e" would take the exponent of "1e5" for the point.
    const std::optional<double> read = detail::entryValue(text, reader);
    if (!read || !detail::sameBits(*read, *value)) return std::nullopt;
    return text;
}

}  // namespace recipe_link
