// The round-mould section driven through the real window: the worked examples, which captions
// each box's handler writes, and what each failure leaves on screen.
#include "SectionCase.h"

namespace {
const Section kSection{{"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"},
                       {"Label16", "Label17", "Label18", "Label19"},
                       {"edit1", "edit2", "Ingrediente_1", "Ingrediente_2", "Ingrediente_3",
                        "Cuad_1", "Cuad_2", "Cuad_3", "Cuad_4", "Cuad_5", "Cuad_6", "Cuad_7"},
                       {"Result0", "Result1", "Result2", "Result3", "Label29", "Label30", "Label26",
                        "Label27", "Label28"}};

QStringList captionsOf(const WindowFixture& w) {
    return captionsOf(w, kSection.labels);
}
}  // namespace

class RoundMouldTest : public QObject {
    Q_OBJECT
  private slots:
    // Distinct amounts (250, 1, 100 g) show which box feeds which need label.
    void eachBoxWritesItsOwnLabels_data() {
        addColumns();
        const QStringList boxes{"18", "24", "250", "1", "100"};
        const QString factor = QStringLiteral("1.78");
        row("Edit6: factor and all three", boxes, "Edit6", "",
            {factor, need("444.44"), need("1.78"), need("177.78")});
        row("Edit7: the same as Edit6", boxes, "Edit7", "",
            {factor, need("444.44"), need("1.78"), need("177.78")});
        row("Edit8: factor and ingredient 1", boxes, "Edit8", "", {factor, need("444.44"), n, n});
        row("Edit9: general factor and ingredient 2", boxes, "Edit9", "",
            {"1.77777777777778", n, need("1.78"), n});
        row("Edit10: factor and ingredient 3", boxes, "Edit10", "", {factor, n, n, need("177.78")});
        row("start-up texts", {"18", "24", "1", "1", "1"}, "Edit6", "",
            {factor, need("1.78"), need("1.78"), need("1.78")});
    }
    void eachBoxWritesItsOwnLabels() { kSection.checkRow(); }

    // Finished calculations with the ordinary edge values. Where the order of the steps shows
    // (the x100 / 100 pairs, the square rather than the shown factor), see the step tests
    // (tests/recipe); here only the wiring and the label rules.
    void calculations_data() {
        addColumns();
        row("equal diameters", {"24", "24", "250", "1.5", "0"}, "Edit6", "",
            {"1.00", need("250.00"), need("1.50"), need("0.00")});
        row("your diameter 0", {"18", "0", "250", "1", "100"}, "Edit7", "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")});
        row("recipe diameter negative", {"-18", "24", "250", "1", "100"}, "Edit6", "",
            {"1.78", need("444.44"), need("1.78"), need("177.78")});
        row("your diameter negative", {"18", "-24", "250", "1", "100"}, "Edit6", "",
            {"1.78", need("444.44"), need("1.78"), need("177.78")});
        row("negative and zero amounts", {"18", "24", "-250", "1", "0"}, "Edit6", "",
            {"1.78", need("-444.44"), need("1.78"), need("0.00")});
        row("grouped thousands", {"1", "100", "1000", "1", "1"}, "Edit8", "",
            {"10,000.00", need("10,000,000.00"), n, n});
        row("amount of 1E306 fits after x100", {"18", "24", "1", "1E306", "1"}, "Edit9", "",
            {"1.77777777777778", n, need("1.77777777777778E306"), n});
        row("factor underflows to zero", {"1E200", "1", "1", "1", "1"}, "Edit6", "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")});
        row("subnormal factor in the general format", {"1E160", "1", "1", "1", "1"}, "Edit9", "",
            {"9.99988867182683E-321", n, need("0.00"), n});
        row("subnormal factor is not zero: times Inf", {"1E160", "1", "Inf", "1", "1"}, "Edit8", "",
            {"0.00", need("+Inf"), n, n});
        row("your diameter Inf", {"18", "Inf", "250", "1", "100"}, "Edit6", "",
            {"+Inf", need("+Inf"), need("+Inf"), need("+Inf")});
        row("your diameter 1E400, recipe 0", {"0", "1E400", "250", "1", "100"}, "Edit7", "",
            {"+Inf", need("+Inf"), need("+Inf"), need("+Inf")});
        row("your diameter -Inf squares to +Inf", {"18", "-Inf", "1", "1", "1"}, "Edit9", "",
            {"+Inf", n, need("+Inf"), n});
        row("recipe diameter Inf", {"Inf", "24", "250", "1", "100"}, "Edit6", "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")});
        row("Nan in Edit9 is not shown by Edit8", {"18", "24", "1", "Nan", "1"}, "Edit8", "",
            {"1.78", need("1.78"), n, n});
        row("Nan in Edit9 is not shown by Edit10", {"18", "24", "1", "Nan", "1"}, "Edit10", "",
            {"1.78", n, n, need("1.78")});
    }
    void calculations() { kSection.checkRow(); }

    // Each failure stops the handler at its step: the captions written before it stay.
    void failures_data() {
        addColumns();
        const char* const entry = "\"abc\" is an invalid float.";
        const char* const divZero = "Floating point division by zero.";
        const char* const invalid = "Invalid floating point operation.";
        const char* const overflow = "Floating point overflow.";
        const QString factor = QStringLiteral("1.78");

        row("entry error in Edit6", {"abc", "24", "1", "1", "1"}, "Edit8", entry, {f, n, n, n});
        row("entry error in Edit7", {"18", "2,5", "1", "1", "1"}, "Edit10",
            "\"2,5\" is an invalid float.", {f, n, n, n});
        row("entry errors in both diameters: Edit6 is read first", {"abc", "x", "1", "1", "1"},
            "Edit7", entry, {f, n, n, n});
        row("entry error in Edit10, Edit8 finished", {"18", "24", "1", "1", "abc"}, "Edit8", entry,
            {factor, n, n, n});
        row("entry error in Edit8, Edit9 finished", {"18", "24", "abc", "1", "1"}, "Edit9", entry,
            {"1.77777777777778", n, n, n});
        row("entry error in Edit9, Edit6 finished", {"18", "24", "1", "abc", "1"}, "Edit6", entry,
            {factor, n, n, n});
        row("entry error in Edit8, Edit10 finished", {"18", "24", "abc", "1", "1"}, "Edit10", entry,
            {factor, n, n, n});

        row("recipe diameter 0", {"0", "24", "1", "1", "1"}, "Edit6", divZero, {f, n, n, n});
        row("both diameters 0", {"0", "0", "1", "1", "1"}, "Edit7", invalid, {f, n, n, n});
        row("both diameters Inf", {"Inf", "-Inf", "1", "1", "1"}, "Edit9", invalid, {f, n, n, n});
        row("quotient overflows", {"1E-300", "1E10", "1", "1", "1"}, "Edit6", overflow,
            {f, n, n, n});
        row("diameters 1 and 1E200: square overflows", {"1", "1E200", "1", "1", "1"}, "Edit8",
            overflow, {f, n, n, n});
        row("square fits, x100 of the factor overflows", {"1", "2E153", "1", "1", "1"}, "Edit9",
            overflow, {f, n, n, n});

        row("2E306 in Edit9, Edit8 finished: x100 overflows", {"18", "24", "1", "2E306", "1"},
            "Edit8", overflow, {factor, n, n, n});
        row("2E306 in Edit9, Edit9 finished", {"18", "24", "1", "2E306", "1"}, "Edit9", overflow,
            {"1.77777777777778", n, n, n});
        row("1E308 in Edit10: the product overflows", {"18", "24", "1", "1", "1E308"}, "Edit10",
            overflow, {factor, n, n, n});
        row("your diameter Inf and an amount 0", {"18", "Inf", "1", "1", "0"}, "Edit8", invalid,
            {"+Inf", n, n, n});
        row("your diameter 1E400, recipe 0, amount 0", {"0", "1E400", "0", "1", "1"}, "Edit9",
            invalid, {"+Inf", n, n, n});
        row("recipe diameter Inf and an amount Inf", {"Inf", "24", "1", "Inf", "1"}, "Edit10",
            invalid, {"0.00", n, n, n});
        row("factor underflows to zero, amount Inf", {"1E200", "1", "Inf", "1", "1"}, "Edit8",
            invalid, {"0.00", n, n, n});

        row("Nan in Edit7, Edit6 finished", {"18", "Nan", "1", "1", "1"}, "Edit6", invalid,
            {f, n, n, n});
        row("Nan in Edit7, Edit7 finished", {"18", "Nan", "1", "1", "1"}, "Edit7", invalid,
            {f, n, n, n});
        row("Nan in Edit7, Edit8 finished", {"18", "Nan", "1", "1", "1"}, "Edit8", invalid,
            {f, n, n, n});
        row("Nan in Edit7, Edit9 finished: shown as Nan", {"18", "Nan", "1", "1", "1"}, "Edit9",
            invalid, {"Nan", n, n, n});
        row("Nan in Edit7, Edit10 finished", {"18", "Nan", "1", "1", "1"}, "Edit10", invalid,
            {f, n, n, n});
        row("Nan in Edit9, Edit9 finished", {"18", "24", "1", "Nan", "1"}, "Edit9", invalid,
            {"1.77777777777778", n, n, n});
        row("Nan in Edit9, Edit6 finished", {"18", "24", "1", "Nan", "1"}, "Edit6", invalid,
            {factor, need("1.78"), n, n});
        row("Nan in Edit8, Edit7 finished", {"18", "24", "nan", "1", "1"}, "Edit7", invalid,
            {factor, n, n, n});

        // Where two failures could arise, the earlier step wins.
        row("division by zero before the entry error in Edit8", {"0", "24", "abc", "1", "1"},
            "Edit8", divZero, {f, n, n, n});
        row("entry error in Edit10 before the overflow of ingredient 1",
            {"18", "24", "2E306", "1", "abc"}, "Edit8", entry, {factor, n, n, n});
        row("overflow of ingredient 3 before the Nan of ingredient 1",
            {"18", "24", "Nan", "1", "2E306"}, "Edit6", overflow, {factor, n, n, n});
        row("overflow of ingredient 3 stops Edit8 too", {"18", "24", "1", "1", "2E306"}, "Edit8",
            overflow, {factor, n, n, n});
    }
    void failures() { kSection.checkRow(); }

    // The same calculations where the decimal separator is "," and the thousands separator ".".
    void decimalComma_data() {
        addColumns();
        row("worked example", {"18", "24", "250", "1", "100"}, "Edit6", "",
            {"1,78", need("444,44"), need("1,78"), need("177,78")});
        row("general factor", {"18", "24", "250", "1", "100"}, "Edit9", "",
            {"1,77777777777778", n, need("1,78"), n});
        row("typed decimals", {"18", "18,9", "42", "1", "1"}, "Edit8", "",
            {"1,10", need("46,30"), n, n});
        row("grouped thousands", {"1", "100", "1000", "1", "1"}, "Edit8", "",
            {"10.000,00", need("10.000.000,00"), n, n});
        row("large amount in the general format", {"18", "24", "1", "1E306", "1"}, "Edit9", "",
            {"1,77777777777778", n, need("1,77777777777778E306"), n});
        row("a point is rejected", {"18", "18.9", "1", "1", "1"}, "Edit8",
            "\"18.9\" is an invalid float.", {f, n, n, n});
    }
    void decimalComma() { kSection.checkRow(&commaAndPoint); }

    // Captions stay until their own handler rewrites them: need labels keep earlier values, and
    // the factor keeps the general format until another box of the section is finished.
    void captionsFollowTheLastBox() {
        WindowFixture w;
        w.setTexts(
            {{"Edit6", "18"}, {"Edit7", "24"}, {"Edit8", "1"}, {"Edit9", "1"}, {"Edit10", "1"}});
        w.enterIn("Edit6");
        QCOMPARE(captionsOf(w), (QStringList{"1.78", need("1.78"), need("1.78"), need("1.78")}));

        w.setTexts({{"Edit8", "250"}, {"Edit9", "2"}, {"Edit10", "100"}});
        w.enterIn("Edit9");
        QCOMPARE(captionsOf(w),
                 (QStringList{"1.77777777777778", need("1.78"), need("3.56"), need("1.78")}));

        w.enterIn("Edit10");
        QCOMPARE(captionsOf(w), (QStringList{"1.78", need("1.78"), need("3.56"), need("177.78")}));

        w.enterIn("Edit9");
        QCOMPARE(w.caption("Label16"), QStringLiteral("1.77777777777778"));
        w.enterIn("Edit8");
        QCOMPARE(captionsOf(w),
                 (QStringList{"1.78", need("444.44"), need("3.56"), need("177.78")}));
    }

    // A failure part-way keeps the captions written before it and the earlier ones after it;
    // once the text is put right, the next event computes everything afresh.
    void failureKeepsEarlierCaptions() {
        WindowFixture w;
        w.setTexts(
            {{"Edit6", "18"}, {"Edit7", "24"}, {"Edit8", "1"}, {"Edit9", "1"}, {"Edit10", "1"}});
        w.enterIn("Edit6");
        w.setTexts({{"Edit7", "36"}, {"Edit9", "Nan"}});
        {
            DialogWatcher dialogs;
            w.enterIn("Edit6");
            QCOMPARE(dialogs.seen.size(), 1);
            QCOMPARE(firstLine(dialogs.seen[0]),
                     QStringLiteral("Invalid floating point operation."));
        }
        QCOMPARE(captionsOf(w), (QStringList{"4.00", need("4.00"), need("1.78"), need("1.78")}));

        w.setTexts({{"Edit9", "1"}});
        QVERIFY(w.waitUntilActive());
        DialogWatcher dialogs;
        w.enterIn("Edit6");
        QCOMPARE(dialogs.seen.size(), 0);
        QCOMPARE(captionsOf(w), (QStringList{"4.00", need("4.00"), need("4.00"), need("4.00")}));
    }

    // Leaving Edit9 by Tab, or pressing a label while it has the focus, runs Edit9's own
    // handler: the factor in the general format and only ingredient 2.
    void otherWaysToFinishEdit9_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("press on Label16") << "press";
    }
    void otherWaysToFinishEdit9() {
        QFETCH(QString, how);
        WindowFixture w;
        w.setTexts({{"Edit6", "18"},
                    {"Edit7", "24"},
                    {"Edit8", "250"},
                    {"Edit9", "1"},
                    {"Edit10", "100"}});
        EditBox* edit9 = w.focusQuietly("Edit9");
        if (how == "tab") {
            QTest::keyClick(edit9, Qt::Key_Tab);
        } else {
            QTest::mousePress(w.label("Label16"), Qt::LeftButton);
            QTest::mouseRelease(w.label("Label16"), Qt::LeftButton);
        }
        QCOMPARE(captionsOf(w), (QStringList{"1.77777777777778", n, need("1.78"), n}));
    }
};

QTEST_MAIN(RoundMouldTest)
#include "test_round_mould.moc"
