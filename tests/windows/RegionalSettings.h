#pragma once

// The user's custom decimal and thousands separators in Windows' regional settings
// (HKCU\Control Panel\International sDecimal and sThousand), set the way the control panel
// sets them, and put back as they were when this ends.
#include <windows.h>

#include <string>

class RegionalSeparators {
  public:
    RegionalSeparators(const wchar_t* decimal, const wchar_t* thousands)
        : oldDecimal_(read(LOCALE_SDECIMAL)), oldThousands_(read(LOCALE_STHOUSAND)) {
        set(decimal, thousands);
    }
    ~RegionalSeparators() { set(oldDecimal_.c_str(), oldThousands_.c_str()); }
    RegionalSeparators(const RegionalSeparators&) = delete;
    RegionalSeparators& operator=(const RegionalSeparators&) = delete;

    static void set(const wchar_t* decimal, const wchar_t* thousands) {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands);
    }

  private:
    static std::wstring read(LCTYPE item) {
        wchar_t buffer[16] = {};
        const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 16);
        return written > 0 ? std::wstring(buffer) : std::wstring();
    }

    std::wstring oldDecimal_, oldThousands_;
};

// Tells the window, as Windows tells every top-level window, that the regional settings changed.
inline void broadcastRegionalChange(HWND window) {
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}
