// The amount format, the general format and the need text on arbitrary doubles. Input: 8 bytes
// of a double, then one byte for each separator (a punctuation character or a blank).
//  - Only a NaN makes the amount format and the need text fail, with the invalid-operation trap;
//    the general format never fails.
//  - Both formats equal the exact reference; the need text wraps the amount.
//  - The amount text is laid out as the pattern says and, read back, lies within 0.006 of the
//    value below 10^15; the general text has at most 15 significant digits and reads back within
//    a relative 1e-14.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "numbers/numbers.h"
#include "reference.h"

namespace {

constexpr char separators[] = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads back an amount text below 10^18, [-]ddd<TS>ddd…<DS>dd, checking the layout on the way.
long double readAmount(const std::string& text, const numbers::NumberFormat& format) {
    const bool negative = text[0] == '-';
    const std::size_t begin = negative ? 1 : 0;
    FUZZ_CHECK(text.size() >= begin + 4);
    const std::size_t point = text.size() - 3;
    FUZZ_CHECK(text[point] == format.decimalSeparator);
    FUZZ_CHECK(isDigit(text[point + 1]) && isDigit(text[point + 2]));

    // One to three digits, then groups of a separator and three digits.
    const std::size_t integerLength = point - begin;
    FUZZ_CHECK(integerLength % 4 != 0);
    std::string digits;
    for (std::size_t i = 0; i < integerLength; ++i) {
        const char c = text[begin + i];
        if ((integerLength - i) % 4 == 0) {
            FUZZ_CHECK(c == format.thousandsSeparator);
        } else {
            FUZZ_CHECK(isDigit(c));
            digits += c;
        }
    }
    FUZZ_CHECK(digits.size() == 1 || digits[0] != '0');
    digits += '.';
    digits += text.substr(point + 1);
    const long double magnitude = std::strtold(digits.c_str(), nullptr);
    FUZZ_CHECK(!negative || magnitude != 0);  // zero shows no sign
    return negative ? -magnitude : magnitude;
}

// Reads back a finite general text and counts its significant digits. A long double holds the
// text even where it rounds past the largest double (1.79769313486232E308).
long double readGeneral(const std::string& text, char ds, int& significantDigits) {
    std::string plain;
    significantDigits = 0;
    bool leading = true;
    bool exponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'E') exponent = true;
        if (!exponent && isDigit(c)) {
            if (c != '0') leading = false;
            if (!leading) ++significantDigits;
        }
        plain += !exponent && c == ds && i > 0 && isDigit(text[i - 1]) ? '.' : c;
    }
    char* end = nullptr;
    const long double value = std::strtold(plain.c_str(), &end);
    FUZZ_CHECK(*end == '\0');
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    double v;
    std::memcpy(&v, data, sizeof v);
    const numbers::NumberFormat format{separators[data[8] % (sizeof separators - 1)],
                                       separators[data[9] % (sizeof separators - 1)]};
    const char ds = format.decimalSeparator;

    const std::string general = numbers::formatGeneral(v, format);
    FUZZ_CHECK(general == reference::generalFormat(v, ds));

    if (std::isnan(v)) {
        FUZZ_CHECK(general == "Nan");
        for (int i = 0; i < 2; ++i) {
            try {
                (void)(i == 0 ? numbers::formatAmount(v, format) : numbers::needText(v, format));
                FUZZ_CHECK(!"a NaN gave text");
            } catch (const numbers::FloatTrap& trap) {
                FUZZ_CHECK(trap.kind() == numbers::FloatTrap::Kind::InvalidOperation);
            }
        }
        return 0;
    }

    const std::string amount = numbers::formatAmount(v, format);
    FUZZ_CHECK(amount == reference::amountFormat(v, ds, format.thousandsSeparator));
    FUZZ_CHECK(numbers::needText(v, format) == "Necesitas: " + amount + "gr");

    if (std::fabs(v) < 1e15) {
        FUZZ_CHECK(std::fabs(readAmount(amount, format) - static_cast<long double>(v)) <= 0.006L);
    }
    if (std::isinf(v)) {
        FUZZ_CHECK(general == (v > 0 ? "+Inf" : "-Inf"));
    } else {
        int digits = 0;
        const long double back = readGeneral(general, ds, digits);
        FUZZ_CHECK(digits <= 15);
        FUZZ_CHECK(std::fabs(back - v) <= 1e-14L * std::fabs(v));
    }
    return 0;
}
