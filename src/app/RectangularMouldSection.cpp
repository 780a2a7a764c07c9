// Rectangular or square moulds: amounts scale with the ratio of the two base areas. The
// calculation steps are recipe/rectangular_mould.h. All seven handlers do the same: read the four
// sides and show the factor, then read the three amounts and show all three need texts (an amount
// the entry rule rejects leaves the new factor shown).
#include "Captions.h"
#include "NumberIn.h"
#include "Unit1.h"
#include "recipe/rectangular_mould.h"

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
    const double recipeLength = numberIn(Cuad_1);
    const double recipeWidth = numberIn(Cuad_2);
    const double yourLength = numberIn(Cuad_3);
    const double yourWidth = numberIn(Cuad_4);
    const double factor = recipe::areaFactor(recipeLength, recipeWidth, yourLength, yourWidth);
    showAmount(Label30, factor);

    const double amounts[3] = {numberIn(Cuad_5), numberIn(Cuad_6), numberIn(Cuad_7)};
    double needs[3];
    for (int k = 0; k < 3; ++k)
        needs[k] = recipe::areaNeed(factor, amounts[k]);

    showNeed(Label26, needs[0]);
    showNeed(Label27, needs[1]);
    showNeed(Label28, needs[2]);
}
