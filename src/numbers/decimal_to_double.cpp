#include "numbers/decimal_to_double.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

#include "numbers/big_integer.h"

namespace numbers {

namespace {

using detail::BigInteger;
using detail::UInt128;

// Significant digits read exactly; any non-zero digit after them stands as one more digit 1.
// The point halfway between two doubles has at most 767 significant digits, so what lies
// beyond cannot move a decimal across one.
constexpr long maxDigits = 800;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word` (lower case) in any letter case.
bool startsWith(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word) return false;
    }
    return true;
}

// 5^0 to 5^27, all that fit in 64 bits: 224 bytes, where a loop would cost a multiplication
// per power on every reading of a long decimal.
constexpr auto powersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5;
    }
    return powers;
}();

int bitLength(UInt128 n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
}

// The double nearest to (q + δ) × 2^binaryExponent, ties to even, where δ is 0 when `sticky` is
// false and strictly between 0 and 1 when it is true (q then has at least 55 bits, so that δ
// only breaks ties). Infinity above the largest double, zero below half the smallest.
double roundToDouble(UInt128 q, long binaryExponent, bool sticky) {
    assert(q != 0 && (!sticky || bitLength(q) >= 55));
    const long leading = bitLength(q) - 1 + binaryExponent;  // the power of two of the top bit
    if (leading > 1023) return std::numeric_limits<double>::infinity();
    const long lowest = leading - 52 < -1074 ? -1074 : leading - 52;  // of the last bit kept
    const long shift = lowest - binaryExponent;
    std::uint64_t mantissa = 0;
    if (shift <= 0) {
        mantissa = static_cast<std::uint64_t>(q) << -shift;  // exact: at most 53 bits
    } else if (shift <= 128) {
        mantissa = shift < 128 ? static_cast<std::uint64_t>(q >> shift) : 0;
        const bool half = (q >> (shift - 1) & 1) != 0;
        const bool belowHalf = sticky || (q & ((UInt128{1} << (shift - 1)) - 1)) != 0;
        if (half && (belowHalf || (mantissa & 1) != 0)) ++mantissa;
    }
    constexpr std::uint64_t hidden = std::uint64_t{1} << 52;
    std::uint64_t exponentAndMantissa = mantissa;  // a subnormal (lowest is −1074), or zero
    if (mantissa >= hidden) {
        // The mantissa with its leading bit may have carried to 2^53: adding its bits to the
        // exponent field takes that carry along (and makes 2^52 the smallest normal).
        const long biased = lowest + 1075;
        exponentAndMantissa = (static_cast<std::uint64_t>(biased) << 52) + (mantissa - hidden);
        if ((exponentAndMantissa >> 52) >= 2047) return std::numeric_limits<double>::infinity();
    }
    return std::bit_cast<double>(exponentAndMantissa);
}

// digits × 10^exponent exactly rounded, for |exponent| ≤ 27 (5^27 < 2^63) and digits ≠ 0.
double fromSmallDecimal(std::uint64_t digits, int exponent) {
    if (digits <= std::uint64_t{1} << 53 && exponent >= -22 && exponent <= 22) {
        // Both exact doubles, so one operation rounds correctly.
        static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const auto d = static_cast<double>(digits);
        return exponent < 0 ? d / powersOfTen[-exponent] : d * powersOfTen[exponent];
    }
    if (exponent >= 0) {  // digits × 5^e × 2^e: fits in 127 bits
        return roundToDouble(UInt128{digits} * powersOfFive[exponent], exponent, false);
    }
    // (digits × 2^shift / 5^−e) × 2^(e − shift), the quotient of at least 64 bits.
    const std::uint64_t divisor = powersOfFive[-exponent];
    const int shift = 127 - (64 - std::countl_zero(digits));
    const UInt128 dividend = UInt128{digits} << shift;
    const UInt128 quotient = dividend / divisor;  // one division: the remainder by multiplying
    return roundToDouble(quotient, exponent - shift, quotient * divisor != dividend);
}

// The significant digits of a mantissa: from `first` to `last` non-zero digit, the text's point
// skipped.
struct Significand {
    const char* first = nullptr;
    const char* last = nullptr;  // the last non-zero digit itself
    long count = 0;              // digits from first to last
};

// digits × 10^exponent exactly rounded, in big integers: any count of digits, exponents as far
// as they can go without leaving the range (checked before: the value lies from 10^−324 to
// 10^309, so the powers stay below 5^1125, which BigInteger holds with room for the quotient).
double fromLongDecimal(const Significand& digits, long exponent) {
    BigInteger n;
    long kept = 0;
    std::uint32_t chunk = 0;
    std::uint32_t chunkUnit = 1;
    bool restNonZero = false;
    for (const char* p = digits.first;; ++p) {
        if (*p != '.') {
            if (kept < maxDigits) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(*p - '0');
                chunkUnit *= 10;
                ++kept;
                if (chunkUnit == 1000000000) {
                    n.multiply(chunkUnit);
                    n.add(chunk);
                    chunk = 0;
                    chunkUnit = 1;
                }
            } else {
                restNonZero |= *p != '0';
            }
        }
        if (p == digits.last) break;
    }
    n.multiply(chunkUnit);
    n.add(chunk);
    exponent += digits.count - kept;
    if (restNonZero) {
        n.multiply(10);
        n.add(1);
        --exponent;
    }

    if (exponent >= 0) {  // n × 5^e × 2^e, an integer below 2^1027: its top 64 bits
        n.multiplyByPowerOfFive(static_cast<int>(exponent));
        n.shiftLeft(static_cast<int>(exponent));
        const int dropped = n.bitLength() > 64 ? n.bitLength() - 64 : 0;
        const bool sticky = !n.lowBitsAreZero(dropped);
        n.shiftRight(dropped);
        return roundToDouble(n.low64(), dropped, sticky);
    }

    // n / 5^−e × 2^e: a quotient of 65 or 66 bits, bit by bit, from both sides shifted so that
    // the dividend has 65 bits more than the divisor.
    BigInteger divisor(1);
    divisor.multiplyByPowerOfFive(static_cast<int>(-exponent));
    const int shift = divisor.bitLength() - n.bitLength() + 65;
    if (shift >= 0) {
        n.shiftLeft(shift);
    } else {
        divisor.shiftLeft(-shift);
    }
    constexpr int quotientBits = 66;
    const UInt128 lowBits = n.low128() & ((UInt128{1} << quotientBits) - 1);
    n.shiftRight(quotientBits);  // now below the divisor: the remainder before any bit
    UInt128 quotient = 0;
    for (int i = quotientBits - 1; i >= 0; --i) {
        n.shiftLeft(1);
        if ((lowBits >> i & 1) != 0) n.add(1);
        quotient <<= 1;
        if (compare(n, divisor) >= 0) {
            n.subtract(divisor);
            quotient |= 1;
        }
    }
    return roundToDouble(quotient, exponent - shift, !n.isZero());
}

// "inf", "infinity", "nan" or "nan(" letters, digits and "_" ")", at p; nullptr when none.
const char* readWord(const char* p, const char* last, bool negative, double& value) {
    if (startsWith(p, last, "inf")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return startsWith(p + 3, last, "inity") ? p + 8 : p + 3;
    }
    if (!startsWith(p, last, "nan")) return nullptr;
    value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    p += 3;
    if (p == last || *p != '(') return p;
    for (const char* q = p + 1; q != last; ++q) {
        if (*q == ')') return q + 1;
        if (!isDigit(*q) && *q != '_' && static_cast<unsigned>((*q | 0x20) - 'a') >= 26) break;
    }
    return p;
}

}  // namespace

std::from_chars_result decimalToDouble(const char* first, const char* last,
                                       double& value) noexcept {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (p != last && !isDigit(*p) && *p != '.') {
        double word = 0;
        const char* const end = readWord(p, last, negative, word);
        if (end == nullptr) return {first, std::errc::invalid_argument};
        value = word;
        return {end, std::errc{}};
    }

    // The mantissa: a run of integer digits, then optionally "." and a run of fraction digits.
    std::uint64_t all = 0;  // every digit of the mantissa, wrapping around past 19
    const char* const integerStart = p;
    while (p != last && isDigit(*p)) {
        all = all * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    const char* const integerEnd = p;
    const char* fractionStart = p;
    if (p != last && *p == '.') {
        fractionStart = ++p;
        while (p != last && isDigit(*p)) {
            all = all * 10 + static_cast<std::uint64_t>(*p++ - '0');
        }
    }
    const char* const fractionEnd = p;
    const long integerDigits = integerEnd - integerStart;
    if (integerDigits == 0 && fractionEnd == fractionStart) {
        return {first, std::errc::invalid_argument};  // no digit: "-", ".", "e5"
    }

    // An exponent counts only with its digits; without them, reading stops before the "e".
    long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool exponentNegative = q != last && *q == '-';
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            for (; q != last && isDigit(*q); ++q) {
                if (exponent < 100000000) exponent = exponent * 10 + (*q - '0');  // saturates
            }
            if (exponentNegative) exponent = -exponent;
            p = q;
        }
    }

    // The significant digits, from the first non-zero one to the last, and their positions
    // among the mantissa's digits. Each run is walked on its own: no test for the point in
    // the loops that every digit goes through.
    Significand digits;
    const char* q = integerStart;
    while (q != integerEnd && *q == '0') {
        ++q;
    }
    long firstIndex = q - integerStart;
    if (q == integerEnd) {
        for (q = fractionStart; q != fractionEnd && *q == '0'; ++q) {
        }
        if (q == fractionEnd) {  // zeros only
            value = negative ? -0.0 : 0.0;
            return {p, std::errc{}};
        }
        firstIndex = integerDigits + (q - fractionStart);
    }
    digits.first = q;

    // Fast path: up to 19 digits from the first significant one to the mantissa's end, which
    // `all` then holds exactly, and a power of ten small enough for exact integers.
    const long fractionDigits = fractionEnd - fractionStart;
    const long shortExponent = exponent - fractionDigits;
    if (integerDigits + fractionDigits - firstIndex <= 19 && shortExponent >= -27 &&
        shortExponent <= 27) {
        value = fromSmallDecimal(all, static_cast<int>(shortExponent));
        if (negative) value = -value;
        return {p, std::errc{}};
    }

    q = fractionEnd;
    while (q != fractionStart && q[-1] == '0') {
        --q;
    }
    long lastIndex = integerDigits + (q - 1 - fractionStart);
    if (q == fractionStart) {  // the last non-zero digit is in the integer run
        for (q = integerEnd; q[-1] == '0'; --q) {
        }
        lastIndex = q - 1 - integerStart;
    }
    digits.last = q - 1;
    digits.count = lastIndex - firstIndex + 1;
    exponent += integerDigits - (lastIndex + 1);  // the value is digits × 10^exponent

    std::uint64_t leading = 0;  // the first 19 significant digits
    const long leadingCount = digits.count < 19 ? digits.count : 19;
    q = digits.first;
    for (long i = 0; i < leadingCount; ++q) {
        if (*q == '.') continue;
        leading = leading * 10 + static_cast<std::uint64_t>(*q - '0');
        ++i;
    }

    // Beyond the range whatever the digits: below 10^−324 (half the smallest double is 2.47 ×
    // 10^−324) or from 10^309 up.
    if (digits.count + exponent <= -324 || digits.count - 1 + exponent >= 309) {
        return {p, std::errc::result_out_of_range};
    }

    double read;
    if (digits.count <= 19) {
        read = exponent >= -27 && exponent <= 27
                   ? fromSmallDecimal(leading, static_cast<int>(exponent))
                   : fromLongDecimal(digits, exponent);
    } else {
        // The value lies strictly between the first 19 digits and the next 19-digit number up
        // (with the same exponent): where both round to the same double, so does it.
        const long leadingExponent = exponent + digits.count - 19;
        if (leadingExponent >= -27 && leadingExponent <= 27 &&
            fromSmallDecimal(leading, static_cast<int>(leadingExponent)) ==
                fromSmallDecimal(leading + 1, static_cast<int>(leadingExponent))) {
            read = fromSmallDecimal(leading, static_cast<int>(leadingExponent));
        } else {
            read = fromLongDecimal(digits, exponent);
        }
    }
    if (std::isinf(read) || read == 0) return {p, std::errc::result_out_of_range};
    value = negative ? -read : read;
    return {p, std::errc{}};
}

}  // namespace numbers
