#include "numbers/entry.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "numbers/decimal_to_double.h"
#include "numbers/errors.h"

// How this file is laid out. The rule itself (entry.h) is read by one plain path: trim, check
// the separators, copy with the decimal separator turned into ".", and readFullSyntax(), which
// walks the syntax element by element and hands the digits to decimalToDouble()
// (numbers/decimal_to_double.h, which reads as std::from_chars does). Typed amounts are
// short and ordinary, and the window reads every box of a section at each event, so three fast
// paths sit beside the plain one, each saying what it buys; each gives the same value or the
// same rejection as the plain path (the tests and the fuzz target compare both with a reference):
//  - readPlainNumber(): up to 17 characters of digits, one point and a short exponent, read as
//    an exact integer and one multiplication or division by an exact power of ten;
//  - no copy when neither separator can be read as part of a plain number;
//  - copyWithPoint() checks and copies eight bytes at a time instead of one.
namespace numbers {

namespace {

constexpr std::size_t maxLength = 255;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// "Inf" or "Nan" in any letter case; OR-ing 0x20 lowers a letter and maps no other byte onto one.
bool isWord(const char* p, const char* word) {
    return (p[0] | 0x20) == word[0] && (p[1] | 0x20) == word[1] && (p[2] | 0x20) == word[2];
}

// Whether c can be part of a text that the number syntax accepts: digits, signs, the point,
// the exponent letter and the letters of "Inf" and "Nan", in either case.
inline bool canBeInNumber(char c) {
    const unsigned letter = (static_cast<unsigned char>(c) | 0x20u) - 'a';
    if (letter < 26) return (0x2131u >> letter) & 1;  // a, e, f, i and n
    return isDigit(c) || c == '+' || c == '-' || c == '.';
}

bool contains(const char* first, const char* last, char c) {
    return first != last &&
           std::memchr(first, c, static_cast<std::size_t>(last - first)) != nullptr;
}

// Eight bytes at a time: 0x80 in each byte of x that is zero, 0 in the others (exact, with none
// of the false positives of the shorter trick).
constexpr std::uint64_t zeroBytes(std::uint64_t x) {
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fu;
    return ~(((x & low7) + low7) | x | low7);
}

constexpr std::uint64_t everyByte(char c) {
    return 0x0101010101010101u * static_cast<unsigned char>(c);
}

// The `count` (1 to 8) bytes at p as the low bytes of a word (little-endian), the rest zero,
// from loads that may overlap but never reach past p + count.
std::uint64_t loadWord(const char* p, std::size_t count) {
    const auto load = [p]<typename T>(std::size_t at, T) {
        T part;
        std::memcpy(&part, p + at, sizeof part);
        return static_cast<std::uint64_t>(part);
    };
    if (count == 8) return load(0, std::uint64_t{});
    if (count >= 4) {
        return load(0, std::uint32_t{}) | load(count - 4, std::uint32_t{}) << 8 * (count - 4);
    }
    if (count >= 2) {
        return load(0, std::uint16_t{}) | load(count - 2, std::uint16_t{}) << 8 * (count - 2);
    }
    return load(0, std::uint8_t{});
}

// Steps 1 to 3 on a trimmed text that has another decimal separator than ".": copies it to
// `copy` (room for `length` rounded up to 8 bytes) with its first decimal separator turned into
// ".", unless a "." or (when `thousandsToCheck`) the thousands separator rejects it.
// Fast path: eight bytes at a time, where the plain way is a loop that tests each byte against
// ".", the thousands and the decimal separator in turn.
bool copyWithPoint(const char* text, std::size_t length, char ds, char ts, bool thousandsToCheck,
                   char* copy) {
    const std::uint64_t dots = everyByte('.');
    const std::uint64_t thousands = everyByte(ts);
    const std::uint64_t decimals = everyByte(ds);
    const std::uint64_t thousandsMask = thousandsToCheck ? ~std::uint64_t{0} : 0;
    std::size_t point = length;
    for (std::size_t at = 0; at < length; at += 8) {
        const std::size_t count = length - at < 8 ? length - at : 8;
        const std::uint64_t word = loadWord(text + at, count);
        std::memcpy(copy + at, &word, sizeof word);
        const std::uint64_t valid =
            count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * count) - 1;
        if (((zeroBytes(word ^ dots) | (zeroBytes(word ^ thousands) & thousandsMask)) & valid) !=
            0) {
            return false;
        }
        const std::uint64_t separators = zeroBytes(word ^ decimals) & valid;
        if (point == length && separators != 0) {
            point = at + static_cast<std::size_t>(std::countr_zero(separators)) / 8;
        }
    }
    if (point < length) copy[point] = '.';
    return true;
}

// The value decimalToDouble() declines to give: a decimal beyond the range of doubles, far above
// the largest or far below the smallest. The power of ten of its first significant digit tells
// which: infinity or zero, with the sign. `mantissa` holds digits and at most one "." and is not
// all zeros; `exponentDigits` are the exponent's digits without their sign.
double outOfRange(bool negative, std::string_view mantissa, bool exponentNegative,
                  std::string_view exponentDigits) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    const long power =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    long exponent = 0;  // saturates: against a few hundred digits only its sign and size count
    for (char c : exponentDigits) {
        if (exponent < 100000) exponent = exponent * 10 + (c - '0');
    }
    const long magnitude = power + (exponentNegative ? -exponent : exponent);
    const double value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// The plain path of steps 6 and 7 on the trimmed text [p, last), which has "." for its decimal
// separator: the whole syntax, element by element. Every text can go this way; the fast paths
// below leave it what they do not take (special words, empty mantissas, exponent signs without
// digits, values beyond the range, rejections).
[[gnu::noinline]] double readFullSyntax(std::string_view typed, const char* p,
                                        const char* const last) {
    if (p == last) throwEntryError(typed);
    const bool negative = *p == '-';
    const char* const number = *p == '+' ? p + 1 : p;  // decimalToDouble takes no "+"
    if (*p == '+' || *p == '-') ++p;
    if (p == last) throwEntryError(typed);

    if (last - p == 3) {
        if (isWord(p, "inf")) {
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        if (isWord(p, "nan")) {
            return std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
        }
    }

    const char* const mantissa = p;
    while (p != last && isDigit(*p)) {
        ++p;
    }
    bool anyDigit = p != mantissa;
    if (p != last && *p == '.') {
        ++p;
        const char* const fraction = p;
        while (p != last && isDigit(*p)) {
            ++p;
        }
        anyDigit = anyDigit || p != fraction;
    }
    const char* const mantissaEnd = p;

    const char* exponentDigits = last;
    bool exponentNegative = false;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p == last) throwEntryError(typed);  // an "e" that ends the text
        if (*p == '+' || *p == '-') {
            exponentNegative = *p == '-';
            ++p;
        }
        exponentDigits = p;
        while (p != last && isDigit(*p)) {
            ++p;
        }
    }
    if (p != last) throwEntryError(typed);

    if (!anyDigit) return negative ? -0.0 : 0.0;  // ".", "e5", "-,": an empty mantissa is zero

    // A sign without exponent digits ("1e+") stands for exponent 0: the mantissa alone counts.
    const bool hasExponent = exponentDigits != last;
    double value = 0;
    const auto result = decimalToDouble(number, hasExponent ? last : mantissaEnd, value);
    if (result.ec == std::errc::result_out_of_range) {
        return outOfRange(
            negative, std::string_view(mantissa, mantissaEnd - mantissa), exponentNegative,
            std::string_view(exponentDigits, hasExponent ? last - exponentDigits : 0));
    }
    return value;
}

// Reads a run of digits into `integer` (which wraps around past 19 digits, and then goes unused).
inline const char* readDigits(const char* p, const char* const last, std::uint64_t& integer) {
    while (p != last && isDigit(*p)) {
        integer = integer * 10 + static_cast<unsigned>(*p++ - '0');
    }
    return p;
}

// Fast path for a plain number: an optional sign, digits, optionally `point` and digits, and
// optionally "e" or "E", an optional sign and one to four digits. It buys a cheaper read than
// decimalToDouble() for a typed amount such as "250" or "12,5" (bench_numbers compares them).
// With at most 19 digits making an integer of at most 2^53 and a power of ten up to 10^22 to
// multiply or divide it by, both are exact doubles, and one multiplication or division rounds the
// value correctly (to nearest, ties to even). Most typed amounts are such; false for anything else.
[[gnu::always_inline]] inline bool readPlainNumber(const char* p, const char* const last,
                                                   char point, double& value) {
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Longer texts hardly ever qualify: better leave them to decimalToDouble than read twice.
    if (p == last || last - p > 17) return false;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    std::uint64_t integer = 0;
    const char* const digits = p;
    p = readDigits(p, last, integer);
    std::ptrdiff_t digitCount = p - digits;
    std::ptrdiff_t decimals = 0;
    if (p != last && *p == point) {
        const char* const fraction = ++p;
        p = readDigits(p, last, integer);
        decimals = p - fraction;
        digitCount += decimals;
    }
    std::ptrdiff_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool exponentNegative = p != last && *p == '-';
        if (p != last && (*p == '+' || *p == '-')) ++p;
        const char* const exponentDigits = p;
        while (p != last && isDigit(*p) && p - exponentDigits < 4) {
            exponent = exponent * 10 + (*p++ - '0');
        }
        if (p == exponentDigits) return false;  // "1e" and "1e+" are left to the full reading
        if (exponentNegative) exponent = -exponent;
    }
    const std::ptrdiff_t scale = exponent - decimals;
    if (p != last || digitCount == 0 || digitCount > 19 || integer > (std::uint64_t{1} << 53) ||
        scale < -22 || scale > 22) {
        return false;
    }
    value = static_cast<double>(integer);
    value = scale < 0 ? value / powersOfTen[-scale] : value * powersOfTen[scale];
    if (negative) value = -value;
    return true;
}

// Whether a plain number can hold c (a digit, a sign or an exponent letter), apart from its point.
inline bool isPlainCharacter(char c) {
    return isDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// Steps 6 and 7 past the plain decimals: a number that decimalToDouble (exact too)
// reads whole, without the element-by-element walk of readFullSyntax() (which it would end in).
// Texts starting with a letter, and whatever decimalToDouble does not read whole, are left to
// readFullSyntax: decimalToDouble would take "infinity" and "nan(…)", which the syntax does not.
[[gnu::always_inline]] inline double readOtherNumber(std::string_view typed, const char* p,
                                                     const char* const last) {
    if (p == last) throwEntryError(typed);
    const char* const number = *p == '+' ? p + 1 : p;  // decimalToDouble takes no "+"
    const char* const first = (*p == '+' || *p == '-') ? p + 1 : p;
    if (first != last && (isDigit(*first) || *first == '.')) {
        double value = 0;
        const auto result = decimalToDouble(number, last, value);
        if (result.ec == std::errc{} && result.ptr == last) return value;
    }
    return readFullSyntax(typed, p, last);
}

}  // namespace

double parseDecimal(std::string_view text, const NumberFormat& format) {
    const char ds = format.decimalSeparator;
    const char ts = format.thousandsSeparator;
    const char* const data = text.data();
    const char* const dataEnd = data + text.size();
    // Step 1: a thousands separator rejects the text, unless it is also the decimal separator.
    const bool thousandsRejects = ts != ds;
    const bool dotRejects = ds != '.';  // step 2

    if (!isTrimmed(ds)) [[likely]] {
        // The decimal separator is not a blank or a control character, so replacing it does not
        // move the trimming: trim first, then look only at what is left. Steps 1 and 2 need
        // checking there only for characters the syntax would otherwise take; any other
        // character fails the syntax, with the same error.
        const char* first = data;
        const char* end = dataEnd;
        while (first != end && isTrimmed(*first)) {
            ++first;
        }
        while (end != first && isTrimmed(end[-1])) {
            --end;
        }
        if (thousandsRejects && isTrimmed(ts) &&
            (contains(data, first, ts) || contains(end, dataEnd, ts))) {
            throwEntryError(text);  // a blank thousands separator around the number
        }
        const auto length = static_cast<std::size_t>(end - first);
        if (length > maxLength) throwEntryError(text);
        // A thousands separator the syntax could not take fails the syntax anyway: only one it
        // could take needs looking for.
        const bool thousandsToCheck = thousandsRejects && canBeInNumber(ts);
        if (!dotRejects) {
            if (thousandsToCheck && contains(first, end, ts)) throwEntryError(text);
            double value = 0;
            if (readPlainNumber(first, end, '.', value)) return value;
            return readOtherNumber(text, first, end);
        }

        // Fast path: a plain number needs no copy, as long as neither separator can be read as
        // part of it: reading it then also shows that neither "." nor the thousands separator is
        // in it. The plain path is the copy below.
        double value = 0;
        if (!isPlainCharacter(ds) && (!thousandsRejects || !isPlainCharacter(ts)) &&
            readPlainNumber(first, end, ds, value)) {
            return value;
        }

        // Step 3 on a copy.
        char buffer[maxLength + 8];
        if (!copyWithPoint(first, length, ds, ts, thousandsToCheck, buffer)) throwEntryError(text);
        if ((isPlainCharacter(ds) || (thousandsRejects && isPlainCharacter(ts))) &&
            readPlainNumber(buffer, buffer + length, '.', value)) {
            return value;  // not tried above
        }
        return readOtherNumber(text, buffer, buffer + length);
    }

    // A blank or a control character for decimal separator: its first occurrence becomes the
    // point before the trimming, which then stops there.
    if ((thousandsRejects && contains(data, dataEnd, ts)) ||
        (dotRejects && contains(data, dataEnd, '.'))) {
        throwEntryError(text);
    }
    const char* const point =
        static_cast<const char*>(std::memchr(data, ds, static_cast<std::size_t>(dataEnd - data)));
    const char* first = data;
    const char* end = dataEnd;
    while (first != end && first != point && isTrimmed(*first)) {
        ++first;
    }
    while (end != first && end - 1 != point && isTrimmed(end[-1])) {
        --end;
    }
    const auto length = static_cast<std::size_t>(end - first);
    if (length > maxLength) throwEntryError(text);
    char buffer[maxLength];
    std::memcpy(buffer, first, length);
    if (point != nullptr && point >= first && point < end) buffer[point - first] = '.';
    return readFullSyntax(text, buffer, buffer + length);
}

}  // namespace numbers
