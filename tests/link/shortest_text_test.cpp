// The shortest text of a double, against std::to_chars with no format, whose spelling it keeps:
// fixed or scientific, whichever is shorter, an integer in fixed notation exact to the last digit.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "link/shortest_text.h"

using recipe_link::detail::shortestText;

namespace {

std::string toChars(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

TEST(ShortestText, SpelledAsToChars) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {1e-5, "1e-05"},
        {1234.5, "1234.5"},
        {1e22, "1e+22"},
        {123456789012345680000.0, "123456789012345683968"},
        {1e254, "1e+254"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shortestText(c.value), c.text);
    }
}

// Any bit pattern, integers near 2^53 and beyond, short decimals and the powers of two and ten
// with their neighbours, where the shortest digits and the notation are hardest to get right.
TEST(ShortestText, AgreesWithToCharsEverywhere) {
    std::mt19937_64 random(33);
    const auto check = [](double value) {
        if (std::isnan(value)) return;  // its sign's spelling is the library's own
        ASSERT_EQ(shortestText(value), toChars(value)) << std::hexfloat << value;
    };
    for (int i = 0; i < 200000; ++i)
        check(std::bit_cast<double>(random()));
    for (int i = 0; i < 100000; ++i) {
        const double value =
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 70);
        check(value);
        check(-value);
        check(static_cast<double>(random() % 100000000000) / std::pow(10, random() % 12));
    }
    for (double power = 1; power < 1e30; power *= 10) {
        check(power);
        check(power + 1);
        check(std::nextafter(power, 0));
    }
    for (int exponent = -1074; exponent < 1024; ++exponent) {
        check(std::ldexp(1.0, exponent));
        check(std::nextafter(std::ldexp(1.0, exponent), 0));
    }
}
