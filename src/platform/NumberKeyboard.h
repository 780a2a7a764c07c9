#pragma once

#include <QString>

namespace platform {

// Readies the system's on-screen keyboard for the edit box that has just taken the focus: the
// keyboard for decimal numbers, an Enter key shown as the one that finishes the entry (Enter
// recomputes the box's section), text large enough that a phone does not zoom in, and the box's
// name for screen readers. `objectName` names the box among the window's controls,
// `accessibleName` is what a screen reader reads for it. In the browser it sets these on the
// page element that takes the keys; the desktop's keyboards need nothing.
void prepareNumberKeyboard(const QString& objectName, const QString& accessibleName);

}  // namespace platform
