// Checked division and multiplication: which operations trap, with which kind and message, and
// the value of those that do not. (A trapping operation gives no value: it throws, so the
// language leaves its destination unassigned; there is nothing of it to test.)

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "numbers/numbers.h"

namespace {

using numbers::FloatTrap;
using Kind = FloatTrap::Kind;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double qnan = std::numeric_limits<double>::quiet_NaN();
const double snan = std::numeric_limits<double>::signaling_NaN();
constexpr double max = std::numeric_limits<double>::max();
constexpr double tiny = std::numeric_limits<double>::denorm_min();

enum class Op { Divide, Multiply };

struct Case {
    Op op;
    double a;
    double b;
    std::optional<Kind> trap;  // or, without a trap:
    double result = 0;         // the result (bit for bit, NaN when NaN)
};

const char* name(Op op) {
    return op == Op::Divide ? "/" : "*";
}

double apply(Op op, double a, double b) {
    return op == Op::Divide ? numbers::divide(a, b) : numbers::multiply(a, b);
}

TEST(CheckedArithmetic, Table) {
    const Case cases[] = {
        // Division by zero: a finite non-zero dividend over either zero.
        {Op::Divide, 1, 0, Kind::DivisionByZero},
        {Op::Divide, -1, 0, Kind::DivisionByZero},
        {Op::Divide, 1, -0.0, Kind::DivisionByZero},
        {Op::Divide, tiny, 0, Kind::DivisionByZero},
        {Op::Divide, max, -0.0, Kind::DivisionByZero},
        // Invalid operations.
        {Op::Divide, 0, 0, Kind::InvalidOperation},
        {Op::Divide, -0.0, 0, Kind::InvalidOperation},
        {Op::Divide, 0, -0.0, Kind::InvalidOperation},
        {Op::Divide, inf, inf, Kind::InvalidOperation},
        {Op::Divide, -inf, inf, Kind::InvalidOperation},
        {Op::Multiply, 0, inf, Kind::InvalidOperation},
        {Op::Multiply, inf, 0, Kind::InvalidOperation},
        {Op::Multiply, -0.0, -inf, Kind::InvalidOperation},
        // A signalling NaN operand is invalid, as the hardware has it; before a zero divisor too.
        {Op::Divide, snan, 1, Kind::InvalidOperation},
        {Op::Divide, 1, snan, Kind::InvalidOperation},
        {Op::Divide, snan, 0, Kind::InvalidOperation},
        {Op::Divide, qnan, snan, Kind::InvalidOperation},
        {Op::Multiply, snan, 1, Kind::InvalidOperation},
        {Op::Multiply, 0, snan, Kind::InvalidOperation},
        {Op::Multiply, inf, snan, Kind::InvalidOperation},
        // Overflow: finite operands, a rounded result beyond the largest double.
        {Op::Divide, 1e308, 1e-10, Kind::Overflow},
        {Op::Divide, -1e308, 1e-10, Kind::Overflow},
        {Op::Divide, max, 0.5, Kind::Overflow},
        {Op::Divide, 1, tiny, Kind::Overflow},
        {Op::Multiply, 1e308, 10, Kind::Overflow},
        {Op::Multiply, -1e308, 10, Kind::Overflow},
        {Op::Multiply, max, max, Kind::Overflow},
        {Op::Multiply, max, 1 + 0x1p-52, Kind::Overflow},
        // No trap.
        {Op::Divide, 1, 4, std::nullopt, 0.25},
        {Op::Divide, 0, 5, std::nullopt, 0},
        {Op::Divide, -0.0, 5, std::nullopt, -0.0},
        {Op::Divide, 5, inf, std::nullopt, 0},
        {Op::Divide, inf, 0, std::nullopt, inf},  // IEEE raises nothing for an infinite dividend
        {Op::Divide, -inf, 0, std::nullopt, -inf},
        {Op::Divide, inf, -0.0, std::nullopt, -inf},
        {Op::Divide, -inf, 2, std::nullopt, -inf},
        {Op::Divide, max, 1, std::nullopt, max},
        {Op::Divide, 1e-308, 1e10, std::nullopt, 1e-318},  // underflow: the subnormal result
        {Op::Divide, tiny, 2, std::nullopt, 0},            // underflow to zero
        {Op::Divide, -tiny, 3, std::nullopt, -0.0},
        {Op::Divide, qnan, 1, std::nullopt, qnan},  // a quiet NaN passes through silently
        {Op::Divide, 1, qnan, std::nullopt, qnan},
        {Op::Divide, qnan, 0, std::nullopt, qnan},
        {Op::Divide, 0, qnan, std::nullopt, qnan},
        {Op::Divide, inf, qnan, std::nullopt, qnan},
        {Op::Multiply, 6, 7, std::nullopt, 42},
        {Op::Multiply, -0.0, 5, std::nullopt, -0.0},
        {Op::Multiply, inf, 2, std::nullopt, inf},
        {Op::Multiply, inf, -inf, std::nullopt, -inf},
        {Op::Multiply, max, 1 + 0x1p-54, std::nullopt, max},  // rounds down to the largest
        {Op::Multiply, 1e-308, 1e-10, std::nullopt, 1e-318},
        {Op::Multiply, tiny, 0.5, std::nullopt, 0},  // a tie to the even zero
        {Op::Multiply, qnan, 0, std::nullopt, qnan},
        {Op::Multiply, qnan, inf, std::nullopt, qnan},
        {Op::Multiply, 1, qnan, std::nullopt, qnan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ' ' << name(c.op) << ' ' << c.b);
        if (c.trap) {
            try {
                (void)apply(c.op, c.a, c.b);
                ADD_FAILURE() << "no trap";
            } catch (const FloatTrap& trap) {
                EXPECT_EQ(trap.kind(), *c.trap);
            }
        } else {
            const double result = apply(c.op, c.a, c.b);
            if (std::isnan(c.result)) {
                EXPECT_TRUE(std::isnan(result));
            } else {
                EXPECT_EQ(result, c.result);
                EXPECT_EQ(std::signbit(result), std::signbit(c.result));
            }
        }
    }
}

TEST(CheckedArithmetic, EveryTrapTrapsAgain) {
    // Nothing is left behind: the same operation fails the same way, and a plain one that
    // follows gives its ordinary result.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW((void)numbers::divide(4, 0), FloatTrap);
        EXPECT_EQ(numbers::divide(1, 3), 1.0 / 3.0);
    }
}

TEST(FloatTrap, Messages) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::DivisionByZero, "Floating point division by zero"},
        {Kind::InvalidOperation, "Invalid floating point operation"},
        {Kind::Overflow, "Floating point overflow"},
    };
    for (const auto& [kind, message] : cases) {
        const FloatTrap trap(kind);
        const std::runtime_error& error = trap;  // what an error report of the standard kind sees
        EXPECT_STREQ(error.what(), message);
        EXPECT_EQ(trap.kind(), kind);
    }
}

}  // namespace
