// The lookups over the declaration, and the checks that keep it whole: each section has one
// factor label, and one box and one need label per ingredient row, in row order.
#include "form/declaration.h"

#include <algorithm>

#include "form/section_parts.h"

namespace form {

namespace {

constexpr bool rowsInOrder(Section section) {
    std::size_t boxRows = 0, labelRows = 0, factors = 0;
    for (const BoxDeclaration& box : detail::boxes) {
        if (box.section != section || !box.row) continue;
        if (*box.row != boxRows++) return false;
    }
    for (const LabelDeclaration& label : detail::labels) {
        if (label.section != section) continue;
        if (!label.row) {
            ++factors;
        } else if (*label.row != labelRows++) {
            return false;
        }
    }
    return boxRows == ingredientRows && labelRows == ingredientRows && factors == 1;
}
static_assert(rowsInOrder(Section::Servings));
static_assert(rowsInOrder(Section::RoundMould));
static_assert(rowsInOrder(Section::RectangularMould));

}  // namespace

const BoxDeclaration* findBox(std::string_view name) {
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const BoxDeclaration& b) { return b.name == name; });
    return box == boxes.end() ? nullptr : &*box;
}

const LabelDeclaration* findLabel(std::string_view name) {
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [&](const LabelDeclaration& l) { return l.name == name; });
    return label == labels.end() ? nullptr : &*label;
}

const SectionDeclaration& sectionOf(Section section) {
    return sections[static_cast<std::size_t>(section)];
}

std::string_view figureBox(Section section, std::size_t place) {
    for (const BoxDeclaration& box : boxes) {
        if (box.section == section && !box.row && place-- == 0) return box.name;
    }
    return {};
}

std::string_view ingredientBox(Section section, std::size_t row) {
    for (const BoxDeclaration& box : boxes) {
        if (box.section == section && box.row == row) return box.name;
    }
    return {};
}

std::string_view factorLabel(Section section) {
    for (const LabelDeclaration& label : labels) {
        if (label.section == section && !label.row) return label.name;
    }
    return {};
}

std::string_view needLabel(Section section, std::size_t row) {
    for (const LabelDeclaration& label : labels) {
        if (label.section == section && label.row == row) return label.name;
    }
    return {};
}

}  // namespace form
