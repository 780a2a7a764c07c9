#pragma once

#include <QList>
#include <QSize>

class LabelTexts;
class QWidget;
struct FormControl;

// The stored layout was drawn for a 9-point Segoe UI at 96 DPI. A wider user-interface font
// would run its labels under the controls beside them; rather than shrink the user's font,
// the whole layout grows evenly until every label fits. Both work from the stored geometry,
// so fitting again to another font grows or shrinks back from the layout itself.

// How much the stored layout must grow so that each text in the system's font (system labels and
// group-box titles, in their current font) fits the room the layout gives it: from its left
// edge to the next control on its row. 1 when the font fits the stored layout; never less. The
// labels' texts are measured through `texts`, which keeps the measures for the labels' own fit.
double labelFitFactor(const QList<FormControl>& controls, QSize storedClientSize,
                      LabelTexts& texts);

// Gives every control its stored position and size scaled by factor, rounding each to whole
// pixels, and clientArea the stored client size scaled the same way. Edit boxes keep at least
// the height their font asks, and leastBoxHeight. Labels are refitted to their text afterwards
// by their owner.
void growLayout(const QList<FormControl>& controls, QWidget* clientArea, QSize storedClientSize,
                double factor, int leastBoxHeight = 0);
