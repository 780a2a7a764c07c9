// The shortest text of a double against std::to_chars(value) itself, character for character:
// special values, integers on both sides of 2^53, powers of two and of ten, and random doubles
// of every exponent.

#include "numbers/shortest_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string standardText(double v) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

// Empty when both agree, else both texts.
std::string difference(double v) {
    const std::string own = numbers::shortestText(v);
    const std::string standard = standardText(v);
    if (own == standard) return {};
    char bits[32];
    std::snprintf(bits, sizeof bits, "%a", v);
    return std::string(bits) + ": \"" + own + "\", std::to_chars \"" + standard + "\"";
}

TEST(ShortestText, Examples) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {inf, "inf"},
        {-inf, "-inf"},
        {250, "250"},
        {12.5, "12.5"},
        {-0.001, "-0.001"},
        {0.0001, "1e-04"},  // shorter than 0.0001
        {123456, "123456"},
        {1e22, "1e+22"},
        {1152921504606846976.0, "1152921504606846976"},  // 2^60: exact, not 1152921504606847000
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9007199254740992"},
        {1e-5, "1e-05"},
        {1e254, "1e+254"},
        {123456789012345680000.0, "123456789012345683968"},  // fixed, exact to the last digit
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::shortestText(c.value), c.text);
        EXPECT_EQ(difference(c.value), "");  // the standard library agrees
    }
    EXPECT_EQ(numbers::shortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(ShortestText, AgainstToChars) {
    std::vector<double> values;
    for (int e = -1074; e <= 1023; ++e) {
        const double power = std::ldexp(1.0, e);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0), std::nextafter(power, 4.0 * power)});
    }
    for (int k = -323; k <= 308; ++k) {
        const double power = std::pow(10.0, k);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0),
                       std::nextafter(power, std::numeric_limits<double>::infinity())});
    }
    std::mt19937_64 random(2025);
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t bits = random() % 0x7ff0000000000000u;  // every finite exponent alike
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(i % 2 == 0 ? v : -v);
        // Amounts as a recipe has them, and integers on both sides of 2^53.
        values.push_back(std::round(std::ldexp(static_cast<double>(random() % 100000), -6) * 100) /
                         100);
        values.push_back(static_cast<double>(random() >> (random() % 64)));
    }
    int mismatches = 0;
    for (double v : values) {
        if (std::isinf(v)) continue;
        const std::string diff = difference(v);
        if (!diff.empty() && ++mismatches <= 10) ADD_FAILURE() << diff;
    }
    EXPECT_EQ(mismatches, 0) << "of " << values.size();
}

}  // namespace
