// The 17-digit form, the amount format, the general format and the need text: known examples
// as tables, then large seeded random sets checked against the exact reference.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "numbers/seventeen_digit_form.h"
#include "reference.h"

namespace {

using numbers::FloatTrap;
using numbers::NumberFormat;

constexpr NumberFormat commaFormat{',', '.'};  // DS "," TS "."
constexpr NumberFormat pointFormat{'.', ','};  // DS "." TS ","
constexpr double inf = std::numeric_limits<double>::infinity();

// Prints the value twice: 17 significant digits to read, and the hexadecimal form, which names the
// exact double, so a failing case can be pasted back into a table as a literal. Both fit easily in
// 80 characters.
std::string describe(double v) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g (%a)", v, v);
    return text;
}

// The digits are read by count and not up to a terminator, so whatever lies in the buffer past the
// count stays out of the comparison.
std::string formDigits(const numbers::SeventeenDigitForm& form) {
    return std::string(form.digits.data(), form.count);
}

// ---------------------------------------------------------------------------------------------
// Examples

struct FormCase {
    double value;
    // Significant digits without a point; the first one stands directly behind the implied "0.".
    const char* digits;
    // The value is 0.digits × 10^exponent. So 2.675 has exponent 1 (0.2674… × 10), 0.125 has 0,
    // and 0.015 has -1 (0.1499… × 10^-1).
    int exponent;
};

TEST(SeventeenDigitForm, Examples) {
    const FormCase cases[] = {
        {2.675, "26749999999999998", 1},
        {1.005, "10049999999999999", 1},
        {9.995, "99949999999999992", 1},
        {0.015, "14999999999999999", -1},
        {0.005, "50000000000000001", -2},
        {0.125, "125", 0},
        {999.995, "99999500000000000", 3},  // rounded down: the final zeros stay
        {123456789012345678.0, "12345678901234568", 18},
        {100, "100", 3},  // exact: zeros kept down to the units digit
        {1234.5, "12345", 4},
        {1e17, "10000000000000000", 18},
        {0x1.2b02ab5b08af6p+18, "3061866774312699", 6},   // a carry made the final 0: dropped
        {0x1.73ca8e0e3a5a2p+17, "19035710980920220", 6},  // rounded down onto a 0: kept
        {1234567890123456.25, "12345678901234562", 16},   // an exact half: to even, down
        {1234567890123456.75, "12345678901234568", 16},   // an exact half: to even, up
        {0x1.fffffffffffffp+1023, "17976931348623157", 309},
        {0x0.0000000000001p-1022, "49406564584124654", -323},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(describe(c.value));
        const auto form = numbers::seventeenDigitForm(c.value);
        EXPECT_EQ(formDigits(form), c.digits);
        EXPECT_EQ(form.exponent, c.exponent);
        // The form carries no sign: a negative value must give the digits of its magnitude.
        EXPECT_EQ(formDigits(numbers::seventeenDigitForm(-c.value)), c.digits);
        // The random tests further down trust the reference, so it is held to the same
        // hand-written rows here; an error shared by both implementations would still show against
        // the table.
        const auto expected = reference::seventeenDigitForm(c.value);  // the reference agrees
        EXPECT_EQ(expected.digits, c.digits);
        EXPECT_EQ(expected.exponent, c.exponent);
    }
}

// A value and its text in the two usual pairs of separators.
struct FormatCase {
    double value;
    const char* comma;  // DS "," TS "."
    const char* point;  // DS "." TS ","
};

TEST(AmountFormat, Examples) {
    const FormatCase cases[] = {
        {1234.5, "1.234,50", "1,234.50"},
        {0.125, "0,13", "0.13"},
        {2.675, "2,68", "2.68"},
        {1.005, "1,01", "1.01"},
        {9.995, "10,00", "10.00"},
        {0.015, "0,02", "0.02"},
        {0.005, "0,01", "0.01"},
        {-0.004, "0,00", "0.00"},
        {0, "0,00", "0.00"},
        {-0.0, "0,00", "0.00"},
        {0.5, "0,50", "0.50"},
        {100, "100,00", "100.00"},
        {999.995, "1.000,00", "1,000.00"},
        {-1234.5, "-1.234,50", "-1,234.50"},
        {1234567.891, "1.234.567,89", "1,234,567.89"},
        {66.66666666666667, "66,67", "66.67"},
        {1e20, "1E20", "1E20"},
        {-1e20, "-1E20", "-1E20"},
        {1.5e20, "1,5E20", "1.5E20"},
        {1e308 * 0.37333333333333335, "3,73333333333333E307", "3.73333333333333E307"},
        {inf, "+Inf", "+Inf"},
        {-inf, "-Inf", "-Inf"},
        {0.0049, "0,00", "0.00"},
        {-0.005, "-0,01", "-0.01"},
        {0.0009999, "0,00", "0.00"},  // below the thousandths: zero without looking further
        {1e18, "1E18", "1E18"},
        {999999999999999872.0, "999.999.999.999.999.870,00", "999,999,999,999,999,870.00"},
        {123456789012345678.0, "123.456.789.012.345.680,00", "123,456,789,012,345,680.00"},
        {0.01, "0,01", "0.01"},
        {0.1, "0,10", "0.10"},
        {999999.999, "1.000.000,00", "1,000,000.00"},
        {12.3, "12,30", "12.30"},
        {123456, "123.456,00", "123,456.00"},
        // The form's last digits decide: 8194999999999995 (16 digits) runs 4 9…9 9 5 and rounds
        // up; the correctly rounded 17 digits end in "50" and would not.
        {0x1.063d70a3d70a1p+3, "8,20", "8.20"},
        {0x1.6bdf1eb851eb5p+12, "5.821,95", "5,821.95"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(numbers::formatAmount(c.value, commaFormat), c.comma);
        EXPECT_EQ(numbers::formatAmount(c.value, pointFormat), c.point);
        EXPECT_EQ(reference::amountFormat(c.value, ',', '.'), c.comma);  // the reference agrees
    }
}

// The separators are used as given, even when both are the same character and the text becomes
// ambiguous. The exponent form takes the decimal separator too, as in 1'5E20.
TEST(AmountFormat, OddSeparators) {
    EXPECT_EQ(numbers::formatAmount(1234.5, {',', ' '}), "1 234,50");
    EXPECT_EQ(numbers::formatAmount(1234567.5, {',', ','}), "1,234,567,50");
    EXPECT_EQ(numbers::formatAmount(-1234.5, {'.', '\''}), "-1'234.50");
    EXPECT_EQ(numbers::formatAmount(1.5e20, {'\'', ' '}), "1'5E20");
}

TEST(AmountFormat, NanRaisesInvalidOperation) {
    // The sign and the quiet or signaling kind of the NaN must make no difference.
    for (double nan :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::signaling_NaN()}) {
        try {
            (void)numbers::formatAmount(nan, commaFormat);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // NaNs run.
            ADD_FAILURE() << "no trap";
        } catch (const FloatTrap& trap) {
            EXPECT_EQ(trap.kind(), FloatTrap::Kind::InvalidOperation);
            EXPECT_STREQ(trap.what(), "Invalid floating point operation");
        }
        // The need text must let the trap of the amount through and not return a text with "Nan"
        // in it.
        EXPECT_THROW((void)numbers::needText(nan, pointFormat), FloatTrap);
    }
}

// At most 15 significant digits, with a half rounded up: 1 + 2^-15 is exactly 1.000030517578125,
// whose sixteenth digit is a final 5, and the result ends in 813. Plain notation holds from
// 0.00001 to below 1e15, judged after rounding, so 999999999999999.5 already prints as 1E15. No
// thousands separator appears, and a NaN gives a text here where the amount format traps.
TEST(GeneralFormat, Examples) {
    const FormatCase cases[] = {
        {1.7777777777777777, "1,77777777777778", "1.77777777777778"},
        {2.25, "2,25", "2.25"},
        {1, "1", "1"},
        {177.77777777777777, "177,777777777778", "177.777777777778"},
        {0.00001, "0,00001", "0.00001"},
        {0.0000015, "1,5E-6", "1.5E-6"},
        {0.0000099, "9,9E-6", "9.9E-6"},
        {999999999999999, "999999999999999", "999999999999999"},
        {999999999999999.5, "1E15", "1E15"},
        {1e15, "1E15", "1E15"},
        {1 + 0x1p-15, "1,00003051757813", "1.00003051757813"},
        {1e20, "1E20", "1E20"},
        {0x0.0000000000001p-1022, "4,94065645841247E-324", "4.94065645841247E-324"},
        {0x1.fffffffffffffp+1023, "1,79769313486232E308", "1.79769313486232E308"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-2.25, "-2,25", "-2.25"},
        {-0.0000015, "-1,5E-6", "-1.5E-6"},
        {123456789012345.6, "123456789012346", "123456789012346"},
        {0.1, "0,1", "0.1"},
        {100, "100", "100"},
        {1e-100, "1E-100", "1E-100"},
        {inf, "+Inf", "+Inf"},
        {-inf, "-Inf", "-Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "Nan", "Nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "Nan", "Nan"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(numbers::formatGeneral(c.value, commaFormat), c.comma);
        EXPECT_EQ(numbers::formatGeneral(c.value, pointFormat), c.point);
        EXPECT_EQ(reference::generalFormat(c.value, ','), c.comma);  // the reference agrees
    }
}

// The number between the fixed words follows the amount format in full, including the dropped
// minus of -0.004, the exponent form and the infinities.
TEST(NeedText, Examples) {
    EXPECT_EQ(numbers::needText(2.675, commaFormat), "Necesitas: 2,68gr");
    EXPECT_EQ(numbers::needText(1234.5, pointFormat), "Necesitas: 1,234.50gr");
    EXPECT_EQ(numbers::needText(-0.004, commaFormat), "Necesitas: 0,00gr");
    EXPECT_EQ(numbers::needText(999999999999999872.0, commaFormat),
              "Necesitas: 999.999.999.999.999.870,00gr");
    EXPECT_EQ(numbers::needText(1e20, commaFormat), "Necesitas: 1E20gr");
    EXPECT_EQ(numbers::needText(-inf, pointFormat), "Necesitas: -Infgr");
}

// ---------------------------------------------------------------------------------------------
// Against the exact reference

// Separator pairs the random checks cycle through.
constexpr NumberFormat separatorPairs[] = {
    {',', '.'}, {'.', ','}, {',', ' '}, {',', ','}, {'.', '\''},
};

// Compares the form, the amount format and the general format of every value with the
// reference, and reports the first few differences.
void checkAgainstReference(const std::vector<double>& values) {
    // Counts every difference, while the lambda below prints only the first ten; the check at the
    // end therefore reports the true total without flooding the log.
    int mismatches = 0;
    auto report = [&mismatches](double v, const std::string& what, const std::string& got,
                                const std::string& expected) {
        if (++mismatches <= 10) {
            ADD_FAILURE() << what << " of " << describe(v) << ": got \"" << got << "\", expected \""
                          << expected << "\"";
        }
    };
    std::size_t index = 0;
    for (double v : values) {
        // Picked by position in the list, so neighbouring doubles that were added together are
        // tried with different separators. Adding or removing a value shifts the pair used for the
        // ones after it.
        const NumberFormat format = separatorPairs[index++ % std::size(separatorPairs)];
        const char ds = format.decimalSeparator;
        // Empty means that the amount format is expected to trap.
        std::optional<std::string> expectedAmount;
        std::string expectedGeneral;
        // The 17-digit form is asked for only with finite, non-zero values. Zeros, infinities and
        // NaNs go straight to the formats, whose reference overloads without a form handle them.
        if (std::isfinite(v) && v != 0) {
            const auto form = numbers::seventeenDigitForm(v);
            const auto expected = reference::seventeenDigitForm(v);
            if (formDigits(form) != expected.digits || form.exponent != expected.exponent) {
                report(v, "17-digit form", formDigits(form) + " p=" + std::to_string(form.exponent),
                       expected.digits + " p=" + std::to_string(expected.exponent));
            }
            // Both expected texts are built from the reference's own form, not from the tested
            // one, so a wrong form cannot hide a wrong text.
            expectedAmount = reference::amountFormat(v, expected, ds, format.thousandsSeparator);
            expectedGeneral = reference::generalFormat(v, expected, ds);
        } else {
            expectedAmount = reference::amountFormat(v, ds, format.thousandsSeparator);
            expectedGeneral = reference::generalFormat(v, ds);
        }
        // Stays in place if the call below throws. The expected side uses the same word for a
        // trap, so two traps agree and a trap on one side alone is reported.
        std::string amount = "(trap)";
        try {
            amount = numbers::formatAmount(v, format);
        } catch (const FloatTrap&) {
        }
        if (amount != expectedAmount.value_or("(trap)")) {
            report(v, "amount format", amount, expectedAmount.value_or("(trap)"));
        }
        // Outside the try on purpose: the general format has a text for NaN, so an exception here
        // must fail the test.
        const std::string general = numbers::formatGeneral(v, format);
        if (general != expectedGeneral) report(v, "general format", general, expectedGeneral);
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values";
}

// Adds v and its neighbours up to `ulps` steps away on either side.
void addWithNeighbours(std::vector<double>& values, double v, int ulps) {
    // Adds 2 × ulps + 1 values, 7 for three steps. The steps may cross zero or reach infinity:
    // below the smallest subnormal come 0 and then the negative subnormals, and above the largest
    // double the list repeats infinity.
    values.push_back(v);
    double up = v;
    double down = v;
    for (int i = 0; i < ulps; ++i) {
        up = std::nextafter(up, inf);
        down = std::nextafter(down, -inf);
        values.push_back(up);
        values.push_back(down);
    }
}

// Leading zeros are possible, so callers that need an exact number of significant digits put a
// non-zero digit in front. A count of 0 gives an empty text.
std::string randomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + random() % 10);
    }
    return digits;
}

double fromBits(std::uint64_t bits) {
    double v;
    static_assert(sizeof v == sizeof bits);
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

TEST(FormatsAgainstReference, RandomBitPatterns) {
    // A fixed seed repeats the same values on each run, so a reported failure can be reproduced.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    for (int i = 0; i < 60000; ++i) {
        // Raw bits spread evenly over the binary exponents and include an occasional NaN or
        // infinity. Few of them fall where cents matter, which is what the next test is for.
        values.push_back(fromBits(random()));
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, RandomBitPatternsOfAmounts) {
    // Every exponent from 2^-11 to 2^62: the range the amount format rounds in.
    std::mt19937_64 random(77);
    std::vector<double> values;
    for (int i = 0; i < 80000; ++i) {
        // 1023 is the exponent bias of a double; the biased exponents run from 1012 to 1085.
        const std::uint64_t exponent = 1023 - 11 + random() % 74;
        // The mask keeps the sign and the 52 fraction bits and clears the exponent field, so the
        // new exponent can be or-ed in.
        values.push_back(fromBits((random() & 0x800fffffffffffffu) | exponent << 52));
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, NearHalfCents) {
    // k.xx5 at magnitudes from 0.001 to 10^17, and a few ulps around it.
    std::mt19937_64 random(5);
    std::vector<double> values;
    for (int i = 0; i < 10000; ++i) {
        const int integerDigits = static_cast<int>(random() % 18);
        // The leading digit is 1 to 9, so the integer part really has the chosen length; with one
        // digit, the random rest is empty.
        std::string text = integerDigits == 0 ? "0"
                                              : std::to_string(1 + random() % 9) +
                                                    randomDigits(random, integerDigits - 1);
        text += "." + randomDigits(random, 2) + "5";
        // Most such decimals have no exact double, and strtod lands a little above or below the
        // half cent. The three neighbours on either side make sure that both sides are tried.
        const double v = std::strtod(text.c_str(), nullptr);
        addWithNeighbours(values, (i % 2 ? -1 : 1) * v, 3);
    }
    for (const char* text : {"0.005", "0.015", "0.025", "0.035", "0.045", "0.995", "1.005", "2.675",
                             "9.995", "99.995", "999.995", "0.0049999999999"}) {
        addWithNeighbours(values, std::strtod(text, nullptr), 20);
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, NearHalfLastDigit) {
    // Sixteen digits ending in 5: the general format rounds them half up at the fifteenth.
    std::mt19937_64 random(16);
    std::vector<double> values;
    for (int i = 0; i < 8000; ++i) {
        // One digit, fourteen random ones and the 5 make sixteen. The exponent runs from -320 to
        // 319, so some texts become subnormal and some overflow to infinity, which the check
        // accepts as ordinary input.
        const std::string text = std::to_string(1 + random() % 9) + "." + randomDigits(random, 14) +
                                 "5e" + std::to_string(static_cast<int>(random() % 640) - 320);
        addWithNeighbours(values, std::strtod(text.c_str(), nullptr), 2);
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, RunsOfNinesAndZeros) {
    // 17-digit forms with long runs of 9s or 0s, 4 9…9 8 just below a half, and ties.
    std::mt19937_64 random(99);
    std::vector<double> values;
    const char* const patterns[] = {"49", "9", "0", "50", "40", "59"};
    for (int i = 0; i < 12000; ++i) {
        const int prefix = static_cast<int>(random() % 12);
        std::string digits = std::to_string(1 + random() % 9) + randomDigits(random, prefix);
        const std::string pattern = patterns[random() % std::size(patterns)];
        digits += pattern[0];
        // Fills up to 14, 15 or 16 digits; the line after next adds one random digit and sometimes
        // an 8, for 15 to 18 in all. For example, "731" with pattern "49" and nothing taken off
        // becomes 7314, then twelve 9s, then the random digit.
        const int run = 16 - static_cast<int>(digits.size()) - static_cast<int>(random() % 3);
        if (run > 0) digits += std::string(run, pattern.size() > 1 ? pattern[1] : pattern[0]);
        digits += randomDigits(random, 1) + (random() % 2 ? "8" : "");
        // Mostly where the amount format rounds; sometimes anywhere in the range of doubles.
        const int exponent = random() % 8 ? static_cast<int>(random() % 22) - 3
                                          : static_cast<int>(random() % 630) - 320;
        const std::string text = "0." + digits + "e" + std::to_string(exponent);
        addWithNeighbours(values, std::strtod(text.c_str(), nullptr), 2);
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, LargeIntegers) {
    std::mt19937_64 random(18);
    // Both bounds are included. The mapping from engine to range is left to the standard library,
    // so another library may test other integers with the same seed. Most values have 18 digits,
    // one more than the form holds, and must be rounded.
    std::uniform_int_distribution<std::uint64_t> integers(1000000000000000u, 1000000000000000000u);
    std::vector<double> values;
    for (int i = 0; i < 30000; ++i) {
        values.push_back(static_cast<double>(integers(random)));
    }
    addWithNeighbours(values, 1e15, 5);
    addWithNeighbours(values, 1e16, 5);
    addWithNeighbours(values, 1e17, 5);
    addWithNeighbours(values, 1e18, 5);
    // From 2^53 on, neighbouring doubles are 2 apart instead of 1.
    addWithNeighbours(values, 0x1p53, 5);
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, ShortExactExpansions) {
    // m / 2^j: expansions that end within or just past 17 digits, with exact ties at the 18th.
    std::mt19937_64 random(2);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const int bits = 1 + static_cast<int>(random() % 53);
        // Keeps the top 1 to 53 bits, so the shift stays below 64 and m converts to double without
        // rounding; ldexp then only moves the binary point.
        const std::uint64_t m = random() >> (64 - bits);
        values.push_back(std::ldexp(static_cast<double>(m), -static_cast<int>(random() % 24)));
    }
    for (int i = 0; i < 10000; ++i) {
        // An integer part of 18 − j digits and j binary places: exactly 18 significant digits.
        const int places = 2 + static_cast<int>(random() % 11);
        const int integerDigits = 18 - places;
        const double low = std::pow(10.0, integerDigits - 1);
        // The second bound keeps the integer part and the binary places together within 53 bits.
        // With 2 places the integer part stays below 2^51, about 2.25e15, instead of 1e16.
        const double high = std::min(std::pow(10.0, integerDigits), std::ldexp(1.0, 53 - places));
        if (low >= high) continue;
        const auto whole = static_cast<std::uint64_t>(
            low + static_cast<double>(random() % static_cast<std::uint64_t>(high - low)));
        // An odd numerator below 2^places keeps the fraction from shortening: it has exactly that
        // many decimals, the last one a 5. With 2 places, 1 gives .25, and 1234567890123456.25 is
        // a tie at the 18th digit.
        const std::uint64_t odd = (random() % (std::uint64_t{1} << (places - 1))) * 2 + 1;
        values.push_back(std::ldexp(static_cast<double>((whole << places) + odd), -places));
    }
    checkAgainstReference(values);
}

TEST(FormatsAgainstReference, SubnormalsAndExtremes) {
    std::mt19937_64 random(324);
    std::vector<double> values;
    for (int i = 0; i < 15000; ++i) {
        // Clearing the exponent field leaves a subnormal, or rarely a zero, of either sign.
        values.push_back(fromBits(random() & 0x800fffffffffffffu));
    }
    // Besides the ends of the double range, these are points where the output changes its shape:
    // 1e-5 and 1e15 for the general format, 1e-3 and 1e-2 for the smallest amounts.
    const double extremes[] = {0x0.0000000000001p-1022,
                               0x0.fffffffffffffp-1022,
                               0x1p-1022,
                               0x1.fffffffffffffp+1023,
                               1e-5,
                               1e-3,
                               1e-2,
                               1e15,
                               1e308};
    for (double v : extremes) {
        addWithNeighbours(values, v, 3);
        addWithNeighbours(values, -v, 3);
    }
    // Added by hand, since random bits can hardly be relied on to hit the zeros and infinities.
    // The NaN also checks that the amount format traps while the general format returns a text.
    for (double v : {0.0, -0.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        values.push_back(v);
    }
    checkAgainstReference(values);
}

}  // namespace
