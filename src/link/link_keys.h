#pragma once

// Where each key's boxes lie among all the keys' boxes: the keys' lists follow each other in
// the keys' order, without a gap.

#include <cstddef>

#include "link/recipe_link.h"

namespace recipe_link::detail {

// The number of the key's first box: the boxes of the keys before it.
inline std::size_t firstBoxOf(LinkKeys keys, std::size_t key) {
    std::size_t first = 0;
    for (std::size_t k = 0; k < key; ++k)
        first += keys[k].boxes;
    return first;
}

}  // namespace recipe_link::detail
