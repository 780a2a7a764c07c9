#pragma once

#include <QList>

class QColor;
struct FormControl;

// The window's backgrounds are fixed light blues, but labels and group-box titles take the
// system's text colour, which a dark theme makes light. Where that colour would be hard to
// read on the background behind it, the label is drawn in black, as a light theme draws it.
// Edit boxes, menus and dialogs paint their own backgrounds and keep following the theme.

// The contrast ratio of two colours as the WCAG defines it, from 1 (none) to 21 (black on
// white); 4.5 is the least for normal text.
double contrastRatio(const QColor& a, const QColor& b);

// Gives each label and group-box title among controls the system's text colour where it reads
// well on its background, black where it would not. Run again when the theme changes.
void makeLabelsReadable(const QList<FormControl>& controls);
