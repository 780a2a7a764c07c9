#pragma once

// The calculator's number core: how a typed text becomes a double, how a double becomes label
// text, how the regional separators are chosen, and the checked arithmetic of the calculations.
// Every function here is a pure function of its arguments.

#include <string>
#include <string_view>

#include "numbers/amount_format.h"       // formatAmount, needText
#include "numbers/checked_arithmetic.h"  // divide, multiply
#include "numbers/entry.h"               // parseDecimal
#include "numbers/errors.h"              // EntryError, FloatTrap
#include "numbers/general_format.h"      // formatGeneral
#include "numbers/number_format.h"       // NumberFormat
#include "numbers/separator.h"           // chooseSeparator
