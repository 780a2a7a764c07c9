// The window under the fonts and colour schemes of the desktops people use: every caption
// whole and clear of its neighbours, both menus on the bar, text readable on the fixed
// backgrounds, and the stored layout untouched where the font fits it.
#include <QFontDatabase>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include "DesktopLooks.h"
#include "LaidOutControls.h"
#include "WindowFixture.h"
#include "fit/ControlRoles.h"
#include "fit/DesktopFit.h"
#include "fit/ReadableLabels.h"
#include "ui_TForm1.h"

namespace {

QWidget* clientAreaOf(const WindowFixture& w) {
    return w.form->findChild<QWidget*>(QStringLiteral("clientArea"));
}

// The fixed backgrounds, as the layout gives them.
QColor backgroundOf(const QWidget* control) {
    const QString parent = control->parentWidget()->objectName();
    if (control->objectName() == QLatin1String("GroupBox2") || parent == "GroupBox2")
        return QColor("#5A76F8");
    if (control->objectName() == QLatin1String("GroupBox1") || parent == "GroupBox1")
        return QColor("#8FA3FA");
    return QColor("#A4B3FB");
}

// Captions in the system's colours: the group-box titles and the labels in the default font.
QList<QWidget*> systemColouredText(const TForm1& form) {
    QList<QWidget*> found;
    for (const FormControl& control : form.desktopFit().controls()) {
        auto* label = qobject_cast<QLabel*>(control.widget);
        if (takesSystemFont(control.role) && (!label || !label->text().isEmpty()))
            found << control.widget;
    }
    return found;
}

double worstContrast(const TForm1& form) {
    double worst = 21;
    for (QWidget* widget : systemColouredText(form)) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const double ratio = contrastRatio(widget->palette().color(group, QPalette::WindowText),
                                               backgroundOf(widget));
            worst = std::min(worst, ratio);
        }
    }
    return worst;
}

// A light theme whose text colour is not black but reads well on every fixed background.
QPalette darkRedText() {
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor("#200000"));
    return palette;
}

void addDesktopFontRows() {
    QTest::addColumn<QFont>("font");
    for (const FontSetup& setup : desktopFonts) {
        const QFont font = setup.font();
        QVERIFY2(QFontInfo(font).family() == QLatin1String(setup.family),
                 qPrintable(QStringLiteral("font %1 is not installed").arg(setup.family)));
        QTest::newRow(setup.desktop) << font;
    }
}

}  // namespace

class DesktopLooksTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        QApplication::setFont(QFont());
        QApplication::setPalette(QPalette());
    }

    void captionsStandClear_data() { addDesktopFontRows(); }
    void captionsStandClear() {
        QFETCH(QFont, font);
        QApplication::setFont(font);
        WindowFixture w;
        verifyCaptionsStandClear(clientAreaOf(w));
    }

    // The desktop's font changes while the window is open (KDE applies a new one at once): the
    // layout grows for a wide font and goes back to the stored one when the font fits it again,
    // every caption whole each time, and what the user was doing is kept: the texts, the focus,
    // the selection in a half-typed entry. Nothing is computed on the way.
    void fontChangeWhileRunning() {
        QApplication::setFont(designFittingFont());
        WindowFixture w;
        QWidget* client = clientAreaOf(w);
        QCOMPARE(w.form->layoutFactor(), 1.0);
        QMap<QString, QRect> stored;
        for (QWidget* control : client->findChildren<QWidget*>())
            stored.insert(control->objectName(), control->geometry());
        const QSize storedWindow = w.form->size();

        w.setTexts({{"Ingrediente_1", "250"}});
        EditBox* box = w.focusQuietly("edit2");
        box->selectAll();
        QTest::keyClicks(box, "12");  // typed over "1", never confirmed
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        const auto typing = [box] {
            return QStringList{box->text(), box->selectedText(),
                               QString::number(box->cursorPosition())};
        };
        const QStringList typed = typing();
        QCOMPARE(typed, (QStringList{"12", "2", "1"}));
        DialogWatcher dialogs;

        const struct {
            const char* name;
            QFont font;
            bool grows;
        } steps[] = {{"GNOME's Cantarell 11", desktopFonts[2].font(), true},
                     {"back to the narrow font", designFittingFont(), false},
                     {"KDE's Noto Sans 10", desktopFonts[1].font(), true},
                     {"bare DejaVu Sans 9", desktopFonts[0].font(), true}};
        for (const auto& step : steps) {
            QApplication::setFont(step.font);
            QTRY_VERIFY2(step.grows == (w.form->layoutFactor() > 1), step.name);
            verifyCaptionsStandClear(client);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(client->size(), QSize(qRound(933 * w.form->layoutFactor()),
                                           qRound(478 * w.form->layoutFactor())));
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(typing(), typed);
            QCOMPARE(w.box("Ingrediente_1")->text(), QStringLiteral("250"));
            QCOMPARE(w.caption("Result0"), QStringLiteral("---"));
            QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas:"));
        }
        QCOMPARE(dialogs.seen.size(), 0);

        QApplication::setFont(designFittingFont());
        QTRY_COMPARE(w.form->layoutFactor(), 1.0);
        for (QWidget* control : client->findChildren<QWidget*>())
            QCOMPARE(control->pos(), stored.value(control->objectName()).topLeft());
        QCOMPARE(w.form->size(), storedWindow);
    }

    // One factor for everything: positions, sizes and the fixed pixel fonts.
    void layoutGrowsEvenly_data() { addDesktopFontRows(); }
    void layoutGrowsEvenly() {
        QFETCH(QFont, font);
        QApplication::setFont(font);
        WindowFixture w;
        const double f = w.form->layoutFactor();
        qInfo("layout factor %.3f", f);
        QVERIFY(f > 1);  // none of these fonts fits the stored layout
        QCOMPARE(w.box("edit1")->pos(), QPoint(qRound(112 * f), qRound(48 * f)));
        QCOMPARE(w.box("edit1")->width(), qRound(63 * f));
        QCOMPARE(w.box("Cuad_7")->pos(), QPoint(qRound((128 + 2) * f), qRound((104 + 18) * f)));
        QCOMPARE(w.label("Result0")->font().pixelSize(), qRound(13 * f));
        QCOMPARE(w.label("Label6")->font().pixelSize(), qRound(29 * f));
        QCOMPARE(clientAreaOf(w)->size(), QSize(qRound(933 * f), qRound(478 * f)));
        QVERIFY(w.box("edit1")->height() >= w.box("edit1")->sizeHint().height());

        // Still the same calculator.
        QTest::keyClicks(w.box("edit1"), "4");
        QTest::keyClick(w.box("edit1"), Qt::Key_Tab);
        QTest::keyClicks(w.box("edit2"), "6");
        QTest::keyClick(w.box("edit2"), Qt::Key_Return);
        QCOMPARE(w.caption("Result0"), QStringLiteral("150.00"));
        QCOMPARE(w.caption("Result1"), QStringLiteral("Necesitas: 1.50gr"));
    }

    void menusOnTheBar_data() { addDesktopFontRows(); }
    void menusOnTheBar() {
        QFETCH(QFont, font);
        QApplication::setFont(font);
        WindowFixture w;
        auto* bar = w.form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!more || !more->isVisible());
        QCOMPARE(w.form->centralWidget()->y(), bar->height());
        for (QAction* item : bar->actions()) {
            const QRect at = bar->actionGeometry(item);
            QVERIFY2(bar->rect().contains(at), qPrintable(item->text()));
            QTest::mouseClick(bar, Qt::LeftButton, {}, at.center());
            QTRY_VERIFY(item->menu()->isVisible());
            QTest::keyClick(item->menu(), Qt::Key_Escape);
            QTRY_VERIFY(!item->menu()->isVisible());
        }
    }

    void darkThemesStayReadable_data() {
        QTest::addColumn<int>("scheme");
        for (int i = 0; i < int(std::size(darkSchemes)); ++i)
            QTest::newRow(darkSchemes[i].name) << i;
    }
    void darkThemesStayReadable() {
        QFETCH(int, scheme);
        const DarkScheme& dark = darkSchemes[scheme];
        QApplication::setPalette(dark.palette());
        WindowFixture w;
        const double worst = worstContrast(*w.form);
        qInfo("worst contrast %.2f : 1", worst);
        QVERIFY(worst >= 4.5);
        // The edit boxes paint their own background and keep the theme's colours.
        QCOMPARE(w.box("Cuad_5")->palette().color(QPalette::Base), dark.base);
        QCOMPARE(w.box("Cuad_5")->palette().color(QPalette::Text), dark.text);

        // Back to a light theme: the captions take its (readable, not black) colour again.
        QApplication::setPalette(darkRedText());
        QCOMPARE(w.label("Label1")->palette().color(QPalette::WindowText), QColor("#200000"));
        QCOMPARE(w.form->findChild<QGroupBox*>("GroupBox1")->palette().color(QPalette::WindowText),
                 QColor("#200000"));
    }

    // A theme changed while the window is open is checked again: the readable dark red it had
    // gives way to black when a dark theme arrives.
    void themeChangeWhileRunning() {
        QApplication::setPalette(darkRedText());
        WindowFixture w;
        QCOMPARE(w.label("Label1")->palette().color(QPalette::WindowText), QColor("#200000"));
        QApplication::setPalette(darkSchemes[0].palette());
        QVERIFY(worstContrast(*w.form) >= 4.5);
        QCOMPARE(w.label("Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // A readable system colour is kept, not replaced by black.
    void readableThemeColoursKept() {
        QApplication::setPalette(darkRedText());
        WindowFixture w;
        QCOMPARE(w.label("Label1")->palette().color(QPalette::WindowText), QColor("#200000"));
        QCOMPARE(w.form->findChild<QGroupBox*>("GroupBox2")->palette().color(QPalette::WindowText),
                 QColor("#200000"));
    }

    void contrastRatios() {
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
        QVERIFY(qAbs(contrastRatio(Qt::black, QColor("#5A76F8")) - 5.38) < 0.01);
        QVERIFY(contrastRatio(QColor("#fcfcfc"), QColor("#A4B3FB")) < 2.5);
    }

    // With a font whose captions fit, the layout is the stored one, pixel for pixel.
    void storedLayoutWhereTheFontFits() {
        QApplication::setFont(designFittingFont());
        QMainWindow stored;
        Ui::TForm1 form;
        form.setupUi(&stored);
        WindowFixture w;
        QCOMPARE(w.form->layoutFactor(), 1.0);
        QWidget* client = clientAreaOf(w);
        QCOMPARE(client->size(), QSize(933, 478));
        for (QWidget* original : stored.centralWidget()->findChildren<QWidget*>()) {
            if (original->objectName().isEmpty()) continue;
            auto* shown = client->findChild<QWidget*>(original->objectName());
            QVERIFY2(shown, qPrintable(original->objectName()));
            QCOMPARE(shown->pos(), original->pos());
            if (!qobject_cast<QLabel*>(original) || original->objectName().startsWith("Static") ||
                original->objectName() == QLatin1String("Image1"))
                QCOMPARE(shown->size(), original->size());
        }
        auto* scroller = qobject_cast<QScrollArea*>(w.form->centralWidget());
        QVERIFY(scroller);
        QCOMPARE(scroller->size(), QSize(933, 478));
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
    }

    void fixedFontsFallBackToTheSystemFamily() {
        if (QFontDatabase::hasFamily(QStringLiteral("Segoe UI"))) QSKIP("Segoe UI is installed");
        QApplication::setFont(designFittingFont());
        WindowFixture w;
        for (const char* name : {"Result0", "Label12", "StaticText1"}) {
            const QFont font = w.label(name)->font();
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
            QVERIFY(font.bold());
        }
    }

    // Qt's own texts are Spanish: the edit boxes' context menu, opened with a right click.
    void contextMenuInSpanish() {
        WindowFixture w;
        EditBox* box = w.box("edit1");
        QStringList texts;
        QTimer::singleShot(50, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions())
                texts << action->text().remove(u'&').section(u'\t', 0, 0);
            menu->close();
        });
        QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {},
                          box->mapTo(w.form.get(), box->rect().center()));
        QTRY_VERIFY(!texts.isEmpty());
        for (const char* wanted : {"Deshacer", "Cortar", "Copiar", "Pegar"})
            QVERIFY2(texts.contains(QString::fromLatin1(wanted)), qPrintable(texts.join(", ")));
    }
};

QTEST_MAIN(DesktopLooksTest)
#include "test_desktop_looks.moc"
