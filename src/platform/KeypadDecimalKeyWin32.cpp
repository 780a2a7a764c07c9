#include <windows.h>

#include <QKeyEvent>

#include "platform/KeypadDecimalKey.h"

namespace platform {

bool isKeypadDecimalKey(const QKeyEvent& event) {
    return event.nativeVirtualKey() == VK_DECIMAL;
}

}  // namespace platform
