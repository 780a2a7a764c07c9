// On a desktop Qt reads the system's user-interface font itself.
#include "platform/UserInterfaceFont.h"

namespace platform {

void adoptUserInterfaceFont() {}

}  // namespace platform
