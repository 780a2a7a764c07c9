// A double rounded to 1 to 17 significant digits, half to even on its exact value, and the way
// the rounding went: known cases, then powers of two and of ten (where the first digit's power
// is hardest to guess) and random doubles of every exponent, against the exact expansion.

#include "numbers/rounded_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "reference.h"

namespace {

struct Expected {
    std::string digits;  // exactly `precision` digits
    int exponent = 0;    // the magnitude ≈ digits × 10^exponent
    int comparison = 0;
};

// |v| rounded from its exact expansion, digit by digit.
Expected expectedRounding(double v, int precision) {
    const reference::Decimal exact = reference::exactDecimal(v);
    std::string digits = exact.digits;
    digits.resize(std::max<std::size_t>(digits.size(), precision), '0');
    std::string head = digits.substr(0, precision);
    const std::string rest = digits.substr(precision);
    const bool restIsZero = rest.find_first_not_of('0') == std::string::npos;
    int comparison = 0;
    if (!restIsZero) {
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                       std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        const bool up = aboveHalf || (half && (head.back() - '0') % 2 == 1);
        comparison = up ? -1 : 1;
    }
    int exponent = exact.exponent - precision;
    if (comparison < 0) {
        int i = precision - 1;
        while (i >= 0 && head[i] == '9') {
            head[i--] = '0';
        }
        if (i >= 0) {
            ++head[i];
        } else {
            head = "1" + std::string(precision - 1, '0');
            ++exponent;
        }
    }
    return {head, exponent, comparison};
}

std::string describe(const numbers::RoundedDecimal& r) {
    return std::to_string(r.significand) + "e" + std::to_string(r.exponent) + " (" +
           std::to_string(r.comparison) + ")";
}

std::string describe(const Expected& e) {
    return e.digits + "e" + std::to_string(e.exponent) + " (" + std::to_string(e.comparison) + ")";
}

// Empty when the routine agrees with the exact expansion, else both.
std::string difference(double v, int precision) {
    const numbers::RoundedDecimal got = numbers::roundedDecimal(v, precision);
    const Expected expected = expectedRounding(v, precision);
    const int sign = got.comparison < 0 ? -1 : (got.comparison > 0 ? 1 : 0);
    if (std::to_string(got.significand) == expected.digits && got.exponent == expected.exponent &&
        sign == expected.comparison) {
        return {};
    }
    char value[64];
    std::snprintf(value, sizeof value, "%a", v);
    return std::string(value) + " to " + std::to_string(precision) + " digits: " + describe(got) +
           ", exact " + describe(expected);
}

struct Case {
    double value;
    int precision;
    std::uint64_t significand;
    int exponent;
    int comparison;
};

TEST(RoundedDecimal, Examples) {
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double smallestNormal = std::numeric_limits<double>::min();
    const Case cases[] = {
        {1, 1, 1, 0, 0},
        {2.5, 1, 2, 0, 1},      // an exact half: to even, down
        {3.5, 1, 4, 0, -1},     // and up
        {0.125, 2, 12, -2, 1},  // a half below the units
        {0.375, 2, 38, -2, -1},
        {9.5, 1, 1, 1, -1},      // the carry runs out of the first digit
        {999.5, 3, 100, 1, -1},  // through every digit
        {9.25, 2, 92, -1, 1},
        {1e22, 1, 1, 22, 0},  // the largest exact power of ten
        {1e23, 17, 99999999999999992, 6, -1},
        {9007199254740992.0, 17, 90071992547409920, -1, 0},  // 2^53, a final 0 that is exact
        {0.1, 17, 10000000000000001, -17, -1},
        {std::nextafter(0.1, 1.0), 17, 10000000000000002, -17, -1},  // the last bit's digit
        {largest, 17, 17976931348623157, 292, 1},
        {largest, 1, 2, 308, -1},
        {smallest, 17, 49406564584124654, -340, 1},
        {smallest, 1, 5, -324, -1},
        {smallestNormal, 17, 22250738585072014, -324, -1},
        {std::nextafter(smallestNormal, 0.0), 17, 22250738585072009, -324, -1},  // subnormal
        {-2.5, 1, 2, 0, 1},                                                      // the magnitude
    };
    for (const Case& c : cases) {
        const numbers::RoundedDecimal r = numbers::roundedDecimal(c.value, c.precision);
        EXPECT_EQ(r.significand, c.significand) << c.value << " to " << c.precision;
        EXPECT_EQ(r.exponent, c.exponent) << c.value << " to " << c.precision;
        EXPECT_EQ(r.comparison < 0 ? -1 : (r.comparison > 0 ? 1 : 0), c.comparison)
            << c.value << " to " << c.precision;
        EXPECT_EQ(difference(c.value, c.precision), "");  // the reference agrees
    }
}

TEST(RoundedDecimal, PowersOfTwoAndTen) {
    int mismatches = 0;
    const auto check = [&mismatches](double v, int precision) {
        const std::string diff = difference(v, precision);
        if (!diff.empty() && ++mismatches <= 10) ADD_FAILURE() << diff;
    };
    for (int e = -1074; e <= 1023; ++e) {
        for (int precision : {1, 2, 9, 16, 17}) {
            check(std::ldexp(1.0, e), precision);
        }
    }
    for (int k = -323; k <= 308; ++k) {
        const double power = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        for (double v : {std::nextafter(power, 0.0), power, std::nextafter(power, 2 * power)}) {
            if (v == 0 || std::isinf(v)) continue;
            for (int precision : {1, 2, 15, 16, 17}) {
                check(v, precision);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RoundedDecimal, RandomDoubles) {
    std::mt19937_64 random(31415);
    int mismatches = 0;
    for (int i = 0; i < 60000; ++i) {
        // Every finite exponent alike, subnormals included; the precision at random.
        const std::uint64_t bits = random() % 0x7ff0000000000000u;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (v == 0) continue;
        const int precision = 1 + static_cast<int>(random() % 17);
        const std::string diff = difference(v, precision);
        if (!diff.empty() && ++mismatches <= 10) ADD_FAILURE() << diff;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
