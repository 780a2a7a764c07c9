#pragma once

#include <string>

#include "numbers/number_format.h"

namespace numbers {

// The shortest text of up to 15 significant digits: fixed notation for magnitudes from 0.00001 to
// just below 10^15, scientific ("1,5E-6", "1E15") outside; "Nan", "+Inf" and "-Inf" for the
// special values. Never fails.
std::string formatGeneral(double value, const NumberFormat& format);

namespace detail {

// The general format written to `out`, which has room for 32 bytes; returns the end.
char* writeGeneral(double value, const NumberFormat& format, char* out);

}  // namespace detail

}  // namespace numbers
