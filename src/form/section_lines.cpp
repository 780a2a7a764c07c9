// A section's lines from its boxes in reading order: a box starts a line unless it shares the
// one before under the same line caption.
#include "form/section_lines.h"

#include <cstddef>
#include <optional>

#include "form/section_parts.h"

namespace form {

std::vector<SectionLine> sectionLines(Section section) {
    std::vector<SectionLine> lines;
    std::optional<std::size_t> lastFigureLine;
    for (const BoxDeclaration& box : boxes) {
        if (box.section != section) continue;
        const bool sharesLine = !box.lineLabel.empty();
        if (!sharesLine || lines.empty() || lines.back().head != box.lineLabel) {
            lines.push_back({sharesLine ? box.lineLabel : box.captionLabel, {}, {}});
            if (box.row) {
                lines.back().result = needLabel(section, *box.row);
            } else {
                lastFigureLine = lines.size() - 1;
            }
        }
        if (sharesLine) lines.back().fields.push_back(box.captionLabel);
        lines.back().fields.push_back(box.name);
    }
    // The factor stands after the figures it is computed from.
    if (lastFigureLine) lines[*lastFigureLine].result = factorLabel(section);
    return lines;
}

}  // namespace form
