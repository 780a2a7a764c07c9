#pragma once

#include <array>

// The digit string both display formats start from. For a finite, non-zero double v it is the
// string d1 … dn (n ≤ 17, d1 ≠ 0) with a decimal exponent p such that |v| ≈ 0.d1…dn × 10^p:
//  - the exact decimal expansion of |v|, from its first non-zero digit down to its last non-zero
//    digit or to the units digit, whichever comes later, when that is at most 17 digits;
//  - otherwise rounded to 17 significant digits, half to even on the whole rest. Rounding down
//    keeps all 17 digits, a final 0 included; rounding up drops every digit the carry turned into
//    0, and a carry out of d1 leaves the single digit 1 with p one higher.
// Where the last digits go (the count n) matters: the amount format's rounding looks at d(n−1).

namespace numbers {

struct SeventeenDigitForm {
    std::array<char, 17> digits;  // ASCII '0'…'9'; only the first `count` are part of the form
    int count = 0;                // n, from 1 to 17
    int exponent = 0;             // p: the power of ten just above the first digit
};

// The form above for |v|; v must be finite and non-zero. Exact for every double.
SeventeenDigitForm seventeenDigitForm(double v) noexcept;

// The 17 significant digits of |v| correctly rounded, half to even, every one kept (count is
// 17, trailing zeros included). They are the form's first 16 digits, and all 17 when the last is
// not 0; cheaper, for uses that need no more. v must be finite and non-zero.
SeventeenDigitForm roundedSeventeenDigits(double v) noexcept;

}  // namespace numbers
