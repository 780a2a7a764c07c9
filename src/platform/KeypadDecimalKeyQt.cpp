#include "platform/KeypadDecimalKey.h"

namespace platform {

bool isKeypadDecimalKey(const QKeyEvent&) {
    return false;
}

}  // namespace platform
