#include "platform/DpiAwareness.h"

namespace platform {

// Qt scales the window for the desktop's scale factor itself: nothing to prepare.
void prepareDpiAwareness() {}

}  // namespace platform
