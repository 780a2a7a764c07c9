#pragma once

#include "numbers/numbers.h"

class EditBox;

// The number an edit box holds: its text under the decimal entry rule (numbers/entry.h) with the
// given separators, the user's as the window last read them. A rejected text throws the entry
// error, which ends the handler.
double numberIn(const EditBox* box, const numbers::NumberFormat& format);
