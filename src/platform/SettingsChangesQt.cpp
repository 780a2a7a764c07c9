#include "platform/SettingsChanges.h"

namespace platform {

void watchSettingsChanges(QObject*, std::function<void()>) {}

}  // namespace platform
