#pragma once

#include <string>

// The text std::to_chars(value) writes, without its tables: the fewest significant digits that
// read back (numbers/decimal_to_double.h) as the same double, the nearest such digits when
// several do; then fixed notation ("250", "0.001", "1152921504606846976", the exact value of an
// integer) or scientific ("1e-05", "1.5e+300"), whichever is shorter, fixed on a tie. "-" for a
// negative sign, "-0" included; "inf", "-inf", "nan" and "-nan" for the special values.

namespace numbers {

std::string shortestText(double value);

}  // namespace numbers
