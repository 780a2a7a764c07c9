// Desktop screen readers ask Qt where a control is whenever they need it.
#include "platform/MovedControls.h"

namespace platform {

void reportMovedControls(QObject*) {}

}  // namespace platform
