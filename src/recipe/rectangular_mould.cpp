#include "recipe/rectangular_mould.h"

#include "numbers/checked_arithmetic.h"

namespace recipe {

using numbers::divide;
using numbers::multiply;

double areaFactor(double recipeLength, double recipeWidth, double yourLength, double yourWidth) {
    const double yourArea = multiply(yourLength, yourWidth);
    const double recipeArea = multiply(recipeLength, recipeWidth);
    return divide(yourArea, recipeArea);
}

double areaNeed(double areaFactor, double amount) {
    return multiply(amount, areaFactor);
}

}  // namespace recipe
