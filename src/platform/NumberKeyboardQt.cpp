// A desktop's keyboard is the real one, and its screen readers read the box itself.
#include "platform/NumberKeyboard.h"

namespace platform {

void prepareNumberKeyboard(const QString&, const QString&) {}

}  // namespace platform
