// Servings ("COMENSALES"): rescales three ingredient amounts from the recipe's diners to yours.
// The two diner counts are stored as soon as each is read, so a failure later in the handler
// leaves them updated; each step is one checked double operation, in this order.
#include <array>

#include "BoxIo.h"
#include "Unit1.h"
#include "numbers/numbers.h"

using numbers::divide;
using numbers::multiply;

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
    Comensales_Receta = readNumber(edit1);
    Tus_Comensales = readNumber(edit2);
    // Your diners as a percentage of the recipe's: the quotient first, then times 100.
    showAmount(Result0, multiply(divide(Tus_Comensales, Comensales_Receta), 100));
    for (int k : {2, 3, 1})
        servingsIngredient(k);
}

void TForm1::servingsIngredient(int k) {
    const std::array<EditBox*, 3> boxes{Ingrediente_1, Ingrediente_2, Ingrediente_3};
    const std::array<QLabel*, 3> needs{Result1, Result2, Result3};
    const double amount = readNumber(boxes[k - 1]);
    showNeed(needs[k - 1], multiply(divide(amount, Comensales_Receta), Tus_Comensales));
}
