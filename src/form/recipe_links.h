#pragma once

// Recipe links over the form's declaration: the link's keys and the boxes each fills are the
// boxes' own (form/declaration.h), so reading a link, naming its sections and writing one go by
// the same table. The link's format is link/recipe_link.h.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/declaration.h"
#include "form/view.h"
#include "link/recipe_link.h"
#include "numbers/number_format.h"

namespace form {

namespace detail {

constexpr std::size_t countKeys() {
    std::size_t keys = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (i == 0 || boxes[i].linkKey != boxes[i - 1].linkKey) ++keys;
    return keys;
}

// A key's boxes follow each other in its list's order, and no key comes back later: so a box's
// number in a link's figures is its place in the declaration.
constexpr bool keysRunInBoxOrder() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool startsKey = i == 0 || boxes[i].linkKey != boxes[i - 1].linkKey;
        if (boxes[i].linkPlace != (startsKey ? 0 : boxes[i - 1].linkPlace + 1)) return false;
        for (std::size_t j = 0; startsKey && j < i; ++j)
            if (boxes[j].linkKey == boxes[i].linkKey) return false;
    }
    return true;
}
static_assert(keysRunInBoxOrder());

constexpr std::array<recipe_link::LinkKey, countKeys()> makeLinkKeys() {
    std::array<recipe_link::LinkKey, countKeys()> keys{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0 && boxes[i].linkKey != boxes[i - 1].linkKey) ++k;
        keys[k].name = boxes[i].linkKey;
        ++keys[k].boxes;
    }
    return keys;
}
inline constexpr std::array linkKeyTable = makeLinkKeys();

}  // namespace detail

// The keys a recipe link may carry, in the boxes' order: a link's figure number i is for boxes[i].
inline constexpr recipe_link::LinkKeys linkKeys{detail::linkKeyTable};

// What a link opens: the texts for the boxes it names (the rest keep theirs), and the sections
// to compute, in the window's order, each as its `computedBy` box's finishing would.
struct OpenedLink {
    struct BoxText {
        std::string_view box;
        std::string text;
        friend bool operator==(const BoxText&, const BoxText&) = default;
    };
    std::vector<BoxText> texts;
    std::vector<Section> sections;
};

// Reads a link, or the whole address of a page that carries one (its length counts whole), for
// a reader with these separators. Every figure becomes a box text the reader's entry rule reads
// as the same double; a link with any fault throws recipe_link::LinkError, whose what() is the
// Spanish reason, and opens nothing.
OpenedLink openLink(std::string_view address, const numbers::NumberFormat& reader);

// The message a face shows for a link that does not open: a first line, then the reason.
std::string linkProblemText(std::string_view reason);

// The figures of a link, read with the calculator's keys; a box is named by a figure.
recipe_link::Figures readFigures(std::string_view link);
// The sections whose boxes the figures name, in the window's order.
std::vector<Section> namedSections(const recipe_link::Figures& figures);

// `base` followed by the query for the figures the view's boxes hold (recipe_link::writeLink:
// throws recipe_link::LinkError when even the shortest figures do not fit).
std::string figuresLink(std::string_view base, const View& view,
                        const numbers::NumberFormat& reader);

}  // namespace form
