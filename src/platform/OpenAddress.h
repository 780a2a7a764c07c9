#pragma once

#include <string_view>

namespace platform {

// Hands a web address (UTF-8) to the system, which opens it in the browser registered for its
// scheme, and returns whether the system took it. It waits only until the address is handed on.
// The addresses come from the build settings, never from the user.
bool openAddress(std::string_view utf8);

// What openAddress does on this system: the shell's default action on Windows, the desktop's
// URL handler elsewhere.
bool openAddressWithSystem(std::string_view utf8);

// Replaces what openAddress does, so that tests can see the address and play a system that
// fails. Returns the previous replacement; nullptr brings the system's back.
using AddressOpener = bool (*)(std::string_view utf8);
AddressOpener setAddressOpener(AddressOpener opener);

}  // namespace platform
