// Recipe links on arbitrary bytes: the input is the link, as a command line or a page's address
// would hand it over.
//  - Reading gives figures or throws LinkError, nothing else; the message is one line of UTF-8
//    of bounded length, however the link is made.
//  - Each figure read is one the entry rule accepts, trimmed as the rule trims.
//  - The figures written again read back the same texts, and no list written ends in an empty
//    item; empty texts in the other boxes change nothing written. Behind a base long enough to
//    make the writer shorten them, the same doubles.
//  - Each figure becomes a box text for the separators readers have, and the input taken as a
//    box's text a link figure, reading as the same double; other separators give either nothing
//    or the same double.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "form/recipe_links.h"
#include "fuzz_check.h"
#include "link/recipe_link.h"
#include "numbers/numbers.h"

namespace {

using numbers::NumberFormat;
using recipe_link::Figures;

constexpr NumberFormat linkFormat{'.', ','};
constexpr NumberFormat readers[] = {{'.', ','}, {',', '.'}, {',', '\''}, {'.', ' '}, {',', ','}};

std::optional<std::uint64_t> bitsRead(std::string_view text, const NumberFormat& format) {
    try {
        return std::bit_cast<std::uint64_t>(numbers::parseDecimal(text, format));
    } catch (const numbers::EntryError&) {
        return std::nullopt;
    }
}

// Well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF) with no control character.
bool isOneLineOfUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t i) {
            return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
        };
        const unsigned first = byte(0);
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;
        if (first < 0x80) {
            if (first < 0x20 || first == 0x7F) return false;
            length = 1;
        } else if (first >= 0xC2 && first <= 0xDF) {
            length = 2;
            if (first == 0xC2) low = 0xA0;  // no C1 control
        } else if (first >= 0xE0 && first <= 0xEF) {
            length = 3;
            if (first == 0xE0) low = 0xA0;
            if (first == 0xED) high = 0x9F;
        } else if (first >= 0xF0 && first <= 0xF4) {
            length = 4;
            if (first == 0xF0) low = 0x90;
            if (first == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned lowHere = i == 1 ? low : 0x80;
            const unsigned highHere = i == 1 ? high : 0xBF;
            if (byte(i) < lowHere || byte(i) > highHere) return false;
        }
        at += length;
    }
    return true;
}

void checkMessage(const recipe_link::LinkError& error) {
    const std::string_view message = error.what();
    FUZZ_CHECK(message.starts_with("El enlace "));
    FUZZ_CHECK(message.ends_with("."));
    // The fixed words and at most 40 quoted characters, each at most four bytes as %XX.
    FUZZ_CHECK(message.size() <= 120 + 40 * 12);
    FUZZ_CHECK(isOneLineOfUtf8(message));
    FUZZ_CHECK(message.find("\u2028") == std::string_view::npos);
    FUZZ_CHECK(message.find("\u2029") == std::string_view::npos);
}

void checkFigures(const Figures& figures) {
    for (const auto& figure : figures.byBox) {
        if (!figure) continue;
        FUZZ_CHECK(bitsRead(*figure, linkFormat).has_value());
        FUZZ_CHECK(static_cast<unsigned char>(figure->front()) > 32);
        FUZZ_CHECK(static_cast<unsigned char>(figure->back()) > 32);
    }
}

// Each key written ends in a figure: neither "g=" nor "g=250,".
void checkListsEndInFigures(std::string_view query) {
    for (std::size_t end = query.find('&'); !query.empty(); end = query.find('&')) {
        const std::string_view pair = query.substr(0, end);
        FUZZ_CHECK(!pair.ends_with('=') && !pair.ends_with(','));
        query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    }
}

void checkWrittenAgain(const Figures& figures) {
    const std::string link = recipe_link::writeLink("", figures, form::linkKeys);
    FUZZ_CHECK(recipe_link::readLink(link, form::linkKeys) == figures);
    checkListsEndInFigures(std::string_view(link).substr(1));

    Figures withEmptyTexts = figures;
    for (auto& figure : withEmptyTexts.byBox) {
        if (!figure) figure.emplace();
    }
    FUZZ_CHECK(recipe_link::writeLink("", withEmptyTexts, form::linkKeys) == link);

    // Behind the longest base that always fits, the figures may be shortened: the same doubles.
    const std::string base = "https://" + std::string(146, 'a') + "/";
    const Figures read = recipe_link::readLink(
        recipe_link::writeLink(base, figures, form::linkKeys), form::linkKeys);
    for (std::size_t box = 0; box < form::boxes.size(); ++box) {
        const auto& figure = figures.byBox[box];
        FUZZ_CHECK(read.byBox[box].has_value() == figure.has_value());
        if (figure) {
            FUZZ_CHECK(bitsRead(*read.byBox[box], linkFormat) == bitsRead(*figure, linkFormat));
        }
    }
}

void checkBoxTexts(const Figures& figures, const NumberFormat& other) {
    for (const auto& figure : figures.byBox) {
        if (!figure) continue;
        const auto value = bitsRead(*figure, linkFormat);
        for (const NumberFormat& reader : readers) {
            const std::optional<std::string> text = recipe_link::boxText(*figure, reader);
            FUZZ_CHECK(text.has_value());
            FUZZ_CHECK(bitsRead(*text, reader) == value);
            FUZZ_CHECK(recipe_link::linkFigure(*text, reader) == *figure);
        }
        const std::optional<std::string> text = recipe_link::boxText(*figure, other);
        if (text) FUZZ_CHECK(bitsRead(*text, other) == value);
    }
}

void checkAsBoxText(std::string_view text, const NumberFormat& reader) {
    const auto typed = bitsRead(text, reader);
    const std::optional<std::string> figure = recipe_link::linkFigure(text, reader);
    FUZZ_CHECK(figure.has_value() == typed.has_value());
    if (figure) FUZZ_CHECK(bitsRead(*figure, linkFormat) == typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    // Separators of any kind, from the input's last bytes.
    const NumberFormat other = size < 2 ? linkFormat
                                        : NumberFormat{static_cast<char>(data[size - 1] & 0x7f),
                                                       static_cast<char>(data[size - 2] & 0x7f)};

    std::optional<Figures> figures;
    try {
        figures = recipe_link::readLink(link, form::linkKeys);
    } catch (const recipe_link::LinkError& error) {
        checkMessage(error);
    }
    if (figures) {
        checkFigures(*figures);
        checkWrittenAgain(*figures);
        checkBoxTexts(*figures, other);
    }
    for (const NumberFormat& reader : readers) {
        checkAsBoxText(link, reader);
    }
    checkAsBoxText(link, other);
    return 0;
}
