// Windows only: the shell opens the address with its default action, as Explorer would. Plain
// Win32, so that it builds and is checked without Qt.
#include <windows.h>

#include <shellapi.h>

#include <climits>
#include <string>

#include "platform/OpenAddress.h"

namespace platform {
namespace {

// UTF-8 to UTF-16; empty when the text is empty, too long or not valid UTF-8.
std::wstring toUtf16(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > static_cast<size_t>(INT_MAX)) return {};
    const int length = static_cast<int>(utf8.size());
    const int needed =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(),
                            needed) != needed) {
        return {};
    }
    return wide;
}

}  // namespace

bool openAddressWithSystem(std::string_view utf8) {
    const std::wstring address = toUtf16(utf8);
    if (address.empty()) return false;
    // The default verb, no owner window, no parameters, no working folder. The shell may hand
    // the address to a COM extension; Qt has initialised COM on the GUI thread, where this runs.
    const HINSTANCE result =
        ShellExecuteW(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Anything above 32 is success; lower values are error codes.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
