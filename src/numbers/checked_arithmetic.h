#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numbers/errors.h"

// Double division and multiplication that fail the way the calculator's trapping floating-point
// configuration does: division by zero, invalid operation and overflow raise a FloatTrap and give
// no value; underflow, inexact results and quiet NaN operands raise nothing. Everything is decided
// by testing operands and result in software; the floating-point environment is never touched.
// The common case (a finite result) costs one well-predicted comparison.

namespace numbers {

namespace detail {

// A NaN whose quiet bit is clear: the hardware signals an invalid operation when it meets one.
inline bool isSignallingNan(double x) noexcept {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    constexpr std::uint64_t exponentMask = 0x7ff0000000000000u;
    constexpr std::uint64_t quietBit = 0x0008000000000000u;
    constexpr std::uint64_t fractionMask = 0x000fffffffffffffu;
    return (bits & exponentMask) == exponentMask && (bits & fractionMask) != 0 &&
           (bits & quietBit) == 0;
}

// Everything that does not give a finite quotient: a zero divisor, NaN or infinite operands, or a
// quotient too large for a double. `quotient` is a / b when b is not zero.
[[gnu::cold]] inline double divideSpecial(double a, double b, double quotient) {
    using Kind = FloatTrap::Kind;
    if (isSignallingNan(a) || isSignallingNan(b)) throwFloatTrap(Kind::InvalidOperation);
    if (std::isnan(a)) return a;  // a quiet NaN passes through, as the hardware passes it
    if (std::isnan(b)) return b;
    if (b == 0) {
        if (a == 0) throwFloatTrap(Kind::InvalidOperation);
        if (std::isinf(a)) {  // an infinite dividend raises nothing
            const bool negative = std::signbit(a) != std::signbit(b);
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        throwFloatTrap(Kind::DivisionByZero);
    }
    if (std::isinf(a) && std::isinf(b)) throwFloatTrap(Kind::InvalidOperation);
    if (std::isinf(quotient) && !std::isinf(a)) throwFloatTrap(Kind::Overflow);
    return quotient;  // an infinite dividend over a finite divisor
}

// Everything that does not give a finite product.
[[gnu::cold]] inline double multiplySpecial(double a, double b, double product) {
    using Kind = FloatTrap::Kind;
    if (isSignallingNan(a) || isSignallingNan(b)) throwFloatTrap(Kind::InvalidOperation);
    if (std::isnan(a) || std::isnan(b)) return product;               // quiet NaN in, quiet NaN out
    if (std::isnan(product)) throwFloatTrap(Kind::InvalidOperation);  // zero times infinity
    if (!std::isinf(a) && !std::isinf(b)) throwFloatTrap(Kind::Overflow);
    return product;  // an infinite operand times a non-zero one
}

}  // namespace detail

inline double divide(double a, double b) {
    if (b != 0) [[likely]] {
        const double quotient = a / b;
        if (std::isfinite(quotient)) [[likely]]
            return quotient;
        return detail::divideSpecial(a, b, quotient);
    }
    return detail::divideSpecial(a, b, 0.0);
}

inline double multiply(double a, double b) {
    const double product = a * b;
    if (std::isfinite(product)) [[likely]]
        return product;
    return detail::multiplySpecial(a, b, product);
}

}  // namespace numbers
