// The servings section driven through the real window: worked examples, the stored diner
// counts, and what each failure leaves on screen.
#include "WindowFixture.h"

class ServingsTest : public QObject {
    Q_OBJECT
  private slots:
    void tabOutOfFirstBoxAtStartUp() {
        WindowFixture w;
        QTest::keyClick(w.box("edit1"), Qt::Key_Tab);
        QCOMPARE(w.caption("Result0"), QStringLiteral("100.00"));
        for (const char* need : {"Result1", "Result2", "Result3"})
            QCOMPARE(w.caption(need), QStringLiteral("Necesitas: 1.00gr"));
        QCOMPARE(w.form->focusWidget(), w.box("edit2"));
    }

    void workedExample_data() {
        QTest::addColumn<QString>("finished");
        QTest::newRow("edit1") << "edit1";
        QTest::newRow("edit2") << "edit2";
    }
    void workedExample() {
        QFETCH(QString, finished);
        WindowFixture w;
        w.setTexts({{"edit1", "4"},
                    {"edit2", "6"},
                    {"Ingrediente_1", "250"},
                    {"Ingrediente_2", "100"},
                    {"Ingrediente_3", "3"}});
        w.enterIn(finished.toLatin1());
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 375.00gr"));
        QCOMPARE(w.caption("Result2"), QStringLiteral("Necesitas: 150.00gr"));
        QCOMPARE(w.caption("Result3"), QStringLiteral("Necesitas: 4.50gr"));
    }

    // An ingredient box works with the counts last stored, not with unconfirmed diner texts.
    void ingredientUsesStoredCounts() {
        WindowFixture w;
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}, {"Ingrediente_1", "250"}});
        w.enterIn("edit2");
        w.setTexts({{"edit2", "8"}, {"Ingrediente_1", "100"}});
        w.enterIn("Ingrediente_1");
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 150.00gr"));
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));  // untouched
    }

    void yourDinersZero() {
        WindowFixture w;
        w.setTexts({{"edit1", "3"}, {"edit2", "0"}, {"Ingrediente_2", "7"}});
        w.enterIn("edit1");
        QCOMPARE(w.caption("Result0"), QStringLiteral("0.00"));
        for (const char* need : {"Result1", "Result2", "Result3"})
            QCOMPARE(w.caption(need), QStringLiteral("Necesitas: 0.00gr"));
    }

    // One diner-handler run per row, then an ingredient run that shows the counts it stored:
    // the error (if any), the four captions, and Result1 after finishing Ingrediente_1 with 12.
    void dinerFailures_data() {
        QTest::addColumn<QStringList>("boxes");     // edit1, edit2, Ingrediente_2, _3, _1
        QTest::addColumn<QString>("error");         // the dialog's first line, empty for none
        QTest::addColumn<QStringList>("captions");  // Result0, Result2, Result3, Result1
        QTest::addColumn<QString>("afterwards");    // the error or Result1 of the follow-up
        const auto row = [](const char* name, const QStringList& boxes, const char* error,
                            const QStringList& captions, const char* afterwards) {
            QTest::newRow(name) << boxes << QString::fromUtf8(error) << captions
                                << QString::fromUtf8(afterwards);
        };
        const char* const divZero = "Floating point division by zero.";
        const char* const overflow = "Floating point overflow.";

        row("entry error in edit1: nothing stored, 0/0 next", {"x", "2", "1", "1", "1"},
            "\"x\" is an invalid float.", {f, n, n, n}, divZero);
        row("entry error in edit2: recipe count stored alone", {"4", "2,5", "1", "1", "1"},
            "\"2,5\" is an invalid float.", {f, n, n, n}, "Necesitas: 0.00gr");
        row("recipe 0, yours 4: division by zero, counts stored", {"0", "4", "1", "1", "1"},
            divZero, {f, n, n, n}, divZero);
        row("both 0: invalid operation", {"0", "0", "1", "1", "1"},
            "Invalid floating point operation.", {f, n, n, n}, divZero);
        row("quotient overflows", {"1e-300", "1e300", "1", "1", "1"}, overflow, {f, n, n, n},
            overflow);
        row("quotient fits, times 100 overflows", {"1", "1e307", "1", "1", "1"}, overflow,
            {f, n, n, n}, "Necesitas: 1.2E308gr");
        row("entry error in Ingrediente_2", {"2", "4", "abc", "1", "1"},
            "\"abc\" is an invalid float.", {"200.00", n, n, n}, "Necesitas: 24.00gr");
        row("entry error in Ingrediente_3", {"2", "4", "1", " 1 2 ", "1"},
            "\" 1 2 \" is an invalid float.", {"200.00", need("2.00"), n, n}, "Necesitas: 24.00gr");
        row("entry error in Ingrediente_1", {"2", "4", "1", "1", ""}, "\"\" is an invalid float.",
            {"200.00", need("2.00"), need("2.00"), n}, "Necesitas: 24.00gr");
        row("need amount overflows at ingredient 3", {"1e-10", "1", "1", "1e300", "1"}, overflow,
            {"1,000,000,000,000.00", need("10,000,000,000.00"), n, n},
            "Necesitas: 120,000,000,000.00gr");
        row("underflow is no error", {"1e300", "1e-300", "1", "1", "1"}, "",
            {"0.00", need("0.00"), need("0.00"), need("0.00")}, "Necesitas: 0.00gr");
    }
    void dinerFailures() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, error);
        QFETCH(QStringList, captions);
        QFETCH(QString, afterwards);
        WindowFixture w;
        const char* const names[] = {"edit1", "edit2", "Ingrediente_2", "Ingrediente_3",
                                     "Ingrediente_1"};
        for (int i = 0; i < 5; ++i)
            w.box(names[i])->setText(boxes[i]);
        {
            DialogWatcher dialogs;
            w.enterIn("edit2");
            QCOMPARE(dialogs.seen.size(), error.isEmpty() ? 0 : 1);
            if (!error.isEmpty()) QCOMPARE(firstLine(dialogs.seen[0]), error);
        }
        QCOMPARE((QStringList{w.caption("Result0"), w.caption("Result2"), w.caption("Result3"),
                              w.caption("Result1")}),
                 captions);
        // The texts of the boxes never change on a failure.
        QCOMPARE(w.box("edit2")->text(), boxes[1]);

        w.box("Ingrediente_1")->setText(QStringLiteral("12"));
        QVERIFY(w.waitUntilActive());
        DialogWatcher dialogs;
        w.enterIn("Ingrediente_1");
        const QString seen =
            dialogs.seen.isEmpty() ? w.caption("Result1") : firstLine(dialogs.seen[0]);
        QCOMPARE(seen, afterwards);
    }

    void ingredientBeforeAnyCounts_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("error");
        QTest::newRow("1 g") << "1"
                             << "Floating point division by zero.";
        QTest::newRow("0 g") << "0"
                             << "Invalid floating point operation.";
    }
    void ingredientBeforeAnyCounts() {
        QFETCH(QString, amount);
        QFETCH(QString, error);
        WindowFixture w;
        w.box("Ingrediente_1")->setText(amount);
        DialogWatcher dialogs;
        w.enterIn("Ingrediente_1");
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(firstLine(dialogs.seen[0]), error);
        QCOMPARE(w.caption("Result1"), n);
    }

    // After a trap the next calculation is as if nothing had happened.
    void calculationAfterTrapIsOrdinary() {
        WindowFixture w;
        w.setTexts({{"edit1", "0"}, {"edit2", "4"}});
        {
            DialogWatcher dialogs;
            w.enterIn("edit1");
            QCOMPARE(dialogs.seen.size(), 1);
        }
        w.setTexts({{"edit1", "4"}, {"edit2", "6"}, {"Ingrediente_1", "250"}});
        DialogWatcher dialogs;
        w.enterIn("edit1");
        QCOMPARE(dialogs.seen.size(), 0);
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 375.00gr"));
    }

    // The need labels grow with their text, their left edge in place.
    void labelsResizeToTheirText() {
        WindowFixture w;
        QLabel* need = w.label("Result1");
        const QRect before = need->geometry();
        w.setTexts({{"edit1", "1"}, {"edit2", "1000"}});
        w.enterIn("edit1");
        QCOMPARE(need->x(), before.x());
        QCOMPARE(need->y(), before.y());
        QVERIFY(need->width() > before.width());
        QVERIFY(qAbs(need->width() - need->sizeHint().width()) <= 1);  // Qt's own measure
    }
};

QTEST_MAIN(ServingsTest)
#include "test_servings.moc"
