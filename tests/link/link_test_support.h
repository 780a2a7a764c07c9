#pragma once

// What the link suites share: the calculator's keys (the form's boxes, form/recipe_links.h),
// figures written by box name, and figures printed readably on failure.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "form/declaration.h"
#include "form/recipe_links.h"
#include "link/recipe_link.h"

namespace recipe_link {

// gtest prints a failed comparison's figures with this: only the named boxes, by name.
inline void PrintTo(const Figures& figures, std::ostream* out) {
    *out << '{';
    for (std::size_t box = 0; box < figures.byBox.size(); ++box) {
        const std::string_view name =
            box < form::boxes.size() ? form::boxes[box].name : std::string_view("?");
        if (figures.byBox[box]) *out << ' ' << name << ":\"" << *figures.byBox[box] << '"';
    }
    *out << " }";
}

}  // namespace recipe_link

namespace link_test {

inline constexpr std::size_t boxCount = form::boxes.size();

// No figure for any of the calculator's boxes.
inline recipe_link::Figures noFigures() {
    return recipe_link::Figures(boxCount);
}

// The calculator's box number of the box of that name.
inline std::size_t boxNamed(std::string_view name) {
    return static_cast<std::size_t>(form::findBox(name) - form::boxes.data());
}

inline recipe_link::Figures figuresOf(
    std::initializer_list<std::pair<std::string_view, const char*>> named) {
    recipe_link::Figures figures = noFigures();
    for (const auto& [box, text] : named) {
        figures[boxNamed(box)] = text;
    }
    return figures;
}

// Reading and writing with the calculator's keys.
inline recipe_link::Figures readLink(std::string_view link) {
    return recipe_link::readLink(link, form::linkKeys);
}
inline std::string writeLink(std::string_view base, const recipe_link::Figures& figures) {
    return recipe_link::writeLink(base, figures, form::linkKeys);
}

}  // namespace link_test
