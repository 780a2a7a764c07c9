#include "recipe/servings.h"

#include "numbers/checked_arithmetic.h"

namespace recipe {

using numbers::divide;
using numbers::multiply;

double dinerPercentage(double recipeDiners, double yourDiners) {
    return multiply(divide(yourDiners, recipeDiners), 100);
}

double dinerNeed(double amount, double recipeDiners, double yourDiners) {
    return multiply(divide(amount, recipeDiners), yourDiners);
}

}  // namespace recipe
