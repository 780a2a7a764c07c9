// Windows only: the separators come from the thread's locale, which start-up sets to the
// user's default locale, so each later reading sees the user's latest customisations.
#include <windows.h>

#include "platform/UserSeparators.h"

namespace platform {
namespace {

// At most three characters and the terminator; a longer text makes the query fail.
char readSeparator(LCTYPE item, char fallback) {
    wchar_t buffer[4] = {};
    const int written = GetLocaleInfoW(GetThreadLocale(), item, buffer, 4);
    if (written <= 0) return fallback;
    const std::u16string_view text(reinterpret_cast<const char16_t*>(buffer),
                                   static_cast<size_t>(written - 1));
    return numbers::chooseSeparator(text, fallback);
}

}  // namespace

void adoptUserLocale() {
    SetThreadLocale(GetUserDefaultLCID());
}

numbers::NumberFormat readUserSeparators() {
    const numbers::NumberFormat defaults;
    return {readSeparator(LOCALE_SDECIMAL, defaults.decimalSeparator),
            readSeparator(LOCALE_STHOUSAND, defaults.thousandsSeparator)};
}

}  // namespace platform
