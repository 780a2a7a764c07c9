#pragma once

namespace platform {

// Keeps the program aware of the system's DPI only, not of each monitor's, as its Windows
// manifest declares: the window is scaled once, at start-up, and never again. Call it before
// the QApplication is built. It does nothing off Windows, and nothing when QT_QPA_PLATFORM is
// already set (the user's or a test's choice of platform wins).
void prepareDpiAwareness();

}  // namespace platform
