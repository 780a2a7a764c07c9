#include "numbers/general_format.h"

#include <cmath>
#include <string_view>

#include "numbers/seventeen_digit_form.h"

namespace numbers {

namespace {

char* write(char* out, std::string_view text) {
    for (char c : text) {
        *out++ = c;
    }
    return out;
}

}  // namespace

std::string formatGeneral(double value, const NumberFormat& format) {
    char text[32];
    return std::string(text, detail::writeGeneral(value, format, text));
}

char* detail::writeGeneral(double value, const NumberFormat& format, char* out) {
    if (std::isnan(value)) return write(out, "Nan");
    if (std::isinf(value)) return write(out, value > 0 ? "+Inf" : "-Inf");
    if (value == 0) return write(out, "0");

    // Fifteen significant digits, rounded half up on the sixteenth of the 17-digit form (the
    // correctly rounded digits agree with it on the first sixteen).
    const SeventeenDigitForm rounded = roundedSeventeenDigits(value);
    char digits[15];
    for (int i = 0; i < 15; ++i) {
        digits[i] = rounded.digits[i];
    }
    int count = 15;
    int power = rounded.exponent - 1;  // the power of ten of the first digit
    if (rounded.digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            count = 1;
            ++power;
        }
    }
    while (digits[count - 1] == '0') {
        --count;
    }

    // At most a sign, "0", the separator, four zeros and fifteen digits; or a sign, fifteen digits,
    // the separator, "E-" and three exponent digits: 23 bytes.
    if (value < 0) *out++ = '-';
    if (power >= -5 && power <= 14) {
        if (power >= 0) {
            for (int i = 0; i <= power; ++i) {
                *out++ = i < count ? digits[i] : '0';
            }
            if (count > power + 1) {
                *out++ = format.decimalSeparator;
                for (int i = power + 1; i < count; ++i) {
                    *out++ = digits[i];
                }
            }
        } else {
            *out++ = '0';
            *out++ = format.decimalSeparator;
            for (int i = 0; i < -power - 1; ++i) {
                *out++ = '0';
            }
            for (int i = 0; i < count; ++i) {
                *out++ = digits[i];
            }
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = format.decimalSeparator;
            for (int i = 1; i < count; ++i) {
                *out++ = digits[i];
            }
        }
        *out++ = 'E';
        if (power < 0) *out++ = '-';
        const int magnitude = power < 0 ? -power : power;
        if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
        if (magnitude >= 10) *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    }
    return out;
}

}  // namespace numbers
