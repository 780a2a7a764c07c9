#pragma once

namespace platform {

// Gives the program the user-interface font the system would: on a desktop Qt takes the
// system's own, and nothing is done here. A browser has no such font: the page takes the one
// Qt embeds (DejaVu Sans), at a desktop window's size (11 pixels, which takes the room the
// window's layout gives 9-point Segoe UI, the font it was drawn for) where the user points
// with a mouse, and at the size a phone reads text at (16 pixels) on a touch screen; and it adds
// the font's bold face, which Qt does not embed, so that the captions drawn in bold are drawn as
// the desktop draws them rather than thickened by hand, which Qt does unevenly and not at all for
// large text. Call it once the application exists.
void adoptUserInterfaceFont();

}  // namespace platform
