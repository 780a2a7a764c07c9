// Writing a recipe link: the figures' own texts where the link fits, their shortest texts where it
// would not. What is written reads back, to the same texts or to the same doubles.
#include <stdexcept>
#include <vector>

#include "link/figure_rule.h"
#include "link/link_address.h"
#include "link/link_keys.h"
#include "link/percent_coding.h"
#include "link/quoted_text.h"
#include "link/recipe_link.h"
#include "numbers/shortest_text.h"

namespace recipe_link {

namespace {

// Each key's items as written: the boxes' trimmed figures, an empty item for a box without one,
// up to the last box with one.
using KeyFigures = std::vector<std::vector<std::string>>;

KeyFigures figuresToWrite(const Figures& figures, LinkKeys keys) {
    if (figures.byBox.size() != boxCount(keys))
        throw std::invalid_argument("a recipe link's figures must be one per box of its keys");
    KeyFigures lists(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const LinkKey& key = keys[k];
        const std::size_t first = detail::firstBoxOf(keys, k);
        std::size_t named = 0;  // items up to the last box with a figure
        for (std::size_t i = 0; i < key.boxes; ++i) {
            const std::optional<std::string>& figure = figures[first + i];
            // The rule rejects an empty text, so that is no figure either.
            const bool accepted = figure && detail::entryValue(*figure, detail::linkFormat);
            lists[k].emplace_back(accepted ? detail::trimmed(*figure) : std::string_view());
            if (accepted) named = i + 1;
        }
        lists[k].resize(named);
    }
    return lists;
}

std::string queryFor(const KeyFigures& lists, LinkKeys keys) {
    std::string query = "?";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (lists[k].empty()) continue;
        if (query.size() > 1) query += '&';
        query += keys[k].name;
        query += '=';
        for (std::size_t i = 0; i < lists[k].size(); ++i) {
            if (i > 0) query += ',';
            query += detail::percentEncoded(lists[k][i]);
        }
    }
    return query;
}

void shortenFigures(KeyFigures& lists) {
    for (auto& list : lists) {
        for (std::string& figure : list) {
            if (figure.empty()) continue;  // a box without a figure
            std::string shortest =
                numbers::shortestText(*detail::entryValue(figure, detail::linkFormat));
            if (shortest.size() < figure.size()) figure = std::move(shortest);
        }
    }
}

void checkBase(std::string_view base) {
    if (!(base.empty() || detail::isLinkStart(base)) ||
        base.find_first_of("?#") != std::string_view::npos) {
        throw std::invalid_argument(
            "a recipe link's base must be an address without query or "
            "fragment, \"zevoderaviz:\" or empty");
    }
}

}  // namespace

std::string writeLink(std::string_view base, const Figures& figures, LinkKeys keys) {
    checkBase(base);
    KeyFigures lists = figuresToWrite(figures, keys);
    std::string link = std::string(base) + queryFor(lists, keys);
    if (link.size() > maxLinkLength) {
        shortenFigures(lists);
        link = std::string(base) + queryFor(lists, keys);
    }
    if (link.size() > maxLinkLength) {
        throw LinkError("El enlace sería demasiado largo: tendría " +
                        detail::countText(link.size()) + " caracteres y admite " +
                        detail::countText(maxLinkLength) + ".");
    }
    return link;
}

}  // namespace recipe_link
