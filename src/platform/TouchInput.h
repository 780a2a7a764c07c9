#pragma once

namespace platform {

// Whether the user points with a fingertip rather than a mouse: in the browser, a screen whose
// main pointer is coarse (a phone, a tablet). The desktop programs are used with a mouse.
bool pointsByTouch();

}  // namespace platform
