// Round moulds ("Moldes Redondos"): amounts scale with the square of the diameter ratio.
// Every handler reads all five boxes and computes everything; they differ only in the format of
// the factor and in which need labels they write. Each step is one checked double operation in
// the written order: the x100 / 100 pairs are not identities in doubles, and they can overflow.
#include "BoxIo.h"
#include "Unit1.h"
#include "numbers/numbers.h"

using numbers::divide;
using numbers::multiply;

void TForm1::Edit6EditingDone(QObject*) {
    roundMould(false, true, true, true);
}
void TForm1::Edit7EditingDone(QObject*) {
    roundMould(false, true, true, true);
}
void TForm1::Edit8EditingDone(QObject*) {
    roundMould(false, true, false, false);
}
void TForm1::Edit9EditingDone(QObject*) {
    roundMould(true, false, true, false);
}
void TForm1::Edit10EditingDone(QObject*) {
    roundMould(false, false, false, true);
}

void TForm1::roundMould(bool generalFactor, bool need1, bool need2, bool need3) {
    const double recipeDiameter = readNumber(Edit6);
    const double yourDiameter = readNumber(Edit7);
    const double ratio = divide(yourDiameter, recipeDiameter);
    const double shownFactor = divide(multiply(multiply(ratio, ratio), 100), 100);
    if (generalFactor) {
        showGeneral(Label16, shownFactor);
    } else {
        showAmount(Label16, shownFactor);
    }
    const double factor = multiply(ratio, ratio);

    const double amounts[3] = {readNumber(Edit8), readNumber(Edit9), readNumber(Edit10)};
    double needs[3];
    for (int k = 0; k < 3; ++k)
        needs[k] = divide(multiply(multiply(factor, amounts[k]), 100), 100);

    if (need1) showNeed(Label17, needs[0]);
    if (need2) showNeed(Label18, needs[1]);
    if (need3) showNeed(Label19, needs[2]);
}
