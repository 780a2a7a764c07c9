#pragma once

class QWidget;

// Gives every control under root the font its "fontRole" property names in the form: the
// result, heading and link fonts are set in pixels, which the form's font element cannot say.
// Their pixel sizes grow with the layout (layoutFactor, at least 1). Where Segoe UI is not
// installed they take the system's user-interface family at the same size and weight, rather
// than whatever the font matcher would put in its place.
void applyFontRoles(QWidget* root, double layoutFactor = 1);

// Whether a control is drawn in the system's user-interface font (the form names no fixed font
// for it), and so in the system's text colour as well.
bool takesSystemFont(const QWidget* widget);
