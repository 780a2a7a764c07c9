// The declaration as a face enumerates it: every name once, each section's parts, and the
// links' keys in the order a written link gives them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "form/declaration.h"
#include "form/recipe_links.h"
#include "form/section_lines.h"
#include "form/section_parts.h"

namespace {

TEST(Declaration, EveryNameOnce) {
    std::set<std::string_view> names;
    for (const form::BoxDeclaration& box : form::boxes)
        EXPECT_TRUE(names.insert(box.name).second) << box.name;
    for (const form::LabelDeclaration& label : form::labels)
        EXPECT_TRUE(names.insert(label.name).second) << label.name;
    EXPECT_EQ(form::boxes.size(), 17u);
    EXPECT_EQ(form::findBox("Cuad_3")->caption, "L");
    EXPECT_EQ(form::findBox("Edit7")->startText, "24");
    EXPECT_EQ(form::findLabel("Result0")->startCaption, "---");
    EXPECT_EQ(form::findBox("Result0"), nullptr);
    EXPECT_EQ(form::findLabel("edit1"), nullptr);
}

TEST(Declaration, SectionParts) {
    using form::Section;
    EXPECT_EQ(form::figureBox(Section::Servings, 1), "edit2");
    EXPECT_EQ(form::figureBox(Section::RectangularMould, 3), "Cuad_4");
    EXPECT_EQ(form::figureBox(Section::RoundMould, 2), "");
    EXPECT_EQ(form::ingredientBox(Section::RoundMould, 2), "Edit10");
    EXPECT_EQ(form::needLabel(Section::RectangularMould, 0), "Label26");
    EXPECT_EQ(form::factorLabel(Section::RoundMould), "Label16");
    EXPECT_EQ(form::sectionOf(Section::RectangularMould).caption,
              "Moldes Rectangulares o Cuadrados");
}

// Each line as "head: fields -> result", as the window's narrow arrangement stands them.
std::string linesOf(form::Section section) {
    std::string shown;
    for (const form::SectionLine& line : form::sectionLines(section)) {
        shown += std::string(line.head) + ":";
        for (std::string_view field : line.fields)
            shown += " " + std::string(field);
        shown += " -> " + std::string(line.result) + "\n";
    }
    return shown;
}

TEST(Declaration, SectionLines) {
    using form::Section;
    EXPECT_EQ(linesOf(Section::Servings),
              "Label1: edit1 -> \n"
              "Label2: edit2 -> Result0\n"
              "Label3: Ingrediente_1 -> Result1\n"
              "Label4: Ingrediente_2 -> Result2\n"
              "Label5: Ingrediente_3 -> Result3\n");
    // The sides share their line under the mould's caption, each after its own L or A.
    EXPECT_EQ(linesOf(Section::RectangularMould),
              "Label13: Label22 Cuad_1 Label24 Cuad_2 -> \n"
              "Label21: Label23 Cuad_3 Label25 Cuad_4 -> Label30\n"
              "Label14: Cuad_5 -> Label26\n"
              "Label15: Cuad_6 -> Label27\n"
              "Label20: Cuad_7 -> Label28\n");
}

TEST(Declaration, LinkKeys) {
    std::string keys;
    for (const recipe_link::LinkKey& key : form::linkKeys)
        keys += std::string(key.name) + "=" + std::to_string(key.boxes) + " ";
    EXPECT_EQ(keys,
              "comensales=1 tus=1 g=3 molde=1 tumolde=1 gmolde=3 lados=2 tuslados=2 glados=3 ");
}

}  // namespace
