#pragma once

#include <QList>

struct FormControl;

// Gives the controls of a fixed font role their font: the result, heading and link fonts are set
// in pixels, which the form's font element cannot say. Their pixel sizes grow with the layout
// (layoutFactor, at least 1). Where Segoe UI is not installed they take the system's
// user-interface family at the same size and weight, rather than whatever the font matcher would
// put in its place. Controls in the system's font are left to follow it.
void applyFixedFonts(const QList<FormControl>& controls, double layoutFactor);
