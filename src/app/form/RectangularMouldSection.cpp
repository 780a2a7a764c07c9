// Rectangular or square moulds: amounts scale with the ratio of the two base areas. The
// calculation steps are recipe/rectangular_mould.h. All seven handlers do the same: read the four
// sides and show the factor, then read the three amounts and show all three need texts (an amount
// the entry rule rejects leaves the new factor shown).
#include "Captions.h"
#include "NumberIn.h"
#include "Unit1.h"
#include "recipe/rectangular_mould.h"
#include "ui_TForm1.h"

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
    const double recipeLength = numberIn(ui->Cuad_1, numberFormat_);
    const double recipeWidth = numberIn(ui->Cuad_2, numberFormat_);
    const double yourLength = numberIn(ui->Cuad_3, numberFormat_);
    const double yourWidth = numberIn(ui->Cuad_4, numberFormat_);
    const double factor = recipe::areaFactor(recipeLength, recipeWidth, yourLength, yourWidth);
    showAmount(ui->Label30, factor, numberFormat_);

    const double amounts[3] = {numberIn(ui->Cuad_5, numberFormat_),
                               numberIn(ui->Cuad_6, numberFormat_),
                               numberIn(ui->Cuad_7, numberFormat_)};
    double needs[3];
    for (int k = 0; k < 3; ++k)
        needs[k] = recipe::areaNeed(factor, amounts[k]);

    showNeed(ui->Label26, needs[0], numberFormat_);
    showNeed(ui->Label27, needs[1], numberFormat_);
    showNeed(ui->Label28, needs[2], numberFormat_);
}
