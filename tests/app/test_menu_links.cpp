// The menu, the two links and the logo: the address each hands to the system, the about
// message, and "Salir" ending the program (in a child process, since it ends it).
#include <QMenu>
#include <QMenuBar>
#include <string_view>

#include "SiteSettings.h"
#include "WindowFixture.h"
#include "platform/OpenAddress.h"

namespace {

// Stands in for the system: records every address handed to it and takes it or not, as told.
QStringList opened;
bool systemTakesIt = true;
bool recordingOpener(std::string_view address) {
    opened << QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    return systemTakesIt;
}

const QString home = QString::fromUtf8(site::URL_Sitio);
const QString moulds = home + QStringLiteral("/amz.php");

QPoint centreOf(const QWidget* w) {
    return w->rect().center();
}

QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) windows << w;
    return windows;
}

}  // namespace

class MenuLinksTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { platform::setAddressOpener(&recordingOpener); }
    void cleanupTestCase() { platform::setAddressOpener(nullptr); }

    void init() {
        opened.clear();
        systemTakesIt = true;
        w = std::make_unique<WindowFixture>();
    }
    void cleanup() { w.reset(); }

    // "Archivo" only opens its submenu, holding "Copiar enlace" and "Salir".
    void archivoOpensItsSubmenu() {
        DialogWatcher dialogs;
        auto* bar = w->form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        auto* archivo = w->form->findChild<QMenu*>(QStringLiteral("MenuItem1"));
        QVERIFY(openMenu(w->form.get(), "MenuItem1"));
        QStringList entries;
        for (const QAction* entry : archivo->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{"Copiar enlace", "", "Salir"}));  // "" the separator
        QTest::keyClick(archivo, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(!archivo->isVisible());
        QVERIFY(w->form->isVisible());
        QCOMPARE(dialogs.seen.size(), 0);
        QVERIFY(opened.isEmpty());
    }

    // "Sobre...": the about message, however it is closed. The focused box holds a rejected
    // text, so an editing-done on the way (menu, dialog) would add an error dialog.
    void aboutMessage_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Escape") << int(DialogWatcher::Answer::Escape);
        QTest::newRow("close box") << int(DialogWatcher::Answer::CloseBox);
        QTest::newRow("OK clicked") << int(DialogWatcher::Answer::ClickOk);
        QTest::newRow("Enter") << int(DialogWatcher::Answer::Enter);
    }
    void aboutMessage() {
        QFETCH(int, answer);
        w->setTexts({{"edit2", "dos"}});
        EditBox* box = w->focusQuietly("edit2");
        DialogWatcher dialogs(static_cast<DialogWatcher::Answer>(answer));
        QVERIFY(openMenu(w->form.get(), "MenuItem3"));
        clickMenuEntry(w->form.get(), "MenuItem3", "MenuItem4");
        QCOMPARE(dialogs.seen.size(), 1);
        const SeenDialog& d = dialogs.seen[0];
        QCOMPARE(d.title, QStringLiteral("ZEVODERAVIZ"));
        QCOMPARE(d.icon, QMessageBox::NoIcon);
        QCOMPARE(d.text, QString::fromUtf8(site::aboutText));
        QVERIFY2(d.text.endsWith(QStringLiteral(" - Ver 1.2.0")), qPrintable(d.text));
        QVERIFY(!d.text.contains(u'\n'));
        QCOMPARE(d.buttons, QStringList{"&OK"});
        QCOMPARE(d.defaultButton, QStringLiteral("&OK"));
        // Closed, and the window and the box have the activation and the focus back.
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), w->form.get());
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(opened.isEmpty());
    }

    // Each link hands its address over at the release of a click, and the program shows
    // nothing whether the system takes it or not. The static texts run no editing-done, even
    // with a rejected text in the focused box; the logo's press runs it (here on accepted texts).
    void clickOpensTheAddress_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("focusedText");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        for (const bool taken : {true, false}) {
            const char* system = taken ? "" : ", no browser";
            QTest::addRow("Acceder al Blog%s", system) << "StaticText1"
                                                       << "dos" << home << taken;
            QTest::addRow("Ver Moldes%s", system) << "StaticText2"
                                                  << "dos" << moulds << taken;
            QTest::addRow("logo%s", system) << "Image1"
                                            << "6" << home << taken;
        }
    }
    void clickOpensTheAddress() {
        QFETCH(QString, control);
        QFETCH(QString, focusedText);
        QFETCH(QString, address);
        QFETCH(bool, taken);
        systemTakesIt = taken;
        w->setTexts({{"edit1", "4"}, {"edit2", focusedText.toUtf8().constData()}});
        EditBox* box = w->focusQuietly("edit2");
        QLabel* target = w->label(control.toLatin1().constData());
        DialogWatcher dialogs;

        QTest::mousePress(target, Qt::LeftButton, {}, centreOf(target));
        QVERIFY(opened.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton, {}, centreOf(target));
        QCOMPARE(opened, QStringList{address});

        QTest::qWait(20);
        QCOMPARE(dialogs.seen.size(), 0);
        QCOMPARE(visibleWindows(), QList<QWidget*>{w->form.get()});
        QCOMPARE(QApplication::activeWindow(), w->form.get());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), focusedText);
    }

    // A press on the logo ends editing first: the focused box's section is computed at the
    // press, and the home page opens at the release.
    void logoPressComputesTheFocusedSectionFirst() {
        w->setTexts({{"edit1", "4"}, {"edit2", "6"}});
        w->focusQuietly("edit2");
        QLabel* logo = w->label("Image1");
        QCOMPARE(w->caption("Result0"), QStringLiteral("---"));
        QTest::mousePress(logo, Qt::LeftButton, {}, centreOf(logo));
        QCOMPARE(w->caption("Result0"), QStringLiteral("150.00"));
        QVERIFY(opened.isEmpty());
        QTest::mouseRelease(logo, Qt::LeftButton, {}, centreOf(logo));
        QCOMPARE(opened, QStringList{home});
    }

    // With a rejected text in the focused box the logo's press opens the error dialog. That
    // press is spent: releasing over the logo once the dialog is closed opens nothing.
    void logoPressWithARejectedText() {
        w->setTexts({{"edit2", "dos"}});
        w->focusQuietly("edit2");
        QLabel* logo = w->label("Image1");
        DialogWatcher dialogs;
        QTest::mousePress(logo, Qt::LeftButton, {}, centreOf(logo));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(firstLine(dialogs.seen[0]), QStringLiteral("\"dos\" is an invalid float."));
        QVERIFY(dialogs.waitAnswered());
        QVERIFY(w->waitUntilActive());
        QTest::mouseRelease(logo, Qt::LeftButton, {}, centreOf(logo));
        QVERIFY(opened.isEmpty());
        // The next click, on an accepted text, is a click again.
        w->setTexts({{"edit2", "2"}});
        QTest::mouseClick(logo, Qt::LeftButton, {}, centreOf(logo));
        QCOMPARE(opened, QStringList{home});
        QCOMPARE(dialogs.seen.size(), 1);
    }

    // Pressing on a link and releasing elsewhere, or with another button, opens nothing; the
    // logo's press has still ended editing.
    void noClick_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("releaseOver");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("result0");
        QTest::newRow("Acceder al Blog, released on the background")
            << "StaticText1"
            << "" << int(Qt::LeftButton) << "---";
        QTest::newRow("Ver Moldes, released on the logo")
            << "StaticText2"
            << "Image1" << int(Qt::LeftButton) << "---";
        QTest::newRow("logo, released on Ver Moldes")
            << "Image1"
            << "StaticText2" << int(Qt::LeftButton) << "150.00";
        QTest::newRow("Acceder al Blog, right button")
            << "StaticText1"
            << "StaticText1" << int(Qt::RightButton) << "---";
    }
    void noClick() {
        QFETCH(QString, control);
        QFETCH(QString, releaseOver);
        QFETCH(int, button);
        QFETCH(QString, result0);
        w->setTexts({{"edit1", "4"}, {"edit2", "6"}});
        w->focusQuietly("edit2");
        QLabel* target = w->label(control.toLatin1().constData());
        // Where the release happens, in the pressed control's coordinates.
        const QPoint release =
            releaseOver.isEmpty()
                ? QPoint(-20, -20)
                : target->mapFromGlobal(
                      w->label(releaseOver.toLatin1().constData())->mapToGlobal(QPoint(5, 5)));
        QTest::mousePress(target, Qt::MouseButton(button), {}, centreOf(target));
        QTest::mouseRelease(target, Qt::MouseButton(button), {}, release);
        QVERIFY(opened.isEmpty());
        QCOMPARE(w->caption("Result0"), result0);
    }

    // "Salir" ends the program at once with exit code 0, with a rejected text in the focused
    // box and no error dialog.
    void salirEndsTheProgram() {
        const ChildRun run = runChild(QStringLiteral("salir"));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.lines, QStringList{"event loop ended"});
        QCOMPARE(run.exitCode, 0);
    }

  private:
    std::unique_ptr<WindowFixture> w;
};

QTEST_MAIN(MenuLinksTest)
#include "test_menu_links.moc"
