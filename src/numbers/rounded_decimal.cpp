#include "numbers/rounded_decimal.h"

#include <bit>
#include <cassert>
#include <cstdint>

#include "numbers/big_integer.h"

namespace numbers {

namespace {

using detail::BigInteger;

// How the part a division or a shift dropped compares with half of the unit it was dropped
// below: what rounding to nearest, ties to even, needs to know of it.
enum class Dropped { nothing, belowHalf, half, aboveHalf };

// Drops the lowest `bits` bits of n.
Dropped shiftRight(BigInteger& n, int bits) {
    if (bits <= 0) return Dropped::nothing;
    const bool halfBit = n.bit(bits - 1);
    const bool anyBelow = !n.lowBitsAreZero(bits - 1);
    n.shiftRight(bits);
    if (!halfBit) return anyBelow ? Dropped::belowHalf : Dropped::nothing;
    return anyBelow ? Dropped::aboveHalf : Dropped::half;
}

// Divides n by 10^digits (digits ≥ 1), `lower` having been dropped below n's units before: of it
// only whether it is nothing counts, the digits' leading part decides against the half.
Dropped divideByPowerOfTen(BigInteger& n, int digits, Dropped lower) {
    bool anyBelow = lower != Dropped::nothing;
    for (; digits > 9; digits -= 9) {  // nine digits at a time from the lowest
        anyBelow |= n.divide(1000000000) != 0;
    }
    std::uint32_t unit = 1;
    for (int i = 0; i < digits; ++i) {
        unit *= 10;
    }
    const std::uint32_t remainder = n.divide(unit);
    const std::uint32_t half = unit / 2;
    if (remainder < half) {
        return remainder == 0 && !anyBelow ? Dropped::nothing : Dropped::belowHalf;
    }
    if (remainder > half) return Dropped::aboveHalf;
    return anyBelow ? Dropped::aboveHalf : Dropped::half;
}

std::uint64_t powerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

}  // namespace

RoundedDecimal roundedDecimal(double v, int precision) noexcept {
    assert(precision >= 1 && precision <= 17);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v) & 0x7fffffffffffffffu;
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & 0x000fffffffffffffu;
    // |v| = mantissa × 2^binaryExponent
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    int binaryExponent = (biased == 0 ? 1 : biased) - 1075;
    assert(mantissa != 0 && biased != 0x7ff);

    // The power of ten of the first digit, or a little less: |v| ≥ 2^top, and
    // floor(top × log10 2) is within one of top × 78913 / 2^18, so one less is never too high.
    const int top = 63 - std::countl_zero(mantissa) + binaryExponent;
    const int firstDigitPower = ((top * 78913) >> 18) - 1;  // >> of a negative rounds down

    // n = floor(|v| × 10^scale), with at least `precision` digits (up to three more when the
    // estimate above was low). Sizes: a positive scale, at most 341 (the smallest subnormal to
    // 17 digits), multiplies a mantissa of up to 53 bits by 5^341 (under 850 bits together),
    // and a negative one divides at most 2^1024: both well inside BigInteger's capacity.
    int scale = precision - 1 - firstDigitPower;
    BigInteger n(mantissa);
    if (scale > 0) {
        n.multiplyByPowerOfFive(scale);  // 10^scale = 5^scale × 2^scale
        binaryExponent += scale;
    }
    Dropped dropped = Dropped::nothing;
    if (binaryExponent > 0) {
        n.shiftLeft(binaryExponent);
    } else {
        dropped = shiftRight(n, -binaryExponent);
    }
    if (scale < 0) dropped = divideByPowerOfTen(n, -scale, dropped);

    // Down to exactly `precision` digits.
    const std::uint64_t limit = powerOfTen(precision);
    BigInteger limitAsBig(limit);
    while (compare(n, limitAsBig) >= 0) {
        dropped = divideByPowerOfTen(n, 1, dropped);
        --scale;
    }

    RoundedDecimal rounded;
    rounded.significand = n.low64();
    rounded.exponent = -scale;
    const bool up = dropped == Dropped::aboveHalf ||
                    (dropped == Dropped::half && (rounded.significand & 1) != 0);
    rounded.comparison = dropped == Dropped::nothing ? 0 : (up ? -1 : 1);
    if (up && ++rounded.significand == limit) {
        rounded.significand = limit / 10;
        ++rounded.exponent;
    }
    return rounded;
}

}  // namespace numbers
