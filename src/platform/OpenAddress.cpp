#include "platform/OpenAddress.h"

namespace platform {
namespace {
AddressOpener replacement = nullptr;
}  // namespace

bool openAddress(std::string_view utf8) {
    return replacement ? replacement(utf8) : openAddressWithSystem(utf8);
}

AddressOpener setAddressOpener(AddressOpener opener) {
    const AddressOpener previous = replacement;
    replacement = opener;
    return previous;
}

}  // namespace platform
