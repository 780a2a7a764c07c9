#pragma once

// Rectangular or square moulds: amounts scale with the ratio of the two base areas. Each step is
// one checked double operation after another (a trap throws numbers::FloatTrap), in the order
// shown. Unlike the round moulds there is no × 100 ÷ 100 here.
namespace recipe {

// (yourLength × yourWidth) ÷ (recipeLength × recipeWidth): your area, then the recipe's, then their
// quotient. The order decides which trap shows when both areas would fail, and it is the areas that
// are divided, not the sides one by one.
double areaFactor(double recipeLength, double recipeWidth, double yourLength, double yourWidth);

// What you need of an ingredient: amount × areaFactor, the factor already rounded once (not the
// amount times your area divided by the recipe's).
double areaNeed(double areaFactor, double amount);

}  // namespace recipe
