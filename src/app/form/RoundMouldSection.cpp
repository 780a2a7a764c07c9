// Round moulds ("Moldes Redondos"): amounts scale with the square of the diameter ratio.
// The calculation steps are recipe/round_mould.h. Every handler reads all five boxes and
// computes everything, in the same order; they differ only in the format of the factor and in
// which need labels they write. The factor is shown before the amounts are read, so a failure
// there leaves the new factor on screen.
#include <algorithm>
#include <array>

#include "Captions.h"
#include "NumberIn.h"
#include "Unit1.h"
#include "recipe/round_mould.h"
#include "ui_TForm1.h"

void TForm1::Edit6EditingDone(QObject*) {
    roundMould(FactorFormat::Amount, {ui->Label17, ui->Label18, ui->Label19});
}
void TForm1::Edit7EditingDone(QObject*) {
    roundMould(FactorFormat::Amount, {ui->Label17, ui->Label18, ui->Label19});
}
void TForm1::Edit8EditingDone(QObject*) {
    roundMould(FactorFormat::Amount, {ui->Label17});
}
void TForm1::Edit9EditingDone(QObject*) {
    roundMould(FactorFormat::General, {ui->Label18});
}
void TForm1::Edit10EditingDone(QObject*) {
    roundMould(FactorFormat::Amount, {ui->Label19});
}

void TForm1::roundMould(FactorFormat factorFormat, std::initializer_list<QLabel*> written) {
    const double recipeDiameter = numberIn(ui->Edit6, numberFormat_);
    const double yourDiameter = numberIn(ui->Edit7, numberFormat_);
    const double ratio = recipe::diameterRatio(recipeDiameter, yourDiameter);
    const double shownFactor = recipe::roundFactorAsShown(ratio);
    if (factorFormat == FactorFormat::General) {
        showGeneral(ui->Label16, shownFactor, numberFormat_);
    } else {
        showAmount(ui->Label16, shownFactor, numberFormat_);
    }
    const double areaFactor = recipe::roundAreaFactor(ratio);

    // All three needs, also those this handler does not show: a trap in any of them stops it.
    const double amounts[3] = {numberIn(ui->Edit8, numberFormat_),
                               numberIn(ui->Edit9, numberFormat_),
                               numberIn(ui->Edit10, numberFormat_)};
    double needs[3];
    for (int k = 0; k < 3; ++k)
        needs[k] = recipe::roundNeed(areaFactor, amounts[k]);

    const std::array<QLabel*, 3> needLabels{ui->Label17, ui->Label18, ui->Label19};
    for (int k = 0; k < 3; ++k) {
        if (std::find(written.begin(), written.end(), needLabels[k]) != written.end())
            showNeed(needLabels[k], needs[k], numberFormat_);
    }
}
