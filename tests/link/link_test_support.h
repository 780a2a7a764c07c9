#pragma once

// What the link suites share: figures written by box, and figures printed readably on failure.

#include <initializer_list>
#include <ostream>
#include <utility>

#include "link/recipe_link.h"

namespace recipe_link {

// gtest prints a failed comparison's figures with this: only the named boxes, by number.
inline void PrintTo(const Figures& figures, std::ostream* out) {
    *out << '{';
    for (std::size_t box = 0; box < boxCount; ++box) {
        if (figures.byBox[box]) *out << ' ' << box << ":\"" << *figures.byBox[box] << '"';
    }
    *out << " }";
}

}  // namespace recipe_link

namespace link_test {

inline recipe_link::Figures figuresOf(
    std::initializer_list<std::pair<recipe_link::Box, const char*>> named) {
    recipe_link::Figures figures;
    for (const auto& [box, text] : named) {
        figures[box] = text;
    }
    return figures;
}

}  // namespace link_test
