#include "numbers/seventeen_digit_form.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace numbers {

namespace {

__extension__ typedef unsigned __int128 u128;  // both sides of an exact comparison

// Reads the exponent that std::to_chars writes after the 'e' of the scientific form.
int readExponent(const char* p, const char* end) noexcept {
    const bool negative = *p == '-';
    ++p;  // to_chars always writes the sign
    int exponent = 0;
    for (; p != end; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    return negative ? -exponent : exponent;
}

// How |v| compares with 0.d1…d17 × 10^p, the correctly rounded `digits` with p =
// `decimalExponent`: negative when |v| is smaller (the digits were rounded up), 0 when equal,
// positive when larger (rounded down).
int compareExact(double v, const std::array<char, 17>& digits, int decimalExponent) noexcept {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v) & 0x7fffffffffffffffu;
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & 0x000fffffffffffffu;
    // |v| = mantissa × 2^binaryExponent
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int binaryExponent = (biased == 0 ? 1 : biased) - 1075;
    const int scale = decimalExponent - 17;  // the digits as an integer D, times 10^scale

    // Exact in 128-bit integers for |v| from 0.001 up to 10^18, the whole range in which the
    // amount format rounds: m × 2^e against D × 10^scale with every factor moved to the side
    // where it is a multiplication.
    if (binaryExponent >= -64 && binaryExponent <= 10 && scale >= -19 && scale <= 2) {
        std::uint64_t decimal = 0;
        for (char d : digits) {
            decimal = decimal * 10 + static_cast<std::uint64_t>(d - '0');
        }
        u128 left = mantissa;
        u128 right = decimal;
        if (binaryExponent >= 0) {
            left <<= binaryExponent;
        } else {
            right <<= -binaryExponent;
        }
        for (int i = 0; i < -scale; ++i) {
            left *= 10;
        }
        for (int i = 0; i < scale; ++i) {
            right *= 10;
        }
        return left < right ? -1 : (left > right ? 1 : 0);
    }

    // Anywhere else: the exact expansion, which has at most 767 significant digits.
    char buffer[800];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                      std::chars_format::scientific, 770);
    assert(result.ec == std::errc{});
    const char* e = static_cast<const char*>(std::memchr(buffer, 'e', result.ptr - buffer));
    const int exactExponent = readExponent(e + 1, result.ptr) + 1;
    if (exactExponent != decimalExponent) return -1;  // the rounding carried out of the first digit
    if (buffer[0] != digits[0]) return -1;
    if (std::memcmp(buffer + 2, digits.data() + 1, 16) != 0) return -1;  // rounded up
    for (const char* p = buffer + 18; p != e; ++p) {
        if (*p != '0') return 1;  // rounded down
    }
    return 0;
}

}  // namespace

SeventeenDigitForm roundedSeventeenDigits(double v) noexcept {
    // "d.dddddddddddddddde±x…": correctly rounded, ties to even on the exact value.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                      std::chars_format::scientific, 16);
    assert(result.ec == std::errc{} && buffer[18] == 'e');
    SeventeenDigitForm rounded;
    rounded.digits[0] = buffer[0];
    std::memcpy(rounded.digits.data() + 1, buffer + 2, 16);
    rounded.count = 17;
    rounded.exponent = readExponent(buffer + 19, result.ptr) + 1;
    return rounded;
}

SeventeenDigitForm seventeenDigitForm(double v) noexcept {
    SeventeenDigitForm form = roundedSeventeenDigits(v);
    if (form.digits[16] != '0') return form;  // 17 digits whichever way they were rounded

    // A final 0 stays only when the rounding went down; the exact value, when it is this short,
    // keeps its zeros down to the units digit; zeros made by a carry go.
    const int comparison = compareExact(v, form.digits, form.exponent);
    if (comparison > 0) return form;
    int lastNonZero = 15;  // d1 is never 0
    while (form.digits[lastNonZero] == '0') {
        --lastNonZero;
    }
    form.count = lastNonZero + 1;
    if (comparison == 0 && form.count < form.exponent) {
        form.count = form.exponent < 17 ? form.exponent : 17;
    }
    return form;
}

}  // namespace numbers
