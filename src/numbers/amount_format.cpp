#include "numbers/amount_format.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "numbers/errors.h"
#include "numbers/general_format.h"
#include "numbers/seventeen_digit_form.h"

namespace numbers {

namespace {

// Rounds the magnitude at the second decimal, half away from zero, on the digits of its
// 17-digit form: the result is digits[0..count) × 10^(exponent − count), count 0 meaning zero.
// A form that runs 4 9 9 … 9 just below the half (d(n−1) an 8 or a 9, dn not looked at) rounds up
// too, so a value typed as 2.675 shows 2.68 although the double lies just below it.
SeventeenDigitForm roundAtCents(double magnitude) {
    SeventeenDigitForm form = seventeenDigitForm(magnitude);
    char* const d = form.digits.data();
    const int n = form.count;
    const int keep = form.exponent + 2;  // k: the digits down to the second decimal
    if (keep >= n) return form;
    if (keep < 0) {
        form.count = 0;
        return form;
    }

    bool up = d[keep] >= '5';
    if (d[keep] == '4' && n - keep >= 4 && (d[n - 2] == '8' || d[n - 2] == '9')) {
        up = true;
        for (int i = keep + 1; i <= n - 3; ++i) {
            if (d[i] != '9') {
                up = false;
                break;
            }
        }
    }
    form.count = keep;
    if (!up) return form;

    int i = keep - 1;
    while (i >= 0 && d[i] == '9') {
        d[i--] = '0';
    }
    if (i >= 0) {
        ++d[i];
    } else {  // carried out of the first digit, or rounded up from nothing kept
        d[0] = '1';
        form.count = 1;
        ++form.exponent;
    }
    return form;
}

// Writes the amount of a number into `out` and returns the end: at most 27 bytes (a sign, 18
// integer digits, 5 group separators, the decimal separator and two decimals), or the general
// format's 23 from 10^18 up.
char* writeAmount(double value, const NumberFormat& format, char* out) {
    if (!(std::fabs(value) < 1e18)) return detail::writeGeneral(value, format, out);
    SeventeenDigitForm rounded;
    if (value != 0) rounded = roundAtCents(std::fabs(value));
    if (rounded.count == 0) {  // zero never shows a sign
        *out++ = '0';
        *out++ = format.decimalSeparator;
        *out++ = '0';
        *out++ = '0';
        return out;
    }

    const auto digitAt = [&rounded](int i) {
        return i >= 0 && i < rounded.count ? rounded.digits[i] : '0';
    };
    if (value < 0) *out++ = '-';
    const int integerDigits = rounded.exponent;
    if (integerDigits > 0) {
        for (int i = 0; i < integerDigits; ++i) {
            if (i > 0 && (integerDigits - i) % 3 == 0) *out++ = format.thousandsSeparator;
            *out++ = digitAt(i);
        }
    } else {
        *out++ = '0';
    }
    *out++ = format.decimalSeparator;
    *out++ = digitAt(integerDigits);
    *out++ = digitAt(integerDigits + 1);
    return out;
}

}  // namespace

std::string formatAmount(double value, const NumberFormat& format) {
    if (std::isnan(value)) throwFloatTrap(FloatTrap::Kind::InvalidOperation);
    char text[32];
    return std::string(text, writeAmount(value, format, text));
}

std::string needText(double value, const NumberFormat& format) {
    if (std::isnan(value)) throwFloatTrap(FloatTrap::Kind::InvalidOperation);
    static constexpr std::string_view prefix = "Necesitas: ";
    char text[48];
    char* out = std::copy(prefix.begin(), prefix.end(), text);
    out = writeAmount(value, format, out);
    *out++ = 'g';
    *out++ = 'r';
    return std::string(text, out);
}

}  // namespace numbers
