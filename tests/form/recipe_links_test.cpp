// Recipe links by the form's boxes: which boxes a link fills with which texts for the reader's
// separators, which sections it names, the whole address counted, and writing the boxes' link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeView.h"
#include "form/recipe_links.h"

namespace {

using form::OpenedLink;
using form::Section;
using Texts = std::vector<OpenedLink::BoxText>;

std::string rejection(std::string_view link, numbers::NumberFormat reader = {'.', ','}) {
    try {
        form::openLink(link, reader);
        ADD_FAILURE() << "opened: " << link;
    } catch (const recipe_link::LinkError& error) {
        return error.what();
    }
    return {};
}

TEST(OpenLink, FillsBoxesInTheReadersSeparators) {
    const OpenedLink opened =
        form::openLink("https://site/calculadora/?comensales=4&g=250.5,,3&tuslados=,7", {',', '.'});
    EXPECT_EQ(
        opened.texts,
        (Texts{
            {"edit1", "4"}, {"Ingrediente_1", "250,5"}, {"Ingrediente_3", "3"}, {"Cuad_4", "7"}}));
    EXPECT_EQ(opened.sections, (std::vector{Section::Servings, Section::RectangularMould}));
}

TEST(OpenLink, NamesTheSectionsOfItsBoxes) {
    struct Case {
        const char* link;
        std::vector<Section> sections;
    };
    const Case cases[] = {
        {"?", {}},
        {"?tus=6", {Section::Servings}},
        {"?g=,", {}},  // empty items name no box
        {"?g=,&molde=&glados=,,1", {Section::RectangularMould}},
        {"?gmolde=,2", {Section::RoundMould}},
        {"?tumolde=24&glados=3", {Section::RoundMould, Section::RectangularMould}},
        {"?lados=1&molde=20&comensales=4",
         {Section::Servings, Section::RoundMould, Section::RectangularMould}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(form::openLink(c.link, {'.', ','}).sections, c.sections);
    }
}

// The 640 characters are the whole address's, whatever part of it carries the figures.
TEST(OpenLink, TheWholeAddressCounts) {
    const std::string link = "https://site/calculadora/?comensales=4#";
    const std::string longest = link + std::string(640 - link.size(), 'x');
    EXPECT_EQ(form::openLink(longest, {'.', ','}).texts, (Texts{{"edit1", "4"}}));
    EXPECT_EQ(rejection(longest + "x"),
              "El enlace es demasiado largo: tiene 641 caracteres y admite 640.");
}

TEST(OpenLink, AFigureTheReaderCannotSpellOpensNothing) {
    EXPECT_EQ(rejection("?comensales=4&g=1e5", {'.', 'e'}),
              "La cantidad «1e5» no se puede escribir con los separadores de tu idioma.");
    EXPECT_EQ(form::linkProblemText("Por esto."),
              "No se ha podido abrir el enlace de la receta.\n\nPor esto.");
}

TEST(FiguresLink, WritesTheBoxesFigures) {
    form_test::FakeView view;
    view.texts.at("edit1") = " 4,5 ";
    view.texts.at("Edit9") = "nada";  // rejected: no figure
    EXPECT_EQ(form::figuresLink("zevoderaviz:", view, {',', '.'}),
              "zevoderaviz:?comensales=4.5&tus=1&g=1,1,1&molde=18&tumolde=24&gmolde=1,,1"
              "&lados=15,10&tuslados=8,7&glados=1,1,1");
}

}  // namespace
