#pragma once

class QWidget;

// The stored layout was drawn for a 9-point Segoe UI at 96 DPI. A wider user-interface font
// would run its captions under the controls beside them; rather than shrink the user's font,
// the whole layout grows evenly until every caption fits.

// How much the layout under clientArea must grow so that each caption in the default font
// (labels without a fixed font, group-box titles) fits the room the layout gives it: from its
// left edge to the next control on its row. 1 when the font fits the stored layout.
double captionFitFactor(const QWidget* clientArea);

// Scales the position and size of every control under clientArea, and clientArea itself, by
// factor, rounding each to whole pixels. Edit boxes keep at least the height their font asks.
// Captions are refitted to their text afterwards by their owner.
void growLayout(QWidget* clientArea, double factor);
