#pragma once

class QWidget;

// Gives every control under root the font its "fontRole" property names in the form: the
// result, heading and link fonts are set in pixels, which the form's font element cannot say.
void applyFontRoles(QWidget* root);
