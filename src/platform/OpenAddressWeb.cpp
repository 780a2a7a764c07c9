// In the browser an address opens in a new tab, with no way back to this page from it
// (noopener). The browser may block the tab; the program shows nothing either way.
#include <emscripten/val.h>

#include <string>

#include "platform/OpenAddress.h"

namespace platform {

bool openAddressWithSystem(std::string_view utf8) {
    using emscripten::val;
    const val tab = val::global("window").call<val>("open", val(std::string(utf8)), val("_blank"),
                                                    val("noopener"));
    // With noopener the browser returns null even when the tab opened.
    (void)tab;
    return true;
}

}  // namespace platform
