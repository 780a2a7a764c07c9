#pragma once

// Servings ("COMENSALES"): amounts rescaled from the recipe's diners to yours. Each step is one
// checked double operation after another (a trap throws numbers::FloatTrap), in the order shown.
namespace recipe {

// Your diners as a percentage of the recipe's: (yours ÷ recipe's) × 100, the quotient first
// (1 and 3 give 33.33333333333333, not the 33.333333333333336 of 100 ÷ 3).
double dinerPercentage(double recipeDiners, double yourDiners);

// What you need of an ingredient: (amount ÷ recipe's diners) × your diners, the quotient first
// (1 g, 5 and 3 diners give 0.6000000000000001, not 0.6).
double dinerNeed(double amount, double recipeDiners, double yourDiners);

}  // namespace recipe
