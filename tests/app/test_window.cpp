// The window as the user first sees it: layout, captions, fonts, focus, tab order, the logo.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleHints>

#include "DesktopLooks.h"
#include "WindowFixture.h"
#include "widgets/PictureBox.h"

namespace {

// Where a control stands on the window's client area.
QPoint clientPosition(const QWidget* control) {
    return control->mapTo(control->window()->findChild<QWidget*>(QStringLiteral("clientArea")),
                          QPoint(0, 0));
}

// A place given in a group box's client area (inside its frame, below its caption), on the
// window's client area.
QPoint inGroup(QPoint group, QPoint at) {
    return group + QPoint(2, 18) + at;
}
}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The layout as stored needs a font whose captions fit it (wider fonts grow it).
        QApplication::setFont(designFittingFont());
    }

    void windowFrame() {
        WindowFixture w;
        QCOMPARE(w.form->windowTitle(),
                 QStringLiteral("Zevoderaviz Ingredienes y Moldes By Velbrano"));
        QCOMPARE(w.form->objectName(), QStringLiteral("Form1"));
        // The client area keeps the layout below a menu bar as tall as its font needs.
        const int menuBar = w.form->menuBar()->height();
        QVERIFY(menuBar >= w.form->menuBar()->fontMetrics().height());
        QCOMPARE(w.form->size(), QSize(933, menuBar + 478));
        QCOMPARE(w.form->centralWidget()->geometry(), QRect(0, menuBar, 933, 478));
        QCOMPARE(w.form->pos(), QPoint(301, 127));
        QCOMPARE(w.form->centralWidget()->palette().color(QPalette::Window), QColor("#A4B3FB"));
        QVERIFY(!w.form->windowIcon().isNull());
    }

    // Each control where the layout puts it on the window, in the container of its section: the
    // servings section's frameless one, the mould sections' group boxes.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QPoint>("position");  // on the window's client area
        QTest::addColumn<QSize>("size");       // empty: a label, sized by its text
        QTest::addColumn<QString>("text");
        const QString win = QStringLiteral("clientArea");
        const QString servings = QStringLiteral("servingsSection");
        const QSize label;
        auto row = [](const char* name, const QString& parent, QPoint at, QSize size,
                      const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << parent << at << size
                                << QString::fromUtf8(text);
        };
        row("Label12", servings, {88, 0}, label, "COMENSALES");
        row("Label1", servings, {8, 48}, label, "Comensales Receta");
        row("edit1", servings, {112, 48}, {63, 23}, "1");
        row("Label2", servings, {192, 48}, label, "Tus Comensales");
        row("edit2", servings, {280, 48}, {63, 23}, "1");
        row("Result0", servings, {377, 48}, label, "---");
        row("Label3", servings, {8, 80}, label, "1º Ingrediente");
        row("Ingrediente_1", servings, {112, 80}, {63, 23}, "1");
        row("Result1", servings, {281, 80}, label, "Necesitas:");
        row("Label4", servings, {8, 112}, label, "2º Ingrediente");
        row("Ingrediente_2", servings, {112, 112}, {63, 23}, "1");
        row("Result2", servings, {280, 112}, label, "Necesitas:");
        row("Label5", servings, {8, 144}, label, "3º Ingrediente");
        row("Ingrediente_3", servings, {112, 144}, {63, 23}, "1");
        row("Result3", servings, {281, 144}, label, "Necesitas:");
        const QString round = QStringLiteral("GroupBox2");
        row("Label7", round, inGroup({0, 218}, {16, 6}), label, "Molde Receta");
        row("Label8", round, inGroup({0, 218}, {176, 8}), label, "Tu Molde");
        row("Label16", round, inGroup({0, 218}, {296, 8}), label, "---");
        row("Label29", round, inGroup({0, 218}, {856, 6}), label, "---");
        row("Label9", round, inGroup({0, 218}, {8, 38}), label, "1º Ingrediente gr.");
        row("Label10", round, inGroup({0, 218}, {8, 70}), label, "2º Ingrediente gr.");
        row("Label11", round, inGroup({0, 218}, {8, 102}), label, "3º Ingrediente gr.");
        row("Label17", round, inGroup({0, 218}, {200, 38}), label, "Necesitas:");
        row("Label18", round, inGroup({0, 218}, {200, 68}), label, "Necesitas:");
        row("Label19", round, inGroup({0, 218}, {200, 102}), label, "Necesitas:");
        row("Edit6", round, {112, 240}, {56, 23}, "18");
        row("Edit7", round, {232, 240}, {56, 23}, "24");
        row("Edit8", round, {112, 272}, {56, 23}, "1");
        row("Edit9", round, {112, 304}, {56, 23}, "1");
        row("Edit10", round, {112, 336}, {56, 23}, "1");
        const QString rect = QStringLiteral("GroupBox1");
        row("Label13", rect, inGroup({368, 216}, {24, 8}), label, "Molde Receta");
        row("Label22", rect, inGroup({368, 216}, {110, 8}), label, "L");
        row("Label24", rect, inGroup({368, 216}, {192, 8}), label, "A");
        row("Label21", rect, inGroup({368, 216}, {264, 10}), label, "Tu Molde");
        row("Label23", rect, inGroup({368, 216}, {336, 8}), label, "L");
        row("Label25", rect, inGroup({368, 216}, {408, 8}), label, "A");
        row("Label30", rect, inGroup({368, 216}, {480, 6}), label, "---");
        row("Label14", rect, inGroup({368, 216}, {32, 40}), label, "1º Ingrediente gr.");
        row("Label15", rect, inGroup({368, 216}, {32, 72}), label, "2º Ingrediente gr.");
        row("Label20", rect, inGroup({368, 216}, {32, 104}), label, "3º Ingrediente gr.");
        row("Cuad_5", rect, inGroup({368, 216}, {128, 40}), {50, 23}, "1");
        row("Cuad_6", rect, inGroup({368, 216}, {128, 72}), {50, 23}, "1");
        row("Cuad_7", rect, inGroup({368, 216}, {128, 104}), {50, 23}, "1");
        row("Label26", rect, inGroup({368, 216}, {344, 40}), label, "Necesitas:");
        row("Label27", rect, inGroup({368, 216}, {344, 72}), label, "Necesitas:");
        row("Label28", rect, inGroup({368, 216}, {344, 104}), label, "Necesitas:");
        row("Cuad_1", rect, {498, 240}, {50, 23}, "15");
        row("Cuad_2", rect, {576, 240}, {48, 23}, "10");
        row("Cuad_3", rect, {720, 240}, {48, 23}, "8");
        row("Cuad_4", rect, {792, 240}, {48, 23}, "7");
        row("Label6", win, {304, 168}, label, "MOLDES");
        row("StaticText1", win, {256, 424}, {160, 25}, "Acceder al Blog");
        row("Image1", win, {424, 400}, {71, 72}, "");
        row("StaticText2", win, {504, 424}, {100, 17}, "Ver Moldes");
        row("GroupBox2", win, {0, 218}, {364, 168}, "Moldes Redondos");
        row("GroupBox1", win, {368, 216}, {568, 170}, "Moldes Rectangulares o Cuadrados");
        row("servingsSection", win, {0, 0}, {933, 168}, "");  // draws nothing of its own
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        WindowFixture w;
        auto* control = w.form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(clientPosition(control), position);
        if (size.isValid()) QCOMPARE(control->size(), size);
        if (auto* box = qobject_cast<EditBox*>(control)) {
            QCOMPARE(box->text(), text);
            QVERIFY(box->alignment() & Qt::AlignRight);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(group->title(), text);
        } else if (name == QLatin1String("servingsSection")) {
            QVERIFY(!control->autoFillBackground());
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        } else if (auto* label = qobject_cast<QLabel*>(control); label && name != "Image1") {
            QCOMPARE(label->text(), text);
            if (!size.isValid()) {  // fits its text, by Qt's own measure within a pixel
                QVERIFY(qAbs(label->width() - label->sizeHint().width()) <= 1);
                QVERIFY(qAbs(label->height() - label->sizeHint().height()) <= 1);
            }
        }
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::newRow("result") << "Result0" << 13;
        QTest::newRow("need in a group box") << "Label27" << 13;
        QTest::newRow("heading 27") << "Label12" << 27;
        QTest::newRow("heading 29") << "Label6" << 29;
        QTest::newRow("link") << "StaticText1" << 13;
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        WindowFixture w;
        const QFont font = w.label(name.toLatin1())->font();
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(font.bold());
    }

    // A control whose font role the program does not know (a slip in the form) stops the
    // start-up with a message that names it, rather than showing it in some other font.
    void unknownFontRoleStopsTheStart() {
        const ChildRun run = runChild(QStringLiteral("unknown-role"));
        QVERIFY(run.status == QProcess::CrashExit || run.exitCode != 0);
        QVERIFY(!run.lines.contains(QStringLiteral("classified")));
        QVERIFY2(run.errorOutput.contains(QStringLiteral("Label17")) &&
                     run.errorOutput.contains(QStringLiteral("\"resutl\"")),
                 qPrintable(run.errorOutput));
    }

    void startUpState() {
        WindowFixture w;
        QCOMPARE(QApplication::focusWidget(), w.box("edit1"));
        QCOMPARE(w.box("edit1")->selectedText(), QStringLiteral("1"));
        QVERIFY(!w.label("Label29")->isVisible() ||
                !w.label("Label29")->visibleRegion().boundingRect().intersects(
                    w.label("Label29")->rect()));
    }

    // On a touch screen the first box has the focus from the start but not yet the user's
    // finger: the first tap on it selects its text, so that a digit typed replaces it; the next
    // tap places the cursor, as on any text field.
    void firstTapOnAFocusedBoxSelectsItsText() {
        WindowFixture w;
        QPointingDevice* finger = QTest::createTouchDevice();
        EditBox* edit1 = w.box("edit1");
        const auto tap = [&](QPoint at) {
            QTest::touchEvent(edit1, finger).press(0, at, edit1);
            QTest::touchEvent(edit1, finger).release(0, at, edit1);
        };
        tap(edit1->rect().center());
        QCOMPARE(QApplication::focusWidget(), edit1);
        QCOMPARE(edit1->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(edit1, "4");
        QCOMPARE(edit1->text(), QStringLiteral("4"));
        // A later tap, made as a tap of its own: two taps within the double-click time make a
        // double tap, which selects a word, and how far apart they may be differs between Qt
        // releases.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        tap(edit1->rect().center() - QPoint(edit1->width() / 4, 0));
        QVERIFY(!edit1->hasSelectedText());
    }

    void tabOrderCyclesThroughTheBoxes() {
        WindowFixture w;
        const QStringList order{
            "edit1",  "edit2",  "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6",
            "Edit7",  "Edit8",  "Edit9",         "Edit10",        "Cuad_1",        "Cuad_2",
            "Cuad_3", "Cuad_4", "Cuad_5",        "Cuad_6",        "Cuad_7",        "edit1"};
        DialogWatcher dialogs;  // the moulds' start-up texts are all valid: none expected
        for (int i = 0; i < order.size(); ++i) {
            const QString& name = order[i];
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QCOMPARE(w.box(name.toLatin1())->selectedText(), w.box(name.toLatin1())->text());
            if (i + 1 < order.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), *it);
        }
        QCOMPARE(dialogs.seen.size(), 0);
    }

    void menu() {
        WindowFixture w;
        auto* bar = w.form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        QVERIFY(bar);
        const QList<QAction*> top = bar->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QStringLiteral("Archivo"));
        QCOMPARE(top[1]->text(), QStringLiteral("Sobre.."));
        QStringList archivo;
        for (const QAction* entry : top[0]->menu()->actions())
            archivo << entry->text();
        QCOMPARE(archivo, (QStringList{"Copiar enlace", "", "Salir"}));  // "" the separator
        QCOMPARE(top[1]->menu()->actions()[0]->text(), QStringLiteral("Sobre..."));
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("edit1") << "edit1"
                               << "Comensales Receta";
        QTest::newRow("edit2") << "edit2"
                               << "Tus Comensales";
        QTest::newRow("Edit7") << "Edit7"
                               << "Tu Molde";
        QTest::newRow("Cuad_4") << "Cuad_4"
                                << "Tu Molde A";
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        WindowFixture w;
        QCOMPARE(w.box(name.toLatin1())->accessibleName(), accessible);
    }

    void logoFitsTopLeft() {
        QCOMPARE(PictureBox::fittedSize({512, 512}, {71, 72}), QSize(71, 71));
        QCOMPARE(PictureBox::fittedSize({512, 256}, {71, 72}), QSize(71, 35));
        QCOMPARE(PictureBox::fittedSize({100, 400}, {71, 72}), QSize(18, 72));
        QCOMPARE(PictureBox::fittedSize({40, 30}, {71, 72}), QSize(40, 30));  // never enlarged

        WindowFixture w;
        auto* logo = qobject_cast<PictureBox*>(w.label("Image1"));
        QVERIFY(logo);
        QCOMPARE(logo->pictureSize(), QSize(512, 512));
        const QImage drawn = w.form->centralWidget()->grab(logo->geometry()).toImage();
        const QColor background("#A4B3FB");
        QVERIFY(drawn.pixelColor(35, 70) != background);  // the logo's last row
        QCOMPARE(drawn.pixelColor(35, 71), background);   // the box's bottom row stays clear
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
