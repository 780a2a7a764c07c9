#pragma once

// A section's parts by their role, from the declaration (form/declaration.h): what its handler
// reads and writes.

#include <cstddef>
#include <string_view>

#include "form/declaration.h"

namespace form {

// The section's figure boxes (diners, diameters, sides) in reading order: `place` 0 is the first.
std::string_view figureBox(Section section, std::size_t place);
// The box and the need label of an ingredient row.
std::string_view ingredientBox(Section section, std::size_t row);
std::string_view needLabel(Section section, std::size_t row);
// The label that shows the section's factor (the servings' percentage).
std::string_view factorLabel(Section section);

}  // namespace form
