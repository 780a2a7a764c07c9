// Between a box's text, with the reader's separators, and a link's figure: the texts each way for
// the separators readers have, and the same double bit for bit, on chosen values and on random
// typed texts.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "link/recipe_link.h"
#include "numbers/entry.h"
#include "numbers/errors.h"
#include "numbers/general_format.h"

namespace {

using numbers::NumberFormat;
using recipe_link::boxText;
using recipe_link::linkFigure;

constexpr NumberFormat linkFormat{'.', ','};

// Decimal and thousands separators of readers' regional settings, and both the same.
constexpr NumberFormat readers[] = {
    {'.', ','}, {',', '.'}, {',', '\''}, {'.', '\''},
    {'.', ' '}, {',', ' '}, {'.', '.'},  {',', ','},
};

std::optional<std::uint64_t> bitsRead(std::string_view text, const NumberFormat& format) {
    try {
        return std::bit_cast<std::uint64_t>(numbers::parseDecimal(text, format));
    } catch (const numbers::EntryError&) {
        return std::nullopt;
    }
}

std::string describe(const NumberFormat& reader) {
    return std::string("reader '") + reader.decimalSeparator + "' '" + reader.thousandsSeparator +
           "'";
}

// A box text the reader accepts gives a figure that reads as the same double, which as a box
// text again reads as that double and gives that figure.
void checkExact(std::string_view text, const NumberFormat& reader) {
    const std::optional<std::uint64_t> typed = bitsRead(text, reader);
    const std::optional<std::string> figure = linkFigure(text, reader);
    ASSERT_EQ(figure.has_value(), typed.has_value()) << '"' << text << "\" " << describe(reader);
    if (!figure) return;
    EXPECT_EQ(bitsRead(*figure, linkFormat), typed) << '"' << text << "\" " << describe(reader);
    const std::optional<std::string> back = boxText(*figure, reader);
    ASSERT_TRUE(back) << '"' << *figure << "\" " << describe(reader);
    EXPECT_EQ(bitsRead(*back, reader), typed) << '"' << *back << "\" " << describe(reader);
    EXPECT_EQ(linkFigure(*back, reader), figure) << '"' << *back << "\" " << describe(reader);
}

TEST(LinkFigure, FromBoxTexts) {
    struct Case {
        const char* text;
        NumberFormat reader;
        std::optional<std::string> figure;
    };
    const Case cases[] = {
        {"12,5", {',', '.'}, "12.5"},
        {" 12,5\t", {',', '.'}, "12.5"},
        {"1,5e3", {',', '.'}, "1.5e3"},
        {"1.234,5", {',', '.'}, std::nullopt},  // the thousands separator rejects
        {"1.5", {',', '.'}, std::nullopt},
        {"1,5", {',', '\''}, "1.5"},
        {"1'000", {',', '\''}, std::nullopt},
        {"1.5", {'.', ' '}, "1.5"},
        {"1 000", {'.', ' '}, std::nullopt},
        {" 1.5", {'.', ' '}, std::nullopt},  // a blank thousands separator rejects blanks around
        {"1,5", {',', ','}, "1.5"},
        {"1.5", {'.', '.'}, "1.5"},
        {"-0", {',', '.'}, "-0"},
        {"+Inf", {',', '.'}, "+Inf"},
        {",", {',', '.'}, "."},
        {"", {',', '.'}, std::nullopt},  // the rule reads no empty box
        {" ", {',', '.'}, std::nullopt},
        {"abc", {'.', ','}, std::nullopt},
        {"1 5", {' ', ','}, "1.5"},  // a blank decimal separator: first the point, then the trim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string('"' + std::string(c.text) + "\" ") + describe(c.reader));
        EXPECT_EQ(linkFigure(c.text, c.reader), c.figure);
        checkExact(c.text, c.reader);
    }
}

TEST(BoxText, FromLinkFigures) {
    struct Case {
        const char* figure;
        NumberFormat reader;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"12.5", {',', '.'}, "12,5"},
        {"12.5", {'.', ','}, "12.5"},
        {"1.5e3", {',', '\''}, "1,5e3"},
        {"-.5", {',', ' '}, "-,5"},
        {"250", {',', '.'}, "250"},
        {"1.5", {',', ','}, "1,5"},
        {"", {',', '.'}, std::nullopt},  // no link names a box with an empty text
        {" ", {',', '.'}, std::nullopt},
        {"inf", {',', '.'}, "inf"},
        {"abc", {',', '.'}, std::nullopt},
        {"1,5", {',', '.'}, std::nullopt},
        // Separators that cannot spell the figure this way.
        {"-5", {'.', '-'}, std::nullopt},
        {"1e5", {'.', 'e'}, std::nullopt},
        {"1e5", {'e', ','}, std::nullopt},  // would read 1.5
        {"1E5", {'.', 'e'}, "1E5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string('"' + std::string(c.figure) + "\" ") + describe(c.reader));
        EXPECT_EQ(boxText(c.figure, c.reader), c.text);
    }
}

// What a result label shows and what a program prints for random doubles, the special values
// and the range's edges: the same double through the link for every reader.
TEST(BoxTexts, ValuesRoundTripBitForBit) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1,
                                  1.0 / 3,
                                  250,
                                  1e21,
                                  123456789012345680.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(std::bit_cast<double>(random()));
    }
    for (const double value : values) {
        char shortest[32];
        const std::string_view text(shortest, std::to_chars(shortest, shortest + 32, value).ptr);
        for (const NumberFormat& reader : readers) {
            std::string typed(text);
            if (const auto point = typed.find('.'); point != std::string::npos) {
                typed[point] = reader.decimalSeparator;
            }
            checkExact(typed, reader);
            checkExact(numbers::formatGeneral(value, reader), reader);
        }
    }
}

// Random texts of the characters a box may hold: whenever a reader accepts one, exactness.
TEST(BoxTexts, TypedTextsRoundTripBitForBit) {
    static constexpr char alphabet[] = "0123456789012345678901234567890123456789.,' -+eEnfi\t";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        for (const NumberFormat& reader : readers) {
            accepted += bitsRead(text, reader).has_value();
            checkExact(text, reader);
        }
    }
    EXPECT_GT(accepted, 1000);  // the texts reach the accepting paths, not only rejections
}

}  // namespace
