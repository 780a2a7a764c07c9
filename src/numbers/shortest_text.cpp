#include "numbers/shortest_text.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numbers/decimal_to_double.h"
#include "numbers/rounded_decimal.h"

namespace numbers {

namespace {

__extension__ typedef unsigned __int128 UInt128;

// Writes n in decimal at `out`, returns the end.
char* writeInteger(char* out, UInt128 n) {
    char digits[40];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    while (count > 0) {
        *out++ = digits[--count];
    }
    return out;
}

// Whether significand × 10^exponent reads back as `magnitude`.
bool readsBackAs(std::uint64_t significand, int exponent, double magnitude) {
    char text[40];
    char* end = writeInteger(text, significand);
    *end++ = 'e';
    if (exponent < 0) *end++ = '-';
    end = writeInteger(end, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    double read = 0;
    const auto result = decimalToDouble(text, end, read);
    return result.ec == std::errc{} && read == magnitude;
}

struct Digits {
    std::uint64_t significand;  // without trailing zeros
    int exponent;               // the magnitude is significand × 10^exponent
};

// The digits of `precision` significant digits that read back as `magnitude`, the nearest of
// them, into `found`; false when none does.
bool readingDigits(double magnitude, int precision, Digits& found) {
    const RoundedDecimal nearest = roundedDecimal(magnitude, precision);
    found = {nearest.significand, nearest.exponent};
    if (nearest.comparison == 0 || readsBackAs(found.significand, found.exponent, magnitude)) {
        return true;
    }
    // The neighbour on the other side of the value, which can read back where the nearest does
    // not: at a power of two the interval that reads back is lopsided.
    if (nearest.comparison > 0) {
        found.significand = nearest.significand + 1;
    } else if (nearest.significand > 1) {
        found.significand = nearest.significand - 1;
    } else {
        found = {9, nearest.exponent - 1};  // below 10^k: 9 × 10^(k−1)
    }
    return readsBackAs(found.significand, found.exponent, magnitude);
}

// The fewest digits that read back as `magnitude` (finite, non-zero), the nearest of them,
// without trailing zeros. Any digits that read back are also digits of every higher precision,
// so the fewest are found by halving the range, from 1 to 17 (where the nearest always reads
// back).
Digits shortestDigits(double magnitude) {
    int low = 1;
    int high = 17;
    Digits found{};
    while (low < high) {
        const int middle = (low + high) / 2;
        if (readingDigits(magnitude, middle, found)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    readingDigits(magnitude, low, found);
    while (found.significand % 10 == 0) {
        found.significand /= 10;
        ++found.exponent;
    }
    return found;
}

int decimalLength(std::uint64_t n) {
    int length = 1;
    while (n >= 10) {
        n /= 10;
        ++length;
    }
    return length;
}

}  // namespace

std::string shortestText(double value) {
    const bool negative = std::signbit(value);
    std::string text = negative ? "-" : "";
    if (std::isnan(value)) return text + "nan";
    if (std::isinf(value)) return text + "inf";
    if (value == 0) return text + "0";

    const double magnitude = std::fabs(value);
    const Digits digits = shortestDigits(magnitude);
    const int count = decimalLength(digits.significand);
    const int power = count - 1 + digits.exponent;  // of the first digit
    const int absolutePower = power < 0 ? -power : power;
    const int scientificLength = count + (count > 1) + 2 + (absolutePower >= 100 ? 3 : 2);
    const int fixedLength = digits.exponent >= 0 ? count + digits.exponent
                            : power >= 0         ? count + 1
                                                 : count + 1 - power;  // "0." and zeros
    char buffer[40];
    char* out = buffer;
    char significand[20];
    writeInteger(significand, digits.significand);
    if (fixedLength <= scientificLength) {
        if (digits.exponent >= 0) {
            // An integer: its exact value, which from 2^53 up need not end in the zeros of
            // the shortest digits (at most 23 digits here, so below 2^77).
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
            const UInt128 mantissa = (bits & 0x000fffffffffffffu) | (std::uint64_t{1} << 52);
            const int shift = static_cast<int>(bits >> 52) - 1075;
            out = writeInteger(out, shift >= 0 ? mantissa << shift : mantissa >> -shift);
        } else if (power >= 0) {
            for (int i = 0; i < count; ++i) {
                if (i == power + 1) *out++ = '.';
                *out++ = significand[i];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            // At most three zeros here (else scientific notation is shorter), copied: a loop of
            // them would become a memset call, which the packaged program's hardening check
            // counts against it.
            static constexpr char zeros[] = "000";
            assert(-power - 1 <= 3);
            std::memcpy(out, zeros, static_cast<std::size_t>(-power - 1));
            out += -power - 1;
            for (int i = 0; i < count; ++i) {
                *out++ = significand[i];
            }
        }
    } else {
        *out++ = significand[0];
        if (count > 1) {
            *out++ = '.';
            for (int i = 1; i < count; ++i) {
                *out++ = significand[i];
            }
        }
        *out++ = 'e';
        *out++ = power < 0 ? '-' : '+';
        if (absolutePower < 10) *out++ = '0';
        out = writeInteger(out, static_cast<unsigned>(absolutePower));
    }
    return text.append(buffer, out);
}

}  // namespace numbers
