#pragma once

#include <QList>

#include "FormSections.h"

// The window's narrow arrangement: where the width available is less than the stored layout
// needs, the sections stand one under the other in a single column as wide as that width, in
// reading order, and the window scrolls up and down only.
//
// The row captions share a column at the left and the boxes start after it, lined up in every
// section (or, too narrow for that, under their captions); a box's short caption ("L", "A") stays
// beside its box, boxes that do not fit on the line move to the next one, and the result caption
// stands beside the last box where it fits, else on a line of its own below, under the boxes or,
// when that is too narrow, from the section's left edge, broken over lines if even that is too
// narrow. Containers span the whole width; centred lines (headings, the links and the logo) wrap
// the same way.

// The spacing of the column, grown with the layout like everything else.
struct ColumnSpacing {
    int margin;      // from the column's edges to the contents of a section
    int gap;         // between a caption, its boxes and the result
    int shortGap;    // between a short caption and its box, and between the lines of a row
    int rowGap;      // between rows
    int sectionGap;  // between sections
};
ColumnSpacing columnSpacing(double layoutFactor);

// The column for the sections, with what it needs of the style (where a group box's contents
// start, below its title) measured once for the widths an arrangement tries.
class ColumnArrangement {
  public:
    ColumnArrangement(const QList<FormSection>& sections, double layoutFactor);

    // Moves every control of the sections to its place in a column `width` pixels wide, with the
    // controls at the sizes they have (boxes as the layout sized them, labels fitted to their
    // text); gives each container its place and size, and a result caption that needs more than
    // one line its width and height. Returns the column's height.
    int arrangeAt(int width) const;

  private:
    const QList<FormSection>& sections_;
    const ColumnSpacing spacing_;
    QList<int> contentsTops_;  // for each section, where its contents start in its container
};
