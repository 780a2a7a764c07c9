#pragma once

#include "numbers/numbers.h"

// The process-wide number-format settings: the user's decimal and thousands separators. They
// hold the defaults until the first reading, which start-up does before the window is built,
// and are read again whenever the window hears that the user's settings changed.
const numbers::NumberFormat& numberSettings();
void readNumberSettings();

// Where readNumberSettings() gets the separators from: the user's regional settings, unless a
// test puts another source in their place.
using SeparatorSource = numbers::NumberFormat (*)();
void setSeparatorSource(SeparatorSource source);
