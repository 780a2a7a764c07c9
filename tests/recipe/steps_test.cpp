// The sections' calculation steps without a window: one row per case where the order of the
// double operations shows in the result or in which trap comes first. Each row also gives the
// same figures in another order, and checks that they differ, so that it can catch a regrouping.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "numbers/amount_format.h"
#include "numbers/errors.h"
#include "numbers/general_format.h"
#include "recipe/rectangular_mould.h"
#include "recipe/round_mould.h"
#include "recipe/servings.h"

namespace {

using numbers::FloatTrap;
using Kind = FloatTrap::Kind;
using namespace recipe;

constexpr double inf = std::numeric_limits<double>::infinity();

// Bit patterns are stricter than ==: they tell 0.0 from -0.0, and a result one unit off in the
// last place still counts as different.
std::uint64_t bitsOf(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The doubles are worked out while the row list is being built. A trap thrown there leaves the
// test before checkRows has looked at any row, so a calculation that is meant to trap belongs in a
// TrapCase.
struct OrderCase {
    const char* why;
    double got;         // the steps' result
    double expected;    // bit for bit
    double otherOrder;  // the same figures grouped another way, in plain doubles
    const char* shown;  // the expected value in the amount format, as its label shows it
};

// The EXPECT checks do not end the loop, so a failing row still lets the later rows report, each
// under its own trace.
void checkRows(std::initializer_list<OrderCase> rows) {
    for (const OrderCase& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(bitsOf(row.got), bitsOf(row.expected)) << row.got << " != " << row.expected;
        EXPECT_NE(bitsOf(row.otherOrder), bitsOf(row.expected)) << "the row shows no order";
        EXPECT_EQ(numbers::formatAmount(row.got, {'.', ','}), row.shown);
    }
}

// Chains the two steps the round section needs: your diameter over the recipe's, then the square.
// For 18 and 24 that is 1.333..., then 1.777...
double roundFactorOf(double recipeDiameter, double yourDiameter) {
    return roundAreaFactor(diameterRatio(recipeDiameter, yourDiameter));
}

TEST(ServingsSteps, QuotientFirst) {
    // Both arguments lists put the recipe's diners before yours. In the second row 1 / 5 is
    // rounded to a double before the x 3, and that error grows into the last digit,
    // 0.6000000000000001.
    checkRows({
        {"percentage: 1 of 3 diners is (1 / 3) x 100, not 100 / 3", dinerPercentage(3, 1),
         33.33333333333333, 100.0 / 3, "33.33"},
        {"need: 1 g, 5 and 3 diners is (1 / 5) x 3, not (1 x 3) / 5", dinerNeed(1, 5, 3),
         0.6000000000000001, (1.0 * 3) / 5, "0.60"},
    });
    // Here 6 / 4 = 1.5 and 250 / 4 = 62.5 are exact in binary, so these two lines pin the plain
    // values and would pass with either order.
    EXPECT_EQ(dinerPercentage(4, 6), 150);  // the worked example
    EXPECT_EQ(dinerNeed(250, 4, 6), 375);
}

TEST(RoundMouldSteps, HundredsAndSquares) {
    const double startUp = roundFactorOf(18, 24);  // 1.7777777777777777
    const double q = diameterRatio(3, 29.9);
    // The need is ((factor x amount) x 100) / 100, and each step may round. For 10 g from 10 to
    // 8.5 the factor is 0.85 squared, 0.7225, and the need 7.225; the shown factor has had its own
    // x100 / 100 and lands just low enough to show 7.22. In the last row 0.01 x 1E307 is 1E305,
    // which survives x100, while 1E307 x 100 is already infinite.
    checkRows({
        {"need of 3 g at the start-up diameters goes through x100 / 100", roundNeed(startUp, 3),
         5.333333333333332, startUp * 3, "5.33"},
        {"need of 42 g goes through x100 / 100 (46.30 shown, 46.31 without)",
         roundNeed(roundFactorOf(18, 18.9), 42), 46.30499999999998, roundFactorOf(18, 18.9) * 42,
         "46.30"},
        {"need uses the square, not the shown factor (7.23 shown, 7.22 with it)",
         roundNeed(roundFactorOf(10, 8.5), 10), 7.225,
         roundNeed(roundFactorAsShown(diameterRatio(10, 8.5)), 10), "7.23"},
        {"the shown factor goes through x100 / 100 (in the general format below)",
         roundFactorAsShown(q), 99.33444444444446, q * q, "99.33"},
        {"need: the product before x100 (950.62 shown, 950.63 the other way)",
         roundNeed(roundFactorOf(4.4, 3.3), 1690), 950.6249999999997,
         (roundFactorOf(4.4, 3.3) * (1690 * 100.0)) / 100, "950.62"},
        {"need of 1E307 g: the product is taken before x100, which then fits",
         roundNeed(roundFactorOf(10, 1), 1e307), 1.0000000000000001e305,
         (roundFactorOf(10, 1) * (1e307 * 100)) / 100, "1E305"},
    });
    // The amount format gives 99.33 for both values, so only the 15 significant digits of the
    // general format bring the x100 / 100 to light, in the last digit.
    EXPECT_EQ(numbers::formatGeneral(roundFactorAsShown(q), {'.', ','}), "99.3344444444445");
    EXPECT_EQ(numbers::formatGeneral(q * q, {'.', ','}), "99.3344444444444");
}

TEST(RectangularMouldSteps, AreasThenQuotient) {
    // The recipe's two sides come first, then yours: 1.5 x 29 = 43.5 over 0.4 x 1.5 = 0.6, close
    // to 72.5.
    const double rounded = areaFactor(0.4, 1.5, 1.5, 29);
    const double large = areaFactor(0.2, 6, 23, 16.7);
    // The figures are picked to fall next to a half cent, where one rounding error changes the
    // label. In the first row 8.82 / 164.64 x 1.4 is about 0.075, and the order of the divisions
    // decides between 0.07 and 0.08.
    checkRows({
        {"your area, the recipe's, their quotient (need 0.07; 0.08 dividing by each side)",
         areaNeed(areaFactor(16.8, 9.8, 29.4, 0.3), 1.4), 0.07499999999999997,
         1.4 * (((29.4 * 0.3) / 16.8) / 9.8), "0.07"},
        {"the areas, not the ratios of the sides (1.00 shown; 0.99 from the ratios)",
         areaFactor(1.6, 35, 2.8, 19.9), 0.9949999999999999, (2.8 / 1.6) * (19.9 / 35), "1.00"},
        {"need: the amount times the rounded factor (746.02, 746.03 from the areas)",
         areaNeed(rounded, 10.29), 746.0249999999997, (10.29 * (1.5 * 29)) / (0.4 * 1.5), "746.02"},
        {"no x100 / 100 in this section (8,162.13, 8,162.12 with it)", areaNeed(large, 25.5),
         8162.124999999998, ((25.5 * large) * 100) / 100, "8,162.13"},
        {"a factor of 1E308 is kept as it is (x100 would overflow)", areaFactor(1, 1, 1e154, 1e154),
         1e308, (1e308 * 100) / 100, "1E308"},
    });
}

// The calculation is held as a function, not as a value, so that it runs inside the try block of
// the loop and its trap can be caught there.
struct TrapCase {
    const char* why;
    std::function<double()> steps;
    Kind trap;
};

TEST(Steps, WhichTrapComesFirst) {
    // Many rows hold two possible traps, and the expected one shows which operation ran first.
    // With 1e300 / 1e-10 the quotient passes the largest double, about 1.8E308, before the x 0 is
    // reached. In areaFactor your sides are multiplied first, so 1e200 x 1e200 overflows before
    // inf x 0 turns invalid. The underflow of 1e-200 x 1e-200 raises nothing itself; the trap
    // comes from dividing 56 by the resulting zero.
    const TrapCase cases[] = {
        {"recipe diners 0", [] { return dinerPercentage(0, 4); }, Kind::DivisionByZero},
        {"no diners on either side", [] { return dinerPercentage(0, 0); }, Kind::InvalidOperation},
        {"percentage: the quotient fits, x100 overflows", [] { return dinerPercentage(1, 1e307); },
         Kind::Overflow},
        {"need: the quotient overflows before the product",
         [] { return dinerNeed(1e300, 1e-10, 0); }, Kind::Overflow},
        {"need: the quotient is 0 / 0 before anything else", [] { return dinerNeed(0, 0, inf); },
         Kind::InvalidOperation},
        {"shown factor: the square fits, x100 overflows", [] { return roundFactorAsShown(2e153); },
         Kind::Overflow},
        {"round need: the product fits, x100 overflows",
         [] { return roundNeed(roundFactorOf(18, 24), 2e306); }, Kind::Overflow},
        {"round need: an infinite factor times 0 g", [] { return roundNeed(inf, 0); },
         Kind::InvalidOperation},
        {"your area overflows before the recipe's is invalid",
         [] { return areaFactor(inf, 0, 1e200, 1e200); }, Kind::Overflow},
        {"your area is invalid before the recipe's overflows",
         [] { return areaFactor(1e200, 1e200, inf, 0); }, Kind::InvalidOperation},
        {"recipe area underflows to zero: division by zero",
         [] { return areaFactor(1e-200, 1e-200, 8, 7); }, Kind::DivisionByZero},
        {"area need: 1E308 g times a factor of 2", [] { return areaNeed(2, 1e308); },
         Kind::Overflow},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Only a FloatTrap is caught, so another kind of exception ends the test as a failure.
        try {
            (void)c.steps();
            ADD_FAILURE() << "no trap";
        } catch (const FloatTrap& trap) {
            EXPECT_EQ(trap.kind(), c.trap);
        }
    }
    // The shown factor's x100 overflows where the area factor itself still fits.
    EXPECT_EQ(roundAreaFactor(2e153), 4e306);
}

}  // namespace
