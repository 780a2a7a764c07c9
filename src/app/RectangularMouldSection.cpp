// Rectangular or square moulds: amounts scale with the ratio of the two base areas. All seven
// handlers do the same: read all seven boxes, rewrite the factor and all three need texts.
#include "BoxIo.h"
#include "Unit1.h"
#include "numbers/numbers.h"

using numbers::divide;
using numbers::multiply;

void TForm1::Cuad_1EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_2EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_3EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_4EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_5EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_6EditingDone(QObject*) {
    rectangularMould();
}
void TForm1::Cuad_7EditingDone(QObject*) {
    rectangularMould();
}

void TForm1::rectangularMould() {
    const double recipeL = readNumber(Cuad_1);
    const double recipeA = readNumber(Cuad_2);
    const double yourL = readNumber(Cuad_3);
    const double yourA = readNumber(Cuad_4);
    // Your area, then the recipe's, then their quotient: the order decides which trap shows.
    const double yourArea = multiply(yourL, yourA);
    const double recipeArea = multiply(recipeL, recipeA);
    const double factor = divide(yourArea, recipeArea);
    showAmount(Label30, factor);

    const double amounts[3] = {readNumber(Cuad_5), readNumber(Cuad_6), readNumber(Cuad_7)};
    double needs[3];
    for (int k = 0; k < 3; ++k)
        needs[k] = multiply(amounts[k], factor);

    showNeed(Label26, needs[0]);
    showNeed(Label27, needs[1]);
    showNeed(Label28, needs[2]);
}
