#include "recipe/round_mould.h"

#include "numbers/checked_arithmetic.h"

namespace recipe {

using numbers::divide;
using numbers::multiply;

double diameterRatio(double recipeDiameter, double yourDiameter) {
    return divide(yourDiameter, recipeDiameter);
}

double roundFactorAsShown(double ratio) {
    return divide(multiply(multiply(ratio, ratio), 100), 100);
}

double roundAreaFactor(double ratio) {
    return multiply(ratio, ratio);
}

double roundNeed(double areaFactor, double amount) {
    return divide(multiply(multiply(areaFactor, amount), 100), 100);
}

}  // namespace recipe
