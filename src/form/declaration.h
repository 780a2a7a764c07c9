#pragma once

// The window's form, declared once: its three sections, each box with its caption and the label
// that shows it, its start-up text and place in a recipe link, each label a section writes with its
// start-up caption, and what finishing each box computes. The Qt window binds its widgets by these
// names (the names of the window's controls), a browser page can enumerate the same tables to build
// its own, and the handlers (form/form.h) and the recipe links (form/recipe_links.h) read nothing
// else.
//
// The boxes are listed in the window's reading order, section by section; in each section the
// figures come first, then one box per ingredient row. The links' keys follow the same order
// (form/recipe_links.h derives them from here).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace form {

enum class Section : std::size_t { Servings, RoundMould, RectangularMould };
inline constexpr std::size_t sectionCount = 3;

// How a round mould box shows the factor: the amount format, or for the second ingredient's box
// the general format (up to 15 significant digits).
enum class FactorFormat { Amount, General };

// Which need labels finishing a box rewrites: all of its section's, or only its own row's. In
// the servings section an ingredient box's own row is all it computes, with the stored diners.
enum class NeedsShown { All, OwnRow };

struct BoxDeclaration {
    std::string_view name;          // the control's name, as the handlers are named after it
    std::string_view caption;       // the caption beside it
    std::string_view captionLabel;  // the label that shows that caption
    // Where boxes share a line under one caption (the rectangular moulds' "Molde Receta", then
    // L and A), that caption's label; none where the box's own caption heads its line.
    std::string_view lineLabel;
    std::string_view startText;  // its text at start-up
    Section section;
    std::optional<std::size_t> row;  // the ingredient row (0 for the first), none for a figure
    std::string_view linkKey;        // the recipe link's key that fills it
    std::size_t linkPlace;           // its place in that key's list (0 for the first)
    FactorFormat factorFormat;       // what finishing it shows the factor in
    NeedsShown needsShown;           // and which need labels it rewrites
};

struct LabelDeclaration {
    std::string_view name;
    std::string_view startCaption;  // shown until the section first computes
    Section section;
    std::optional<std::size_t> row;  // the ingredient row whose need it shows; none: the factor
};

struct SectionDeclaration {
    Section section;
    std::string_view caption;
    // The box whose finishing computes the whole section (all its captions): a link that names
    // the section computes it so.
    std::string_view computedBy;
};

// The boxes in the window's reading order, the one list of them. Each is its control's name and
// then the rest of its BoxDeclaration, in member order: on the first line what the window shows
// (caption, the caption's label, the line's label), on the second what it holds and does.
// `boxes` below is made from this list, and so are the window's editing-done handlers named
// after each box (edit2EditingDone, app/form/Unit1.h): a box added here has its handler.
// clang-format off
#define ZEV_FORM_BOXES(BOX)                                                                      \
    /* Servings ("COMENSALES") */                                                                \
    BOX(edit1,         "Comensales Receta",  "Label1",  "",                                      \
        "1",  Servings,         figure, "comensales", 0, Amount,  All)                           \
    BOX(edit2,         "Tus Comensales",     "Label2",  "",                                      \
        "1",  Servings,         figure, "tus",        0, Amount,  All)                           \
    BOX(Ingrediente_1, "1º Ingrediente",     "Label3",  "",                                      \
        "1",  Servings,         0,      "g",          0, Amount,  OwnRow)                        \
    BOX(Ingrediente_2, "2º Ingrediente",     "Label4",  "",                                      \
        "1",  Servings,         1,      "g",          1, Amount,  OwnRow)                        \
    BOX(Ingrediente_3, "3º Ingrediente",     "Label5",  "",                                      \
        "1",  Servings,         2,      "g",          2, Amount,  OwnRow)                        \
    /* Round moulds: the diameters, then the amounts; the second amount's box alone shows the */ \
    /* factor in the general format. */                                                          \
    BOX(Edit6,         "Molde Receta",       "Label7",  "",                                      \
        "18", RoundMould,       figure, "molde",      0, Amount,  All)                           \
    BOX(Edit7,         "Tu Molde",           "Label8",  "",                                      \
        "24", RoundMould,       figure, "tumolde",    0, Amount,  All)                           \
    BOX(Edit8,         "1º Ingrediente gr.", "Label9",  "",                                      \
        "1",  RoundMould,       0,      "gmolde",     0, Amount,  OwnRow)                        \
    BOX(Edit9,         "2º Ingrediente gr.", "Label10", "",                                      \
        "1",  RoundMould,       1,      "gmolde",     1, General, OwnRow)                        \
    BOX(Edit10,        "3º Ingrediente gr.", "Label11", "",                                      \
        "1",  RoundMould,       2,      "gmolde",     2, Amount,  OwnRow)                        \
    /* Rectangular or square moulds: the recipe's sides L and A on the line "Molde Receta", */   \
    /* yours on "Tu Molde", then the amounts; every box rewrites every caption. */               \
    BOX(Cuad_1,        "L",                  "Label22", "Label13",                               \
        "15", RectangularMould, figure, "lados",      0, Amount,  All)                           \
    BOX(Cuad_2,        "A",                  "Label24", "Label13",                               \
        "10", RectangularMould, figure, "lados",      1, Amount,  All)                           \
    BOX(Cuad_3,        "L",                  "Label23", "Label21",                               \
        "8",  RectangularMould, figure, "tuslados",   0, Amount,  All)                           \
    BOX(Cuad_4,        "A",                  "Label25", "Label21",                               \
        "7",  RectangularMould, figure, "tuslados",   1, Amount,  All)                           \
    BOX(Cuad_5,        "1º Ingrediente gr.", "Label14", "",                                      \
        "1",  RectangularMould, 0,      "glados",     0, Amount,  All)                           \
    BOX(Cuad_6,        "2º Ingrediente gr.", "Label15", "",                                      \
        "1",  RectangularMould, 1,      "glados",     1, Amount,  All)                           \
    BOX(Cuad_7,        "3º Ingrediente gr.", "Label20", "",                                      \
        "1",  RectangularMould, 2,      "glados",     2, Amount,  All)
// clang-format on

namespace detail {

using enum Section;
using enum FactorFormat;
using enum NeedsShown;
inline constexpr std::optional<std::size_t> figure{};

#define ZEV_BOX_DECLARATION(name, ...) BoxDeclaration{#name, __VA_ARGS__},
inline constexpr std::array boxes{ZEV_FORM_BOXES(ZEV_BOX_DECLARATION)};
#undef ZEV_BOX_DECLARATION

inline constexpr std::array labels{
    LabelDeclaration{"Result0", "---", Servings, figure},
    LabelDeclaration{"Result1", "Necesitas:", Servings, 0},
    LabelDeclaration{"Result2", "Necesitas:", Servings, 1},
    LabelDeclaration{"Result3", "Necesitas:", Servings, 2},
    LabelDeclaration{"Label16", "---", RoundMould, figure},
    LabelDeclaration{"Label17", "Necesitas:", RoundMould, 0},
    LabelDeclaration{"Label18", "Necesitas:", RoundMould, 1},
    LabelDeclaration{"Label19", "Necesitas:", RoundMould, 2},
    LabelDeclaration{"Label30", "---", RectangularMould, figure},
    LabelDeclaration{"Label26", "Necesitas:", RectangularMould, 0},
    LabelDeclaration{"Label27", "Necesitas:", RectangularMould, 1},
    LabelDeclaration{"Label28", "Necesitas:", RectangularMould, 2},
};

inline constexpr std::array<SectionDeclaration, sectionCount> sections{{
    {Servings, "COMENSALES", "edit2"},
    {RoundMould, "Moldes Redondos", "Edit7"},
    {RectangularMould, "Moldes Rectangulares o Cuadrados", "Cuad_4"},
}};

// The ingredient rows a section declares: its boxes that stand for an ingredient.
constexpr std::size_t rowsOf(Section section) {
    std::size_t rows = 0;
    for (const BoxDeclaration& box : boxes)
        if (box.section == section && box.row) ++rows;
    return rows;
}

}  // namespace detail

// Each section rescales this many ingredient amounts, one row per ingredient with its box and its
// need label: as many as the boxes above give the servings section (declaration.cpp checks that
// every section has as many of each).
inline constexpr std::size_t ingredientRows = detail::rowsOf(Section::Servings);

// The tables, in the window's reading order.
inline constexpr std::span<const BoxDeclaration> boxes{detail::boxes};
inline constexpr std::span<const LabelDeclaration> labels{detail::labels};
inline constexpr std::span<const SectionDeclaration> sections{detail::sections};

// The declaration of the box or label of that name, or none.
const BoxDeclaration* findBox(std::string_view name);
const LabelDeclaration* findLabel(std::string_view name);
const SectionDeclaration& sectionOf(Section section);

}  // namespace form
