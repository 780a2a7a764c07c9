// The form's handlers over a fake view: the worked examples of each section, the order in which
// each reads its boxes and shows its captions, what a failure at each step leaves on screen, the
// round mould's labels per box and the stored diner counts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeView.h"
#include "form/error_report.h"
#include "form/form.h"

namespace {

using form_test::FakeView;
using Texts = std::map<std::string, std::string>;

// A view and its form with the point as decimal separator, boxes typed as given.
struct Window {
    explicit Window(const Texts& typed = {}) {
        form.setNumberFormat({'.', ','});
        for (const auto& [box, text] : typed)
            view.texts.at(box) = text;
    }
    // The failure's message, or none; the log starts afresh.
    std::optional<std::string> finish(const std::string& box) {
        view.log.clear();
        return form::failureOf([&] { form.editingDone(box); });
    }
    // The captions that differ from the start-up ones.
    Texts changedCaptions() const {
        Texts changed;
        for (const form::LabelDeclaration& label : form::labels) {
            const std::string& caption = view.captions.at(std::string(label.name));
            if (caption != label.startCaption) changed[std::string(label.name)] = caption;
        }
        return changed;
    }
    FakeView view;
    form::Form form{view};
};

const std::string all1gr = "Necesitas: 1.00gr";

TEST(Servings, WorkedExamples) {
    Window start;
    EXPECT_EQ(start.finish("edit1"), std::nullopt);
    EXPECT_EQ(
        start.changedCaptions(),
        (Texts{
            {"Result0", "100.00"}, {"Result1", all1gr}, {"Result2", all1gr}, {"Result3", all1gr}}));

    Window w({{"edit1", "4"},
              {"edit2", "6"},
              {"Ingrediente_1", "250"},
              {"Ingrediente_2", "100"},
              {"Ingrediente_3", "3"}});
    EXPECT_EQ(w.finish("edit2"), std::nullopt);
    EXPECT_EQ(w.changedCaptions(), (Texts{{"Result0", "150.00"},
                                          {"Result1", "Necesitas: 375.00gr"},
                                          {"Result2", "Necesitas: 150.00gr"},
                                          {"Result3", "Necesitas: 4.50gr"}}));
    EXPECT_EQ(w.form.storedDiners().Comensales_Receta, 4);
    EXPECT_EQ(w.form.storedDiners().Tus_Comensales, 6);
}

// Each caption is shown as soon as it is computed, before the next box is read: ingredient 2,
// then 3, then 1.
TEST(Servings, DinersReadAndShowOneStepAtATime) {
    Window w;
    w.finish("edit1");
    EXPECT_EQ(w.view.log,
              (std::vector<std::string>{"read edit1", "read edit2", "show Result0",
                                        "read Ingrediente_2", "show Result2", "read Ingrediente_3",
                                        "show Result3", "read Ingrediente_1", "show Result1"}));
    w.finish("Ingrediente_3");
    EXPECT_EQ(w.view.log, (std::vector<std::string>{"read Ingrediente_3", "show Result3"}));
}

// The ingredient boxes use the diner counts last stored, not the diner boxes' texts.
TEST(Servings, IngredientsUseTheStoredDiners) {
    Window w({{"edit1", "4"}, {"edit2", "6"}, {"Ingrediente_1", "250"}});
    w.finish("edit1");
    w.view.texts.at("edit2") = "12";  // typed, not confirmed
    w.finish("Ingrediente_1");
    EXPECT_EQ(w.view.captions.at("Result1"), "Necesitas: 375.00gr");

    Window fresh;  // nothing stored yet: 1 ÷ 0
    EXPECT_EQ(fresh.finish("Ingrediente_1"), "Floating point division by zero");
    fresh.view.texts.at("Ingrediente_1") = "0";
    EXPECT_EQ(fresh.finish("Ingrediente_1"), "Invalid floating point operation");
    EXPECT_EQ(fresh.changedCaptions(), Texts{});
}

// A failed diner handler keeps the counts it got as far as storing.
TEST(Servings, CountsStoredBeforeAFailure) {
    Window w({{"edit1", "4"}, {"edit2", "x"}});
    EXPECT_EQ(w.finish("edit1"), "\"x\" is an invalid float");
    EXPECT_EQ(w.form.storedDiners().Comensales_Receta, 4);
    EXPECT_EQ(w.form.storedDiners().Tus_Comensales, 0);
    w.view.texts.at("edit2") = "6";  // never confirmed: the ingredient uses 4 and 0
    EXPECT_EQ(w.finish("Ingrediente_1"), std::nullopt);
    EXPECT_EQ(w.view.captions.at("Result1"), "Necesitas: 0.00gr");

    Window zero({{"edit1", "0"}, {"edit2", "4"}});
    EXPECT_EQ(zero.finish("edit2"), "Floating point division by zero");
    EXPECT_EQ(zero.form.storedDiners().Comensales_Receta, 0);
    EXPECT_EQ(zero.form.storedDiners().Tus_Comensales, 4);
    EXPECT_EQ(zero.finish("Ingrediente_2"), "Floating point division by zero");
}

TEST(RoundMould, WorkedExample) {
    Window w(Texts{{"Edit9", "250"}});
    EXPECT_EQ(w.finish("Edit6"), std::nullopt);
    EXPECT_EQ(w.changedCaptions(), (Texts{{"Label16", "1.78"},
                                          {"Label17", "Necesitas: 1.78gr"},
                                          {"Label18", "Necesitas: 444.44gr"},
                                          {"Label19", "Necesitas: 1.78gr"}}));
    EXPECT_EQ(w.view.log,
              (std::vector<std::string>{"read Edit6", "read Edit7", "show Label16", "read Edit8",
                                        "read Edit9", "read Edit10", "show Label17", "show Label18",
                                        "show Label19"}));
}

// Each box's own factor format and need labels, from the start-up captions.
TEST(RoundMould, LabelsPerBox) {
    const std::string need = "Necesitas: 1.78gr";
    const std::map<std::string, Texts> cases{
        {"Edit6", {{"Label16", "1.78"}, {"Label17", need}, {"Label18", need}, {"Label19", need}}},
        {"Edit7", {{"Label16", "1.78"}, {"Label17", need}, {"Label18", need}, {"Label19", need}}},
        {"Edit8", {{"Label16", "1.78"}, {"Label17", need}}},
        {"Edit9", {{"Label16", "1.77777777777778"}, {"Label18", need}}},
        {"Edit10", {{"Label16", "1.78"}, {"Label19", need}}},
    };
    for (const auto& [box, captions] : cases) {
        SCOPED_TRACE(box);
        Window w;
        EXPECT_EQ(w.finish(box), std::nullopt);
        EXPECT_EQ(w.changedCaptions(), captions);
    }
    // The general format stays until another box of the section shows the factor again.
    Window w;
    w.finish("Edit9");
    w.finish("Edit10");
    EXPECT_EQ(w.view.captions.at("Label16"), "1.78");
}

TEST(RectangularMould, WorkedExample) {
    Window w(Texts{{"Cuad_6", "500"}});
    EXPECT_EQ(w.finish("Cuad_6"), std::nullopt);
    EXPECT_EQ(w.changedCaptions(), (Texts{{"Label30", "0.37"},
                                          {"Label26", "Necesitas: 0.37gr"},
                                          {"Label27", "Necesitas: 186.67gr"},
                                          {"Label28", "Necesitas: 0.37gr"}}));
    for (const char* box : {"Cuad_1", "Cuad_2", "Cuad_3", "Cuad_4", "Cuad_5", "Cuad_7"}) {
        SCOPED_TRACE(box);
        Window any;
        any.finish(box);
        EXPECT_EQ(any.view.captions.at("Label30"), "0.37");
        EXPECT_EQ(any.view.captions.at("Label28"), "Necesitas: 0.37gr");
    }
}

// What a failure at each step leaves: the boxes a row changes from the start-up texts, the box
// finished, the message, and every caption that is no longer the start-up one.
TEST(Failures, WhatEachStepLeavesOnScreen) {
    struct Case {
        Texts typed;
        std::string finished;
        std::string message;
        Texts captions;
    };
    const std::string invalid = "Invalid floating point operation";
    const std::string byZero = "Floating point division by zero";
    const std::string overflow = "Floating point overflow";
    const Case cases[] = {
        // Servings, diner operation.
        {{{"edit1", "a"}}, "edit2", "\"a\" is an invalid float", {}},
        {{{"edit2", "b"}}, "edit1", "\"b\" is an invalid float", {}},
        {{{"edit1", "0"}}, "edit1", byZero, {}},
        {{{"edit1", "0"}, {"edit2", "0"}}, "edit2", invalid, {}},
        {{{"edit1", "1E-300"}, {"edit2", "1E300"}}, "edit1", overflow, {}},
        {{{"Ingrediente_2", ""}}, "edit1", "\"\" is an invalid float", {{"Result0", "100.00"}}},
        {{{"Ingrediente_3", "c"}},
         "edit2",
         "\"c\" is an invalid float",
         {{"Result0", "100.00"}, {"Result2", all1gr}}},
        {{{"Ingrediente_1", "d"}},
         "edit2",
         "\"d\" is an invalid float",
         {{"Result0", "100.00"}, {"Result2", all1gr}, {"Result3", all1gr}}},
        {{{"edit1", "1E-300"}, {"edit2", "1"}, {"Ingrediente_3", "1E10"}},
         "edit1",
         overflow,
         {{"Result0", "1E302"}, {"Result2", "Necesitas: 1E300gr"}}},
        // Round moulds.
        {{{"Edit6", "x"}}, "Edit8", "\"x\" is an invalid float", {}},
        {{{"Edit10", "y"}}, "Edit8", "\"y\" is an invalid float", {{"Label16", "1.78"}}},
        {{{"Edit6", "0"}}, "Edit7", byZero, {}},
        {{{"Edit6", "0"}, {"Edit7", "0"}}, "Edit7", invalid, {}},
        {{{"Edit6", "1"}, {"Edit7", "1E200"}}, "Edit6", overflow, {}},
        {{{"Edit9", "2E306"}}, "Edit8", overflow, {{"Label16", "1.78"}}},
        {{{"Edit7", "Nan"}}, "Edit6", invalid, {}},
        {{{"Edit7", "Nan"}}, "Edit9", invalid, {{"Label16", "Nan"}}},
        {{{"Edit9", "Nan"}},
         "Edit6",
         invalid,
         {{"Label16", "1.78"}, {"Label17", "Necesitas: 1.78gr"}}},
        {{{"Edit7", "Inf"}, {"Edit10", "0"}}, "Edit9", invalid, {{"Label16", "+Inf"}}},
        // Rectangular moulds.
        {{{"Cuad_3", "z"}}, "Cuad_7", "\"z\" is an invalid float", {}},
        {{{"Cuad_7", "w"}}, "Cuad_5", "\"w\" is an invalid float", {{"Label30", "0.37"}}},
        {{{"Cuad_1", "0"}}, "Cuad_1", byZero, {}},
        {{{"Cuad_1", "0"}, {"Cuad_4", "0"}}, "Cuad_2", invalid, {}},
        {{{"Cuad_1", "1"}, {"Cuad_2", "1"}, {"Cuad_3", "1E200"}, {"Cuad_4", "1E200"}},
         "Cuad_3",
         overflow,
         {}},
        {{{"Cuad_2", "Nan"}}, "Cuad_6", invalid, {}},
        {{{"Cuad_6", "Nan"}},
         "Cuad_5",
         invalid,
         {{"Label30", "0.37"}, {"Label26", "Necesitas: 0.37gr"}}},
        {{{"Cuad_3", "Inf"}, {"Cuad_5", "0"}}, "Cuad_4", invalid, {{"Label30", "+Inf"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished + " with " + testing::PrintToString(c.typed));
        Window w(c.typed);
        EXPECT_EQ(w.finish(c.finished), c.message);
        EXPECT_EQ(w.changedCaptions(), c.captions);
        for (const auto& [box, text] : c.typed)
            EXPECT_EQ(w.view.texts.at(box), text);  // a failure never changes a box
    }
}

TEST(Form, UnknownBoxAndWholeSections) {
    Window w;
    EXPECT_THROW(w.form.editingDone("Label16"), std::invalid_argument);
    w.form.computeSection(form::Section::RoundMould);
    EXPECT_EQ(w.changedCaptions().size(), 4u);
    EXPECT_EQ(w.view.captions.at("Label18"), "Necesitas: 1.78gr");
}

// The reader's separators, and a new set of them, are used for every read and every caption.
TEST(Form, UsesTheSeparatorsItIsGiven) {
    Window w({{"Edit6", "18,0"}, {"Edit9", "1000,5"}});
    w.form.setNumberFormat({',', '.'});
    EXPECT_EQ(w.finish("Edit7"), std::nullopt);
    EXPECT_EQ(w.view.captions.at("Label16"), "1,78");
    EXPECT_EQ(w.view.captions.at("Label18"), "Necesitas: 1.778,67gr");
}

}  // namespace
