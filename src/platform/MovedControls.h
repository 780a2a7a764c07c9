#pragma once

class QObject;

namespace platform {

// Tells screen readers that the controls under root have moved: the window arranged its
// sections anew, or its contents scrolled. A desktop's screen readers ask where a control is
// when they need it, and nothing is done there. In the browser Qt mirrors each control into the
// page as an element laid over it, placed when the control shows and not followed after; the
// elements of the controls showing are placed again, so that a phone's screen reader finds each
// control under the finger (and a test of the page, where the page shows it).
void reportMovedControls(QObject* root);

}  // namespace platform
