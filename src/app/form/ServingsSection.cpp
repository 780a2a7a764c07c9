// Servings ("COMENSALES"): rescales three ingredient amounts from the recipe's diners to yours.
// The calculation steps are recipe/servings.h; here the boxes are read and the captions written
// one step at a time, so a failure leaves what was written before it. The two diner counts are
// stored as soon as each is read, so a failure later in the handler leaves them updated.
#include <array>

#include "Captions.h"
#include "NumberIn.h"
#include "Unit1.h"
#include "recipe/servings.h"
#include "ui_TForm1.h"

void TForm1::edit1EditingDone(QObject*) {
    servingsDiners();
}
void TForm1::edit2EditingDone(QObject*) {
    servingsDiners();
}
void TForm1::Ingrediente_1EditingDone(QObject*) {
    servingsIngredient(1);
}
void TForm1::Ingrediente_2EditingDone(QObject*) {
    servingsIngredient(2);
}
void TForm1::Ingrediente_3EditingDone(QObject*) {
    servingsIngredient(3);
}

void TForm1::servingsDiners() {
    Comensales_Receta = numberIn(ui->edit1, numberFormat_);
    Tus_Comensales = numberIn(ui->edit2, numberFormat_);
    showAmount(ui->Result0, recipe::dinerPercentage(Comensales_Receta, Tus_Comensales),
               numberFormat_);
    // Ingredient 2, then 3, then 1, each read, computed and shown before the next is read: the
    // order the calculator has always filled its need labels in. It decides what a failure
    // part-way leaves: a rejected ingredient 3 keeps Result2's new text and Result1's old one.
    for (int k : {2, 3, 1})
        servingsIngredient(k);
}

void TForm1::servingsIngredient(int k) {
    const std::array<EditBox*, 3> boxes{ui->Ingrediente_1, ui->Ingrediente_2, ui->Ingrediente_3};
    const std::array<QLabel*, 3> needLabels{ui->Result1, ui->Result2, ui->Result3};
    const double amount = numberIn(boxes[k - 1], numberFormat_);
    showNeed(needLabels[k - 1], recipe::dinerNeed(amount, Comensales_Receta, Tus_Comensales),
             numberFormat_);
}
