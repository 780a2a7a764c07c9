// A desktop is pointed at with a mouse (or a touchpad, which moves one), whatever else the
// computer has.
#include "platform/TouchInput.h"

namespace platform {

bool pointsByTouch() {
    return false;
}

}  // namespace platform
