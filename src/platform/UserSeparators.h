#pragma once

#include "numbers/numbers.h"

namespace platform {

// Makes the user's default locale the one the GUI thread formats numbers with. Only Windows
// keeps a per-thread locale; elsewhere there is nothing to do.
void adoptUserLocale();

// The user's decimal and thousands separators, each reduced to one ASCII character. A query
// that fails leaves that separator at its default ('.' and ',').
numbers::NumberFormat readUserSeparators();

// Where the window gets its separators from: readUserSeparators, or a test's fixed pair.
using SeparatorSource = numbers::NumberFormat (*)();

}  // namespace platform
