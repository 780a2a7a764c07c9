#pragma once

// Recipe links: an address whose query carries a recipe's figures, which the window puts into its
// edit boxes, e.g. https://site/calculadora/?comensales=4&tus=6&g=250,100,3 or, for the installed
// program, zevoderaviz:?comensales=4&tus=6&g=250,100,3. Each key names one or more boxes in turn,
// its value a comma-separated list of figures for them. Which keys there are, and which boxes
// each fills, the caller says (LinkKeys); the calculator's form declares its own.
//
// A link is outside input: reading it only returns texts, and any fault rejects the whole link
// with one Spanish message for a message box. Figures use "." for decimals whatever the reader's
// language, and go through the decimal entry rule (numbers/entry.h) like a typed box text.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_format.h"

namespace recipe_link {

// One key of a link's query: its name, and how many boxes its list of figures fills in turn.
struct LinkKey {
    std::string_view name;
    std::size_t boxes;
};

// The keys a link may carry, in the order a written link gives them (the calculator's come from
// its form, form/recipe_links.h). The boxes are numbered through the keys in this order: the
// first key's boxes, then the next key's, so a box's number is where its key's list puts it.
using LinkKeys = std::span<const LinkKey>;

// How many boxes the keys fill together.
std::size_t boxCount(LinkKeys keys);

// The longest link read or written, in bytes, counted on the whole address: enough for every
// box's figure in its shortest form and an ordinary address, and short enough to quote in a
// message or paste into a post.
inline constexpr std::size_t maxLinkLength = 640;

// One text per box, by the box's number, or none for a box the link does not name.
struct Figures {
    std::vector<std::optional<std::string>> byBox;

    Figures() = default;
    explicit Figures(std::size_t boxes) : byBox(boxes) {}

    std::optional<std::string>& operator[](std::size_t box) { return byBox.at(box); }
    const std::optional<std::string>& operator[](std::size_t box) const { return byBox.at(box); }
    friend bool operator==(const Figures&, const Figures&) = default;
};

// A link that cannot be read or written; what() is the Spanish message for the user.
class LinkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The figures a link names, or LinkError. A link is "zevoderaviz:" followed by anything, an http
// or https address (the schemes in any letter case), or a bare query starting with "?" (the page's
// location.search); the empty text, which location.search gives for a page without a query,
// names nothing. The query runs from the first "?" to the fragment ("#…", ignored; a "?" in it
// starts no query); no query or an empty one names nothing. Each figure comes back as the entry
// rule reads it: percent-decoded ("+" stays a plus) and trimmed of bytes 0 to 32, with "." for
// decimals (boxText() turns it into the reader's box text). An empty item ("g=250,,3") leaves its
// box unnamed, as a short list leaves the boxes past its end; a key whose items are all empty
// ("g=" or "g=,") names nothing, but a repeat of it is still a fault.
Figures readLink(std::string_view link, LinkKeys keys);

// `base` (an address without query, "zevoderaviz:" or empty) and a query for the given figures
// (linkFigure() makes them from the boxes' texts), in the order of the keys above. A box has a
// figure when its text is one the entry rule accepts, which is written trimmed; none, an empty
// text or a rejected one is no figure. Each key gets its boxes' figures in turn, an empty item
// for each box without one that comes before a box with one ("g=250,,3"); the boxes without one
// at the end are left out, and so is a key none of whose boxes has one. When the link would pass
// maxLinkLength, each figure is replaced by the shortest text of the same double where that is
// shorter: with a base of up to 155 bytes every set of figures then fits. A link that still does
// not fit throws LinkError; a base that would not read back (not a link's start, or holding "?"
// or "#") throws std::invalid_argument. What it writes reads back to the boxes' figures, trimmed,
// and names no other box.
std::string writeLink(std::string_view base, const Figures& figures, LinkKeys keys);

// The link figure for a box's text typed with the reader's separators: what the entry rule reads
// (trimmed, the first decimal separator turned into "."), or none when the rule rejects the text.
// Read with "." for decimals it gives the same double, bit for bit.
std::optional<std::string> linkFigure(std::string_view boxText,
                                      const numbers::NumberFormat& reader);

// A link figure as a box text for the reader: its "." turned into the reader's decimal separator,
// which the reader's entry rule reads as the same double, bit for bit. None for a figure the rule
// rejects (the empty one included), or one the reader's separators cannot spell that way
// (separators that are digits, signs or exponent letters).
std::optional<std::string> boxText(std::string_view figure, const numbers::NumberFormat& reader);

}  // namespace recipe_link
