#pragma once

// A section's lines, as a face stands them one under the other (the window's narrow
// arrangement): each line's controls by their declared names (form/declaration.h), so a box
// declared there has its place on a line.

#include <string_view>
#include <vector>

#include "form/declaration.h"

namespace form {

struct SectionLine {
    std::string_view head;  // the caption label at the line's start
    // Then its boxes, each after its own short caption ("L", "A") where the line has a head of
    // its own.
    std::vector<std::string_view> fields;
    // The label at its end: an ingredient's need, or the factor on the last figure line; none
    // on the other figure lines.
    std::string_view result;
};

// The section's lines in reading order: its figures' lines, then one line per ingredient row.
std::vector<SectionLine> sectionLines(Section section);

}  // namespace form
