#pragma once

#include <functional>

class QObject;

namespace platform {

// Calls `changed` whenever the user's regional settings may have changed where Qt does not say
// so with a LocaleChange event: on Windows, the WM_SETTINGCHANGE broadcast that Control Panel
// sends; in the browser, a change of the browser's language. Elsewhere Qt's own LocaleChange is
// all there is, and this watches nothing. The watch ends with `owner`.
void watchSettingsChanges(QObject* owner, std::function<void()> changed);

}  // namespace platform
