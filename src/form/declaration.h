#pragma once

// The window's form, declared once: its three sections, each box with its caption, start-up text
// and place in a recipe link, each label a section writes with its start-up caption, and what
// finishing each box computes. The Qt window binds its widgets by these names (the names of the
// window's controls), a browser page can enumerate the same tables to build its own, and the
// handlers (form/form.h) and the recipe links (form/recipe_links.h) read nothing else.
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

// Each section rescales this many ingredient amounts: one row per ingredient, with its box and
// its need label. Every section declares this many of each below.
inline constexpr std::size_t ingredientRows = 3;

enum class Section : std::size_t { Servings, RoundMould, RectangularMould };
inline constexpr std::size_t sectionCount = 3;

// How a round mould box shows the factor: the amount format, or for the second ingredient's box
// the general format (up to 15 significant digits).
enum class FactorFormat { Amount, General };

// Which need labels finishing a box rewrites: all of its section's, or only its own row's. In
// the servings section an ingredient box's own row is all it computes, with the stored diners.
enum class NeedsShown { All, OwnRow };

struct BoxDeclaration {
    std::string_view name;       // the control's name, as the handlers are named after it
    std::string_view caption;    // the caption beside it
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

namespace detail {

using enum Section;
using enum FactorFormat;
using enum NeedsShown;
inline constexpr std::optional<std::size_t> figure{};

inline constexpr std::array boxes{
    // Servings ("COMENSALES")
    BoxDeclaration{"edit1", "Comensales Receta", "1", Servings, figure, "comensales", 0, Amount,
                   All},
    BoxDeclaration{"edit2", "Tus Comensales", "1", Servings, figure, "tus", 0, Amount, All},
    BoxDeclaration{"Ingrediente_1", "1º Ingrediente", "1", Servings, 0, "g", 0, Amount, OwnRow},
    BoxDeclaration{"Ingrediente_2", "2º Ingrediente", "1", Servings, 1, "g", 1, Amount, OwnRow},
    BoxDeclaration{"Ingrediente_3", "3º Ingrediente", "1", Servings, 2, "g", 2, Amount, OwnRow},
    // Round moulds: the diameters, then the amounts; the second amount's box alone shows the
    // factor in the general format.
    BoxDeclaration{"Edit6", "Molde Receta", "18", RoundMould, figure, "molde", 0, Amount, All},
    BoxDeclaration{"Edit7", "Tu Molde", "24", RoundMould, figure, "tumolde", 0, Amount, All},
    BoxDeclaration{"Edit8", "1º Ingrediente gr.", "1", RoundMould, 0, "gmolde", 0, Amount, OwnRow},
    BoxDeclaration{"Edit9", "2º Ingrediente gr.", "1", RoundMould, 1, "gmolde", 1, General, OwnRow},
    BoxDeclaration{"Edit10", "3º Ingrediente gr.", "1", RoundMould, 2, "gmolde", 2, Amount, OwnRow},
    // Rectangular or square moulds: the recipe's sides L and A, yours, then the amounts; every
    // box rewrites every caption.
    BoxDeclaration{"Cuad_1", "L", "15", RectangularMould, figure, "lados", 0, Amount, All},
    BoxDeclaration{"Cuad_2", "A", "10", RectangularMould, figure, "lados", 1, Amount, All},
    BoxDeclaration{"Cuad_3", "L", "8", RectangularMould, figure, "tuslados", 0, Amount, All},
    BoxDeclaration{"Cuad_4", "A", "7", RectangularMould, figure, "tuslados", 1, Amount, All},
    BoxDeclaration{"Cuad_5", "1º Ingrediente gr.", "1", RectangularMould, 0, "glados", 0, Amount,
                   All},
    BoxDeclaration{"Cuad_6", "2º Ingrediente gr.", "1", RectangularMould, 1, "glados", 1, Amount,
                   All},
    BoxDeclaration{"Cuad_7", "3º Ingrediente gr.", "1", RectangularMould, 2, "glados", 2, Amount,
                   All},
};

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

}  // namespace detail

// The tables, in the window's reading order.
inline constexpr std::span<const BoxDeclaration> boxes{detail::boxes};
inline constexpr std::span<const LabelDeclaration> labels{detail::labels};
inline constexpr std::span<const SectionDeclaration> sections{detail::sections};

// The declaration of the box or label of that name, or none.
const BoxDeclaration* findBox(std::string_view name);
const LabelDeclaration* findLabel(std::string_view name);
const SectionDeclaration& sectionOf(Section section);

}  // namespace form
