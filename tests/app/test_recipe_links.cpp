// Recipe links: the program started with a link computes the sections it names; a link opened
// puts its figures in the boxes with the reader's own separators; a faulty link changes nothing
// and says why, without the error dialog; "Copiar enlace" puts the figures' link on the
// clipboard, and that link opened elsewhere shows the same figures.
#include <QClipboard>
#include <QGuiApplication>

#include "SiteSettings.h"
#include "WindowFixture.h"

namespace {

// The boxes' texts and the captions a test compares, by name.
QStringList shown(const WindowFixture& w, std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) {
        auto* box = w.form->findChild<EditBox*>(QString::fromLatin1(name));
        texts << (box ? box->text() : w.caption(name));
    }
    return texts;
}

const char* const everyBox[] = {
    "edit1",  "edit2",  "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6",
    "Edit7",  "Edit8",  "Edit9",         "Edit10",        "Cuad_1",        "Cuad_2",
    "Cuad_3", "Cuad_4", "Cuad_5",        "Cuad_6",        "Cuad_7"};

QStringList boxTexts(const WindowFixture& w) {
    QStringList texts;
    for (const char* name : everyBox)
        texts << w.box(name)->text();
    return texts;
}

}  // namespace

class RecipeLinksTest : public QObject {
    Q_OBJECT
  private slots:
    // Started as the system starts it for a link on a blog: the worked servings example.
    void programStartedWithALink() {
        const ChildRun run = runChild(QStringLiteral("link"),
                                      {QStringLiteral("zevoderaviz:?comensales=4&tus=6&g=250")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.lines,
                 (QStringList{"edit1=4", "edit2=6", "Ingrediente_1=250", "Edit7=24", "Cuad_4=7",
                              "Result0=150.00", "Result1=Necesitas: 375.00gr", "Label16=---",
                              "Label30=---"}));
    }

    // Each section the link names is computed whole; the others keep their start-up texts and
    // captions. Figures arrive with a dot and show with the reader's separators.
    void linkFillsAndComputesItsSections_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("commaDecimals");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("servings")
            << "https://zevoderaviz.velbrano.es/calculadora/?comensales=4&tus=6&g=250,100,3"
            << false
            << QStringList{"Result0", "Result1", "Result2", "Result3", "Label16", "Label30"}
            << QStringList{"150.00", need("375.00"), need("150.00"), need("4.50"), f, f};
        QTest::newRow("round mould, comma decimals")
            << "?molde=18&tumolde=24&gmolde=250.5" << true
            << QStringList{"Edit8", "Label16", "Label17", "Result0"}
            << QStringList{"250,5", "1,78", need("445,33"), f};
        QTest::newRow("rectangular mould, a gap in the list")
            << "?lados=15,10&tuslados=30,20&glados=100,,3" << false
            << QStringList{"Cuad_5", "Cuad_6", "Cuad_7", "Label30", "Label26", "Label28"}
            << QStringList{"100", "1", "3", "4.00", need("400.00"), need("12.00")};
        QTest::newRow("no query") << "zevoderaviz:" << false << QStringList{"edit1", "Result0"}
                                  << QStringList{"1", f};
    }
    void linkFillsAndComputesItsSections() {
        QFETCH(QString, link);
        QFETCH(bool, commaDecimals);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        WindowFixture w(commaDecimals ? &commaAndPoint : &pointAndComma);
        DialogWatcher dialogs;
        w.form->openRecipeLink(link);
        QCOMPARE(dialogs.seen.size(), 0);
        QStringList texts;
        for (const QString& name : names)
            texts << shown(w, {qPrintable(name)});
        QCOMPARE(texts, expected);
    }

    // A faulty link changes no box and no caption, and one message says what was wrong, with
    // OK alone.
    void faultyLinkChangesNothing_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown key") << "?comensales=4&personas=6"
                                     << "personas";
        QTest::newRow("repeated key") << "?tus=6&tus=8"
                                      << "repite";
        QTest::newRow("rejected figure") << "?comensales=4&g=250,abc"
                                         << "abc";
        QTest::newRow("too long") << "?g=" + QString(700, u'1') << "largo";
        QTest::newRow("not a link") << "C:\\recetas\\tarta.txt"
                                    << "no es";
    }
    void faultyLinkChangesNothing() {
        QFETCH(QString, link);
        QFETCH(QString, why);
        WindowFixture w;
        const QStringList before = boxTexts(w);
        DialogWatcher dialogs;
        w.form->openRecipeLink(link);
        QCOMPARE(dialogs.seen.size(), 1);
        const SeenDialog& d = dialogs.seen[0];
        QCOMPARE(d.icon, QMessageBox::NoIcon);
        QCOMPARE(d.buttons, QStringList{"&OK"});
        QVERIFY2(d.text.startsWith(QStringLiteral("No se ha podido abrir el enlace de la receta.")),
                 qPrintable(d.text));
        QVERIFY2(d.text.contains(why, Qt::CaseInsensitive), qPrintable(d.text));
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(boxTexts(w), before);
        QCOMPARE(shown(w, {"Result0", "Label16", "Label30"}), (QStringList{f, f, f}));
    }

    // More than one argument is no link: nothing opens but the message.
    void severalArgumentsAreRefused() {
        WindowFixture w;
        DialogWatcher dialogs;
        w.form->openStartArguments({QStringLiteral("?tus=2"), QStringLiteral("?tus=3")});
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(dialogs.seen[0].text.contains(QStringLiteral("un solo enlace")));
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(w.box("edit2")->text(), QStringLiteral("1"));
    }

    // A calculation the figures make fail (no recipe diners) shows the error dialog, as typed
    // figures would; the sections are independent, and after OK the next one is computed, as the
    // user's next confirmation would.
    void failingSectionComesBeforeTheNext() {
        WindowFixture w;
        DialogWatcher dialogs;
        w.form->openRecipeLink(QStringLiteral("?comensales=0&tus=4&molde=10&tumolde=15"));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(firstLine(dialogs.seen[0]), QStringLiteral("Floating point division by zero."));
        QCOMPARE(w.caption("Label16"), f);  // not before the dialog has closed
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(w.box("Edit7")->text(), QStringLiteral("15"));
        QTRY_COMPARE(w.caption("Label16"), QStringLiteral("2.25"));
        QCOMPARE(w.caption("Label17"), QStringLiteral("Necesitas: 2.25gr"));
        QCOMPARE(w.caption("Result0"), f);
        QCOMPARE(dialogs.seen.size(), 1);
    }

    // Two failing sections: one dialog after the other, then the third section.
    void eachFailingSectionHasItsDialog() {
        WindowFixture w;
        DialogWatcher dialogs;
        w.form->openRecipeLink(QStringLiteral("?comensales=0&tus=0&molde=0&tumolde=15&lados=30"));
        QVERIFY(dialogs.waitAnswered());
        QTRY_COMPARE(dialogs.seen.size(), 2);
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(firstLine(dialogs.seen[0]), QStringLiteral("Invalid floating point operation."));
        QCOMPARE(firstLine(dialogs.seen[1]), QStringLiteral("Floating point division by zero."));
        QTRY_COMPARE(w.caption("Label30"), QStringLiteral("0.19"));
        QCOMPARE(w.caption("Label16"), f);
    }

    // "Copiar enlace" from the menu, as a user chooses it: the calculator's page on the site with
    // the figures in the boxes, on the clipboard and in the message; opened in a window with
    // other separators, it shows the same figures.
    void copiedLinkOpensTheSameFigures() {
        QString link;
        {
            WindowFixture w(&commaAndPoint);
            w.setTexts({{"edit1", "4"},
                        {"edit2", "6"},
                        {"Ingrediente_1", "250,5"},
                        {"Edit7", "22"},
                        {"Cuad_6", "abc"}});
            w.enterIn("edit2");
            DialogWatcher dialogs;
            QVERIFY(openMenu(w.form.get(), "MenuItem1"));
            clickMenuEntry(w.form.get(), "MenuItem1", "MenuItem5");
            QTRY_COMPARE(dialogs.seen.size(), 1);
            link = QGuiApplication::clipboard()->text();
            QVERIFY2(dialogs.seen[0].text.endsWith(link), qPrintable(dialogs.seen[0].text));
            QVERIFY(dialogs.waitAnswered());
        }
        // A box the rule rejects ("abc") is left out, as a gap before the box after it.
        QCOMPARE(link, QString::fromLatin1(site::URL_Calculadora) +
                           QStringLiteral("?comensales=4&tus=6&g=250.5,1,1&molde=18&tumolde=22&"
                                          "gmolde=1,1,1&lados=15,10&tuslados=8,7&glados=1,,1"));
        WindowFixture w(&pointAndComma);
        w.form->openRecipeLink(link);
        QCOMPARE(shown(w, {"Ingrediente_1", "Result0", "Result1", "Edit7", "Label16"}),
                 (QStringList{"250.5", "150.00", need("375.75"), "22", "1.49"}));
        QCOMPARE(w.box("Cuad_6")->text(), QStringLiteral("1"));  // its start-up text
    }
};

QTEST_MAIN(RecipeLinksTest)
#include "test_recipe_links.moc"
