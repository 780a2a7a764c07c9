#include "link/shortest_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace recipe_link::detail {

namespace {

// The exact decimal digits of a finite integral double: its significand, doubled as often as its
// binary exponent says, one decimal digit string at a time.
std::string integerDigits(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int shift = biasedExponent - 1075;
    if (shift < 0) significand >>= -shift;  // integral: the bits shifted out are zeros
    std::string digits = std::to_string(significand);
    for (; shift > 0; --shift) {
        int carry = 0;
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            const int doubled = (*digit - '0') * 2 + carry;
            *digit = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        if (carry != 0) digits.insert(digits.begin(), '1');
    }
    return digits;
}

}  // namespace

std::string shortestText(double value) {
    // Scientific notation alone needs only the shortest digits' small tables.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    if (!std::isfinite(value)) return std::string(scientific);  // "inf", "-nan"…

    const bool negative = scientific.front() == '-';
    const std::string_view unsignedText = scientific.substr(negative ? 1 : 0);
    const std::size_t e = unsignedText.find('e');
    std::string digits(unsignedText.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    std::string_view exponentText = unsignedText.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Fixed notation where it is no longer, as std::to_chars chooses.
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
        // An integer: its exact digits, as long as they would be no longer than the scientific.
        if (static_cast<std::size_t>(exponent) + 1 > unsignedText.size())
            return std::string(scientific);
        fixed = integerDigits(std::fabs(value));
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (fixed.size() > unsignedText.size()) return std::string(scientific);
    return negative ? '-' + fixed : fixed;
}

}  // namespace recipe_link::detail
