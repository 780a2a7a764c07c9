// The rectangular-mould section driven through the real window: the worked example, the order of
// the area steps, and what each failure leaves on screen.
#include "SectionCase.h"

namespace {
const Section kSection{{"Cuad_1", "Cuad_2", "Cuad_3", "Cuad_4", "Cuad_5", "Cuad_6", "Cuad_7"},
                       {"Label30", "Label26", "Label27", "Label28"},
                       {"edit1", "edit2", "Ingrediente_1", "Ingrediente_2", "Ingrediente_3",
                        "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"},
                       {"Result0", "Result1", "Result2", "Result3", "Label16", "Label17", "Label18",
                        "Label19", "Label29"}};

QStringList captionsOf(const WindowFixture& w) {
    return captionsOf(w, kSection.labels);
}
}  // namespace

class RectangularMouldTest : public QObject {
    Q_OBJECT
  private slots:
    // Every box rewrites the factor and all three need texts; distinct amounts (500, 1, 3 g)
    // show which box feeds which label.
    void everyBoxWritesAllFour_data() {
        addColumns();
        const QStringList boxes{"15", "10", "8", "7", "500", "1", "3"};
        const QStringList captions{"0.37", need("186.67"), need("0.37"), need("1.12")};
        for (const char* box : kSection.boxes)
            row(box, boxes, box, "", captions);
        row("start-up texts", {"15", "10", "8", "7", "1", "1", "1"}, "Cuad_6", "",
            {"0.37", need("0.37"), need("0.37"), need("0.37")});
    }
    void everyBoxWritesAllFour() { kSection.checkRow(); }

    // Finished calculations with the ordinary edge values. Where another order of the steps
    // would show another caption, see the step tests (tests/recipe).
    void calculations_data() {
        addColumns();
        row("equal moulds", {"15", "10", "15", "10", "500", "1.5", "0"}, "Cuad_3", "",
            {"1.00", need("500.00"), need("1.50"), need("0.00")});
        row("sides exchanged in both moulds", {"10", "15", "7", "8", "500", "1", "3"}, "Cuad_2", "",
            {"0.37", need("186.67"), need("0.37"), need("1.12")});
        row("a side of your mould 0", {"15", "10", "0", "7", "500", "1", "3"}, "Cuad_3", "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")});
        row("one negative side", {"15", "10", "-8", "7", "500", "1", "3"}, "Cuad_3", "",
            {"-0.37", need("-186.67"), need("-0.37"), need("-1.12")});
        row("two negative sides in one mould", {"-15", "-10", "8", "7", "500", "1", "3"}, "Cuad_1",
            "", {"0.37", need("186.67"), need("0.37"), need("1.12")});
        row("one negative side in each mould", {"-15", "10", "-8", "7", "500", "1", "3"}, "Cuad_7",
            "", {"0.37", need("186.67"), need("0.37"), need("1.12")});
        row("grouped thousands", {"1", "1", "100", "100", "500", "1", "1"}, "Cuad_5", "",
            {"10,000.00", need("5,000,000.00"), need("10,000.00"), need("10,000.00")});
        row("1E308 in Cuad_6 fits", {"15", "10", "8", "7", "1", "1E308", "1"}, "Cuad_6", "",
            {"0.37", need("0.37"), need("3.73333333333333E307"), need("0.37")});
        row("your side Inf", {"15", "10", "Inf", "7", "500", "1", "3"}, "Cuad_3", "",
            {"+Inf", need("+Inf"), need("+Inf"), need("+Inf")});
        row("your side 1E400", {"15", "10", "1E400", "7", "500", "1", "3"}, "Cuad_7", "",
            {"+Inf", need("+Inf"), need("+Inf"), need("+Inf")});
        row("your side -Inf", {"15", "10", "-Inf", "7", "500", "1", "3"}, "Cuad_3", "",
            {"-Inf", need("-Inf"), need("-Inf"), need("-Inf")});
        row("your area Inf over a recipe area 0", {"15", "0", "Inf", "7", "500", "1", "3"},
            "Cuad_2", "", {"+Inf", need("+Inf"), need("+Inf"), need("+Inf")});
        row("a recipe side Inf", {"Inf", "10", "8", "7", "500", "1", "3"}, "Cuad_1", "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")});
        row("subnormal factor is not zero: times Inf",
            {"1E150", "1E150", "1E-10", "1E-10", "Inf", "1", "1"}, "Cuad_5", "",
            {"0.00", need("+Inf"), need("0.00"), need("0.00")});
    }
    void calculations() { kSection.checkRow(); }

    // Each failure stops the handler at its step: the captions written before it stay.
    void failures_data() {
        addColumns();
        const char* const entry = "\"abc\" is an invalid float.";
        const char* const divZero = "Floating point division by zero.";
        const char* const invalid = "Invalid floating point operation.";
        const char* const overflow = "Floating point overflow.";
        const QString factor = QStringLiteral("0.37");

        row("entry error in Cuad_1", {"abc", "10", "8", "7", "1", "1", "1"}, "Cuad_4", entry,
            {f, n, n, n});
        row("entry error in Cuad_4", {"15", "10", "8", "2,5", "1", "1", "1"}, "Cuad_6",
            "\"2,5\" is an invalid float.", {f, n, n, n});
        row("entry errors in Cuad_2 and Cuad_3: Cuad_2 is read first",
            {"15", "abc", "x", "7", "1", "1", "1"}, "Cuad_3", entry, {f, n, n, n});
        row("entry error in Cuad_7, Cuad_5 finished", {"15", "10", "8", "7", "1", "1", "abc"},
            "Cuad_5", entry, {factor, n, n, n});
        row("entry error in Cuad_6, Cuad_1 finished", {"15", "10", "8", "7", "1", "abc", "1"},
            "Cuad_1", entry, {factor, n, n, n});
        row("entry errors in Cuad_5 and Cuad_7: Cuad_5 is read first",
            {"15", "10", "8", "7", "abc", "1", "x"}, "Cuad_7", entry, {factor, n, n, n});

        row("a recipe side 0", {"15", "0", "8", "7", "1", "1", "1"}, "Cuad_2", divZero,
            {f, n, n, n});
        row("recipe area underflows to zero", {"1E-200", "1E-200", "8", "7", "1", "1", "1"},
            "Cuad_1", divZero, {f, n, n, n});
        row("a recipe side 0 and a side of yours 0", {"0", "10", "8", "0", "1", "1", "1"}, "Cuad_5",
            invalid, {f, n, n, n});
        row("both areas underflow to zero", {"1E-200", "1E-200", "1E-200", "1E-200", "1", "1", "1"},
            "Cuad_6", invalid, {f, n, n, n});
        row("your side Inf, the other 0", {"15", "10", "Inf", "0", "1", "1", "1"}, "Cuad_3",
            invalid, {f, n, n, n});
        row("a recipe side Inf, the other 0", {"0", "Inf", "8", "7", "1", "1", "1"}, "Cuad_7",
            invalid, {f, n, n, n});
        row("two infinite areas", {"Inf", "10", "Inf", "7", "1", "1", "1"}, "Cuad_4", invalid,
            {f, n, n, n});
        row("your sides 1E200: your area overflows", {"1", "1", "1E200", "1E200", "1", "1", "1"},
            "Cuad_3", overflow, {f, n, n, n});
        row("recipe sides 1E200: recipe area overflows",
            {"1E200", "1E200", "1", "1", "1", "1", "1"}, "Cuad_1", overflow, {f, n, n, n});
        row("quotient overflows", {"1E-300", "1", "1E10", "1", "1", "1", "1"}, "Cuad_5", overflow,
            {f, n, n, n});

        row("1E308 times a factor of 2 overflows", {"1", "1", "2", "1", "1", "1E308", "1"},
            "Cuad_6", overflow, {"2.00", n, n, n});
        row("your side Inf and an amount 0", {"15", "10", "Inf", "7", "1", "0", "1"}, "Cuad_6",
            invalid, {"+Inf", n, n, n});
        row("your side 1E400 and an amount 0", {"15", "10", "8", "1E400", "0", "1", "1"}, "Cuad_2",
            invalid, {"+Inf", n, n, n});
        row("a recipe side Inf and an amount Inf", {"Inf", "10", "8", "7", "1", "Inf", "1"},
            "Cuad_1", invalid, {"0.00", n, n, n});

        row("Nan in a side", {"15", "Nan", "8", "7", "1", "1", "1"}, "Cuad_5", invalid,
            {f, n, n, n});
        row("Nan in your side", {"15", "10", "8", "nan", "1", "1", "1"}, "Cuad_4", invalid,
            {f, n, n, n});
        row("Nan in Cuad_5", {"15", "10", "8", "7", "Nan", "1", "1"}, "Cuad_3", invalid,
            {factor, n, n, n});
        row("Nan in Cuad_6, Cuad_1 finished", {"15", "10", "8", "7", "1", "Nan", "1"}, "Cuad_1",
            invalid, {factor, need("0.37"), n, n});
        row("Nan in Cuad_6, Cuad_6 finished", {"15", "10", "8", "7", "1", "Nan", "1"}, "Cuad_6",
            invalid, {factor, need("0.37"), n, n});
        row("Nan in Cuad_7", {"15", "10", "8", "7", "1", "1", "Nan"}, "Cuad_5", invalid,
            {factor, need("0.37"), need("0.37"), n});

        // Where two failures could arise, the earlier step wins.
        row("your area overflows before the recipe's is invalid",
            {"Inf", "0", "1E200", "1E200", "1", "1", "1"}, "Cuad_1", overflow, {f, n, n, n});
        row("your area is invalid before the recipe's overflows",
            {"1E200", "1E200", "Inf", "0", "1", "1", "1"}, "Cuad_1", invalid, {f, n, n, n});
        row("Nan side before the entry error in Cuad_5", {"Nan", "10", "8", "7", "abc", "1", "1"},
            "Cuad_5", invalid, {f, n, n, n});
        row("entry error in Cuad_7 before the overflow of ingredient 1",
            {"1", "1", "2", "1", "1E308", "1", "abc"}, "Cuad_1", entry, {"2.00", n, n, n});
        row("overflow of ingredient 3 before the Nan of ingredient 1",
            {"1", "1", "2", "1", "Nan", "1", "1E308"}, "Cuad_2", overflow, {"2.00", n, n, n});
    }
    void failures() { kSection.checkRow(); }

    // The same calculations where the decimal separator is "," and the thousands separator ".".
    void decimalComma_data() {
        addColumns();
        row("worked example", {"15", "10", "8", "7", "500", "1", "3"}, "Cuad_1", "",
            {"0,37", need("186,67"), need("0,37"), need("1,12")});
        row("typed decimals", {"16,8", "9,8", "29,4", "0,3", "1,4", "1", "1"}, "Cuad_5", "",
            {"0,05", need("0,07"), need("0,05"), need("0,05")});
        row("grouped thousands", {"1", "1", "100", "100", "500", "1", "1"}, "Cuad_5", "",
            {"10.000,00", need("5.000.000,00"), need("10.000,00"), need("10.000,00")});
        row("1E308 in Cuad_6", {"15", "10", "8", "7", "1", "1E308", "1"}, "Cuad_6", "",
            {"0,37", need("0,37"), need("3,73333333333333E307"), need("0,37")});
        row("a point is rejected", {"15", "10", "8", "7", "1.5", "1", "1"}, "Cuad_5",
            "\"1.5\" is an invalid float.", {"0,37", n, n, n});
    }
    void decimalComma() { kSection.checkRow(&commaAndPoint); }

    // A failure part-way keeps the captions written before it and the earlier ones after it;
    // once the text is put right, the next event computes everything afresh.
    void failureKeepsEarlierCaptions() {
        WindowFixture w;
        kSection.setBoxes(w, {"15", "10", "8", "7", "1", "1", "1"});
        w.enterIn("Cuad_7");
        QCOMPARE(captionsOf(w), (QStringList{"0.37", need("0.37"), need("0.37"), need("0.37")}));

        kSection.setBoxes(w, {"15", "10", "15", "10", "500", "Nan", "3"});
        {
            DialogWatcher dialogs;
            w.enterIn("Cuad_3");
            QCOMPARE(dialogs.seen.size(), 1);
            QCOMPARE(firstLine(dialogs.seen[0]),
                     QStringLiteral("Invalid floating point operation."));
        }
        QCOMPARE(captionsOf(w), (QStringList{"1.00", need("500.00"), need("0.37"), need("0.37")}));

        w.box("Cuad_6")->setText(QStringLiteral("2"));
        QVERIFY(w.waitUntilActive());
        DialogWatcher dialogs;
        w.enterIn("Cuad_3");
        QCOMPARE(dialogs.seen.size(), 0);
        QCOMPARE(captionsOf(w), (QStringList{"1.00", need("500.00"), need("2.00"), need("3.00")}));
    }
};

QTEST_MAIN(RectangularMouldTest)
#include "test_rectangular_mould.moc"
