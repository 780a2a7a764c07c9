#pragma once

// Round moulds: amounts scale with the square of the ratio of the two diameters. Each step is
// one checked double operation after another (a trap throws numbers::FloatTrap), in the order
// shown. The "× 100 then ÷ 100" pairs are not identities in doubles: they round, and the
// multiplication overflows for operands above about 1.797E306.
namespace recipe {

// Your diameter over the recipe's.
double diameterRatio(double recipeDiameter, double yourDiameter);

// The factor the window shows: ((ratio × ratio) × 100) ÷ 100.
double roundFactorAsShown(double ratio);

// The factor the amounts are scaled by: ratio × ratio, the square itself, which does not go
// through the × 100 ÷ 100 of the shown one.
double roundAreaFactor(double ratio);

// What you need of an ingredient: ((areaFactor × amount) × 100) ÷ 100, the product first.
double roundNeed(double areaFactor, double amount);

}  // namespace recipe
