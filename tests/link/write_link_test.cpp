// Writing a recipe link: the query's order and lists, what is left out, the shortening that keeps
// a link within the limit, and that whatever is written reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "link/percent_coding.h"
#include "link/recipe_link.h"
#include "link_test_support.h"
#include "numbers/entry.h"

namespace {

using namespace recipe_link;
using link_test::boxCount;
using link_test::figuresOf;
using link_test::readLink;
using link_test::writeLink;

std::uint64_t linkBits(const std::string& figure) {
    return std::bit_cast<std::uint64_t>(numbers::parseDecimal(figure, {'.', ','}));
}

TEST(WriteLink, TheExample) {
    const Figures figures = figuresOf({{"edit1", "4"},
                                       {"edit2", "6"},
                                       {"Ingrediente_1", "250"},
                                       {"Ingrediente_2", "100"},
                                       {"Ingrediente_3", "3"}});
    const std::string query = "?comensales=4&tus=6&g=250,100,3";
    EXPECT_EQ(writeLink("https://site/calculadora/", figures), "https://site/calculadora/" + query);
    EXPECT_EQ(writeLink("zevoderaviz:", figures), "zevoderaviz:" + query);
    EXPECT_EQ(writeLink("", figures), query);
}

TEST(WriteLink, KeysInTheBoxesOrder) {
    Figures all = link_test::noFigures();
    for (std::size_t box = 0; box < boxCount; ++box) {
        all.byBox[box] = std::to_string(box + 1);
    }
    EXPECT_EQ(writeLink("", all),
              "?comensales=1&tus=2&g=3,4,5&molde=6&tumolde=7&gmolde=8,9,10"
              "&lados=11,12&tuslados=13,14&glados=15,16,17");
}

TEST(WriteLink, WhatEachKeyGets) {
    struct Case {
        const char* why;
        Figures figures = link_test::noFigures();
        const char* query;
    };
    const Case cases[] = {
        {"no figures: a query that names nothing", link_test::noFigures(), "?"},
        {"a box without a figure before one with a figure is an empty item",
         figuresOf({{"Ingrediente_1", "250"}, {"Ingrediente_3", "3"}}), "?g=250,,3"},
        {"boxes without a figure at a list's end are left out",
         figuresOf({{"Cuad_2", "20"}, {"Cuad_3", "30"}, {"Edit8", "1"}}),
         "?gmolde=1&lados=,20&tuslados=30"},
        {"an empty text is no figure",
         figuresOf({{"edit1", ""},
                    {"Edit8", ""},
                    {"Edit9", ""},
                    {"Edit10", "3"},
                    {"Cuad_5", "4"},
                    {"Cuad_6", ""}}),
         "?gmolde=,,3&glados=4"},
        {"a figure the rule rejects is no figure",
         figuresOf({{"edit2", "abc"},
                    {"Ingrediente_1", "1"},
                    {"Ingrediente_2", "1,5"},
                    {"Ingrediente_3", "2"},
                    {"Cuad_3", " "},
                    {"Cuad_4", "x"}}),
         "?g=1,,2"},
        {"figures are written trimmed, signs and words as given",
         figuresOf({{"Cuad_5", " +5\t"}, {"Cuad_6", "-Inf"}, {"Cuad_7", "1e+3"}}),
         "?glados=+5,-Inf,1e+3"},
        {"a figure's own text where the link fits",
         figuresOf({{"Edit6", "0.1000000000000000000000000000000"}}),
         "?molde=0.1000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(writeLink("", c.figures), c.query);
    }
}

TEST(WriteLink, BaseThatWouldNotReadBack) {
    for (const char* base : {"https://site/?lang=es", "https://site/#receta", "zevoderaviz:?",
                             "C:\\recetas", "?", "site/calculadora/"}) {
        SCOPED_TRACE(base);
        EXPECT_THROW(writeLink(base, link_test::noFigures()), std::invalid_argument);
    }
    EXPECT_EQ(writeLink("HTTPS://SITE/", link_test::noFigures()), "HTTPS://SITE/?");
}

// 17 figures of the longest length the rule accepts: too long together, they are written in their
// shortest form, which reads back to the same doubles.
TEST(WriteLink, LongestFiguresAreShortened) {
    const std::string padding(255, '0');
    Figures figures = link_test::noFigures();
    for (std::size_t box = 0; box < boxCount; ++box) {
        // "-1.2340…0e-12": 255 bytes, each box its own value.
        const std::string start = "-" + std::to_string(box + 1) + ".234";
        const std::string end = "e-" + std::to_string(box * 17);
        figures.byBox[box] = start + padding.substr(0, 255 - start.size() - end.size()) + end;
        ASSERT_EQ(figures.byBox[box]->size(), 255u);
    }
    const std::string link = writeLink("https://site/calculadora/", figures);
    EXPECT_LE(link.size(), maxLinkLength);
    EXPECT_EQ(link.substr(0, 41), "https://site/calculadora/?comensales=-1.2");
    const Figures read = readLink(link);
    for (std::size_t box = 0; box < boxCount; ++box) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(read.byBox[box]);
        EXPECT_EQ(linkBits(*read.byBox[box]), linkBits(*figures.byBox[box]));
    }
}

// The longest shortest form a double has is 24 bytes ("-2.2250738585072014e-308"): with 17 of
// them the query takes 485 bytes, so a base of up to 155 bytes always fits.
TEST(WriteLink, LongestShortestFormsFill640) {
    const std::string shortest = "-2.2250738585072014e-308";
    Figures figures = link_test::noFigures();
    for (auto& figure : figures.byBox) {
        figure = "-2.2250738585072014" + std::string(200, '0') + "e-308";
    }
    const std::string base = "https://" + std::string(155 - 9, 'a') + "/";
    ASSERT_EQ(base.size(), 155u);
    const std::string link = writeLink(base, figures);
    EXPECT_EQ(link.size(), maxLinkLength);
    const Figures read = readLink(link);
    for (const auto& figure : read.byBox) {
        EXPECT_EQ(figure, shortest);
    }
    try {
        writeLink(base + "x", figures);
        ADD_FAILURE() << "a link of 641 bytes written";
    } catch (const LinkError& error) {
        EXPECT_STREQ(error.what(),
                     "El enlace sería demasiado largo: tendría 641 caracteres y admite 640.");
    }
}

// Only where the link would not fit, and only the figures that get shorter.
TEST(WriteLink, ShortensOnlyWhenTooLong) {
    Figures figures = figuresOf({{"edit1", "1e5"}, {"edit2", "inf"}});
    figures[link_test::boxNamed("Ingrediente_1")] = "1" + std::string(254, '0');  // 1e254
    const std::string fits = writeLink("zevoderaviz:", figures);
    EXPECT_EQ(fits, "zevoderaviz:?comensales=1e5&tus=inf&g=1" + std::string(254, '0'));
    const std::string base = "https://site/" + std::string(400, 'a');
    EXPECT_EQ(writeLink(base, figures), base + "?comensales=1e5&tus=inf&g=1e+254");
}

TEST(WriteLink, ReadsBackToTheTrimmedFigures) {
    const Figures figures = figuresOf({{"edit1", " 4 "},
                                       {"Ingrediente_1", ""},
                                       {"Ingrediente_2", "\t1.5"},
                                       {"Edit6", "-0"},
                                       {"Edit8", "Nan"},
                                       {"Edit9", "1,5"},
                                       {"Edit10", "+.5e-3"},
                                       {"Cuad_2", "7."}});
    EXPECT_EQ(readLink(writeLink("https://site/", figures)), figuresOf({{"edit1", "4"},
                                                                        {"Ingrediente_2", "1.5"},
                                                                        {"Edit6", "-0"},
                                                                        {"Edit8", "Nan"},
                                                                        {"Edit10", "+.5e-3"},
                                                                        {"Cuad_2", "7."}}));
}

// Every choice of boxes with figures within each key reads back to those boxes alone, whatever
// the others hold (none, an empty text or a rejected one), and no list ends in an empty item.
TEST(WriteLink, EveryGapReadsBack) {
    const std::size_t keyStarts[] = {0, 1, 2, 5, 6, 7, 10, 12, 14, boxCount};
    for (std::size_t k = 0; k + 1 < std::size(keyStarts); ++k) {
        const std::size_t first = keyStarts[k];
        const std::size_t boxes = keyStarts[k + 1] - first;
        for (unsigned chosen = 0; chosen < 1u << boxes; ++chosen) {
            Figures figures = link_test::noFigures();
            Figures noFigures[3] = {link_test::noFigures(), link_test::noFigures(),
                                    link_test::noFigures()};
            for (std::size_t i = 0; i < boxes; ++i) {
                if ((chosen >> i & 1) == 0) {
                    noFigures[1].byBox[first + i] = "";
                    noFigures[2].byBox[first + i] = "1,5";
                    continue;
                }
                figures.byBox[first + i] = std::to_string(i + 1);
                for (Figures& other : noFigures) {
                    other.byBox[first + i] = std::to_string(i + 1);
                }
            }
            SCOPED_TRACE(testing::Message() << "key " << k << ", boxes chosen " << chosen);
            const std::string link = writeLink("", figures);
            EXPECT_EQ(readLink(link), figures) << link;
            EXPECT_TRUE(link.back() != ',' && link.back() != '=') << link;
            for (const Figures& other : noFigures) {
                EXPECT_EQ(writeLink("", other), link);
            }
        }
    }
}

// Figures never need it, but keys and figures go through the same coding both ways.
TEST(PercentCoding, EveryByteRoundTrips) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    const std::string encoded = detail::percentEncoded(bytes);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                        "0123456789-._~+%"),
              std::string::npos);
    EXPECT_NE(encoded.find("%20%21"), std::string::npos);
    EXPECT_NE(encoded.find("%2C"), std::string::npos);  // the lists' comma
    EXPECT_EQ(detail::percentDecoded(encoded), bytes);
}

}  // namespace
