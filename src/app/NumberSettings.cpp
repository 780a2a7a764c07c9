#include "NumberSettings.h"

#include "platform/UserSeparators.h"

namespace {
numbers::NumberFormat settings;
SeparatorSource source = &platform::readUserSeparators;
}  // namespace

const numbers::NumberFormat& numberSettings() {
    return settings;
}

void readNumberSettings() {
    settings = source();
}

void setSeparatorSource(SeparatorSource newSource) {
    source = newSource;
}
