#pragma once

// The query's keys: each names a run of boxes in the window's reading order, and its list of
// figures fills them in turn. Short Spanish words, so a link reads well in a post's HTML.

#include <array>
#include <cstddef>
#include <string_view>

#include "link/recipe_link.h"

namespace recipe_link::detail {

struct LinkKey {
    std::string_view name;
    Box first;
    std::size_t boxes;
};

// In the order the writer puts them, which is the boxes' order.
inline constexpr std::array<LinkKey, 9> linkKeys{{
    {"comensales", Box::RecipeDiners, 1},
    {"tus", Box::YourDiners, 1},
    {"g", Box::ServingsIngredient1, 3},
    {"molde", Box::RecipeDiameter, 1},
    {"tumolde", Box::YourDiameter, 1},
    {"gmolde", Box::RoundIngredient1, 3},
    {"lados", Box::RecipeLength, 2},
    {"tuslados", Box::YourLength, 2},
    {"glados", Box::RectangularIngredient1, 3},
}};

// The box `offset` places after the key's first.
constexpr Box boxOf(const LinkKey& key, std::size_t offset) {
    return static_cast<Box>(static_cast<std::size_t>(key.first) + offset);
}

// Every box belongs to exactly one key, the keys following each other without a gap.
constexpr bool keysCoverEveryBoxOnce() {
    std::size_t next = 0;
    for (const LinkKey& key : linkKeys) {
        if (static_cast<std::size_t>(key.first) != next || key.boxes == 0) return false;
        next += key.boxes;
    }
    return next == boxCount;
}
static_assert(keysCoverEveryBoxOnce());

}  // namespace recipe_link::detail
