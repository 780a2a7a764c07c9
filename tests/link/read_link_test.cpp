// Reading a recipe link: which boxes each accepted link names and with what text, and the one
// message of each kind of rejected link, quoted text included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/recipe_link.h"
#include "link_test_support.h"

namespace {

using namespace recipe_link;
using link_test::boxCount;
using link_test::figuresOf;
using link_test::readLink;
using link_test::writeLink;

// The message of a link that must be rejected; a failure if it is read.
std::string rejection(const std::string& link) {
    try {
        const Figures figures = readLink(link);
        ADD_FAILURE() << "read: " << testing::PrintToString(figures);
    } catch (const LinkError& error) {
        return error.what();
    }
    return {};
}

const Figures example = figuresOf({{"edit1", "4"},
                                   {"edit2", "6"},
                                   {"Ingrediente_1", "250"},
                                   {"Ingrediente_2", "100"},
                                   {"Ingrediente_3", "3"}});

TEST(ReadLink, EveryStartOfALink) {
    for (const char* link : {
             "https://site/calculadora/?comensales=4&tus=6&g=250,100,3",
             "http://site/calculadora/index.html?comensales=4&tus=6&g=250,100,3",
             "HTTPS://SITE/?comensales=4&tus=6&g=250,100,3",
             "zevoderaviz:?comensales=4&tus=6&g=250,100,3",
             "zevoderaviz://?comensales=4&tus=6&g=250,100,3",
             "zevoderaviz:///?comensales=4&tus=6&g=250,100,3",
             "ZevoDeraviz:receta?comensales=4&tus=6&g=250,100,3",
             "?comensales=4&tus=6&g=250,100,3",
             "?g=250,100,3&tus=6&comensales=4",  // any order
             "?comensales=4&tus=6&g=250,100,3#comensales=9",
         }) {
        SCOPED_TRACE(link);
        EXPECT_EQ(readLink(link), example);
    }
}

TEST(ReadLink, EveryKeyFillsItsBoxesInOrder) {
    const Figures all = readLink(
        "?comensales=1&tus=2&g=3,4,5&molde=6&tumolde=7&gmolde=8,9,10"
        "&lados=11,12&tuslados=13,14&glados=15,16,17");
    for (std::size_t box = 0; box < boxCount; ++box) {
        EXPECT_EQ(all.byBox[box], std::to_string(box + 1)) << "box " << box;
    }
}

TEST(ReadLink, NamesNothing) {
    for (const char* link :
         {"", "?", "https://site/calculadora/", "https://site/?", "https://site/#?g=1",
          "https://site/?#g=1", "zevoderaviz:", "zevoderaviz://", "zevoderaviz:///?"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(readLink(link), link_test::noFigures());
    }
}

TEST(ReadLink, FiguresAsTheEntryRuleReadsThem) {
    struct Case {
        const char* link;
        Figures figures = link_test::noFigures();
    };
    const Case cases[] = {
        {"?g=250", figuresOf({{"Ingrediente_1", "250"}})},
        {"?lados=20", figuresOf({{"Cuad_1", "20"}})},
        {"?glados=1.5,2", figuresOf({{"Cuad_5", "1.5"}, {"Cuad_6", "2"}})},
        // An empty item leaves its box unnamed, as the end of a short list does.
        {"?g=250,,3", figuresOf({{"Ingrediente_1", "250"}, {"Ingrediente_3", "3"}})},
        {"?g=,,5", figuresOf({{"Ingrediente_3", "5"}})},
        {"?g=7,", figuresOf({{"Ingrediente_1", "7"}})},
        {"?lados=,20&tuslados=30,", figuresOf({{"Cuad_2", "20"}, {"Cuad_3", "30"}})},
        {"?tus=&g=,&gmolde=,,&comensales=4", figuresOf({{"edit1", "4"}})},
        // Percent-decoded, hex digits in either case, keys too; "+" is a plus.
        {"?g=%32%35%30,1%2e5,1%2E5",
         figuresOf({{"Ingrediente_1", "250"}, {"Ingrediente_2", "1.5"}, {"Ingrediente_3", "1.5"}})},
        {"?%74%75%73=2", figuresOf({{"edit2", "2"}})},
        {"?g=+5,1e+3,-0",
         figuresOf({{"Ingrediente_1", "+5"}, {"Ingrediente_2", "1e+3"}, {"Ingrediente_3", "-0"}})},
        // Trimmed as the rule trims: no blank or control byte reaches a box.
        {"?g=%20250%09,%0A1.5%00", figuresOf({{"Ingrediente_1", "250"}, {"Ingrediente_2", "1.5"}})},
        // What the rule accepts, as typed: words, exponents, a bare point.
        {"?g=inf,-NaN,1E-3&molde=.", figuresOf({{"Ingrediente_1", "inf"},
                                                {"Ingrediente_2", "-NaN"},
                                                {"Ingrediente_3", "1E-3"},
                                                {"Edit6", "."}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(readLink(c.link), c.figures);
    }
}

TEST(ReadLink, LengthLimit) {
    // The whole link counts, its address and fragment included.
    const std::string query = "?g=1#top";
    const std::string longest =
        "https://site/" + std::string(maxLinkLength - 13 - query.size(), 'a') + query;
    ASSERT_EQ(longest.size(), maxLinkLength);
    EXPECT_EQ(readLink(longest), figuresOf({{"Ingrediente_1", "1"}}));
    EXPECT_EQ(rejection("h" + longest),
              "El enlace es demasiado largo: tiene 641 caracteres y admite 640.");
    EXPECT_EQ(rejection("?g=1#" + std::string(700, 'x')),
              "El enlace es demasiado largo: tiene 705 caracteres y admite 640.");
}

TEST(ReadLink, Rejections) {
    struct Case {
        std::string link;
        std::string message;
    };
    const std::string notOurs = "El enlace no es de la calculadora.";
    const std::vector<Case> cases = {
        {"C:\\recetas\\tarta.txt", notOurs},
        {"/home/ana/receta?g=1", notOurs},
        {"file:///receta?g=1", notOurs},
        {"mailto:?g=1", notOurs},
        {"zevoderaviz?g=1", notOurs},
        {" ?g=1", notOurs},
        {"#?g=1", notOurs},
        {"?xyz=1", "El enlace trae un dato que la calculadora no conoce: «xyz»."},
        {"?G=1", "El enlace trae un dato que la calculadora no conoce: «G»."},
        {"?=1", "El enlace trae un dato que la calculadora no conoce: «»."},
        {"?g%3D1=2", "El enlace trae un dato que la calculadora no conoce: «g=1»."},
        {"?g=1&g=2", "El enlace repite el dato «g»."},
        // A key of empty items names nothing, but it is there.
        {"?tus=&tus=1", "El enlace repite el dato «tus»."},
        {"?g=1&g=,", "El enlace repite el dato «g»."},
        {"?tus=1&g=2&%74us=3", "El enlace repite el dato «tus»."},
        {"?tus", "El enlace trae «tus» sin el signo «=» que separa el dato de sus cantidades."},
        {"?g=1&tus", "El enlace trae «tus» sin el signo «=» que separa el dato de sus cantidades."},
        {"?&g=1", "El enlace tiene un «&» de más."},
        {"?g=1&", "El enlace tiene un «&» de más."},
        {"?g=1&&tus=2", "El enlace tiene un «&» de más."},
        {"?lados=1,2,3",
         "El enlace trae más cantidades de las que caben en «lados»: trae 3 y caben 2."},
        {"?tus=1,2", "El enlace trae más cantidades de las que caben en «tus»: trae 2 y cabe 1."},
        {"?glados=1,2,3,4",
         "El enlace trae más cantidades de las que caben en «glados»: trae 4 y caben 3."},
        {"?comensales=,",
         "El enlace trae más cantidades de las que caben en «comensales»: trae 2 y cabe 1."},
        {"?g=abc", "El enlace trae una cantidad que no vale en «g»: «abc»."},
        {"?gmolde=1,2,x", "El enlace trae una cantidad que no vale en «gmolde»: «x»."},
        // The thousands separator, even percent-encoded: "1,5" is no figure in a link.
        {"?molde=1%2C5", "El enlace trae una cantidad que no vale en «molde»: «1,5»."},
        // Encoded blanks are an item, and no figure.
        {"?tus=%20", "El enlace trae una cantidad que no vale en «tus»: « »."},
        {"?g=1,%09,3", "El enlace trae una cantidad que no vale en «g»: «%09»."},
        {"?tus=1.5.5", "El enlace trae una cantidad que no vale en «tus»: «1.5.5»."},
        {"?tus=1e", "El enlace trae una cantidad que no vale en «tus»: «1e»."},
        {"?tus=1=2", "El enlace trae una cantidad que no vale en «tus»: «1=2»."},
        {"?tus=Infinity", "El enlace trae una cantidad que no vale en «tus»: «Infinity»."},
        {"?g=%", "El enlace trae un «%» que no va seguido de dos cifras hexadecimales: «%»."},
        {"?g=1%2", "El enlace trae un «%» que no va seguido de dos cifras hexadecimales: «1%2»."},
        {"?g=%G1", "El enlace trae un «%» que no va seguido de dos cifras hexadecimales: «%G1»."},
        {"?%zz=1", "El enlace trae un «%» que no va seguido de dos cifras hexadecimales: «%zz»."},
        // The first fault in the link's order is the one reported.
        {"?xyz=1&g=abc", "El enlace trae un dato que la calculadora no conoce: «xyz»."},
        {"?g=abc&xyz=1", "El enlace trae una cantidad que no vale en «g»: «abc»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(rejection(c.link), c.message);
    }
}

// The entry rule's own limit: 255 bytes once trimmed.
TEST(ReadLink, FigureLengthIsTheEntryRules) {
    const std::string figure(255, '7');
    EXPECT_EQ(readLink("?g=%20" + figure + "%20")[link_test::boxNamed("Ingrediente_1")], figure);
    EXPECT_EQ(rejection("?g=" + figure + "7"),
              "El enlace trae una cantidad que no vale en «g»: «" + std::string(40, '7') + "…».");
}

// Quoted text is short and one line of readable text, whatever the link holds.
TEST(ReadLink, QuotedText) {
    struct Case {
        std::string link;
        std::string quote;
    };
    const std::vector<Case> cases = {
        {"?" + std::string(40, 'x') + "=1", "«" + std::string(40, 'x') + "»"},
        {"?" + std::string(41, 'x') + "=1", "«" + std::string(40, 'x') + "…»"},
        // Characters count, not bytes: accented letters stay whole.
        {"?ñ=1", "«ñ»"},
        {"?%C3%B1=1", "«ñ»"},
        {"?" +
             [] {
                 std::string key;
                 for (int i = 0; i < 41; ++i)
                     key += "ñ";
                 return key;
             }() +
             "=1",
         "«" +
             [] {
                 std::string key;
                 for (int i = 0; i < 40; ++i)
                     key += "ñ";
                 return key;
             }() +
             "…»"},
        // Control characters, line breaks, direction marks and stray bytes as %XX.
        {"?a%0Ab%00c%7F=1", "«a%0Ab%00c%7F»"},
        {"?a\tb=1", "«a%09b»"},
        {"?%C2%85%E2%80%AEabc%E2%80%A8=1", "«%C2%85%E2%80%AEabc%E2%80%A8»"},
        {"?%FF%C3%E2%82=1", "«%FF%C3%E2%82»"},
        {"?%ED%A0%80%F4%90%80%80=1", "«%ED%A0%80%F4%90%80%80»"},  // a surrogate; past U+10FFFF
        {"?%F0%9F%8D%B0=1", "«\xF0\x9F\x8D\xB0»"},                // a character beyond U+FFFF
    };
    const std::string unknown = "El enlace trae un dato que la calculadora no conoce: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(rejection(c.link), unknown + c.quote + ".");
    }
}

}  // namespace
