// When an edit box reports that editing is done. Each box here holds a rejected text, so every
// run of its handler shows exactly one error dialog: counting dialogs counts handler runs.
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "WindowFixture.h"

namespace {
QPoint centreOf(const QWidget* w) {
    return w->rect().center();
}
}  // namespace

class EditingDoneTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        w = std::make_unique<WindowFixture>();
        // edit2 is the box under test: a rejected text, so each run is one dialog. The message
        // quotes the rejected text, "dos", which no other box holds, so a run of another box's
        // handler would show.
        w->setTexts({{"edit1", "1"}, {"edit2", "dos"}});
        box = w->focusQuietly("edit2");
    }
    void cleanup() { w.reset(); }

    void enterReleaseRunsTheHandler_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+Return")
            << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::AltModifier);
    }
    void enterReleaseRunsTheHandler() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DialogWatcher dialogs;
        QTest::keyPress(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialogs.seen.size(), 0);  // the press alone does nothing
        QTest::keyRelease(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(firstLine(dialogs.seen[0]), QStringLiteral("\"dos\" is an invalid float."));
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(w->form->focusWidget(), box);
        QCOMPARE(box->selectedText(), box->text());  // whole text selected after Enter
    }

    // Enter pressed while another box had the focus and released here counts for this box.
    void onlyTheReleaseCounts() {
        EditBox* other = w->focusQuietly("edit1");
        DialogWatcher dialogs;
        QTest::keyPress(other, Qt::Key_Return);
        w->focusQuietly("edit2");
        QTest::keyRelease(box, Qt::Key_Return);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(firstLine(dialogs.seen[0]), QStringLiteral("\"dos\" is an invalid float."));
    }

    // Enter on the error dialog presses OK at once, so the dialog is gone and the focus back in
    // the box before the key comes up: the release then reaches the window (the window system
    // sends it where the focus is), but it belongs to the dialog and finishes nothing. Also when
    // the box's own Enter was still held as the dialog opened, and came up over it.
    void releaseOfTheEnterThatClosedADialogDoesNotCount_data() {
        QTest::addColumn<bool>("enterHeld");
        QTest::newRow("Enter finished the box") << false;
        QTest::newRow("Enter held while a caption press finished it") << true;
    }
    void releaseOfTheEnterThatClosedADialogDoesNotCount() {
        QFETCH(bool, enterHeld);
        int dialogs = 0;
        QPointer<QMessageBox> answered;
        QTimer answerWithEnter;
        connect(&answerWithEnter, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!dialog || dialog == answered || !dialog->windowHandle()->isExposed()) return;
            answered = dialog;
            ++dialogs;
            if (std::exchange(enterHeld, false))
                QTest::keyRelease(dialog->windowHandle(), Qt::Key_Return);
            QTest::keyPress(dialog->windowHandle(), Qt::Key_Return);
        });
        answerWithEnter.start(5);
        if (enterHeld) {
            QLabel* caption = w->label("Label2");
            QTest::keyPress(box, Qt::Key_Return);
            QTest::mousePress(caption, Qt::LeftButton, {}, centreOf(caption));
            QTest::mouseRelease(caption, Qt::LeftButton, {}, centreOf(caption));
        } else {
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTRY_COMPARE(dialogs, 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->waitUntilActive());
        QCOMPARE(w->form->focusWidget(), box);
        QTest::keyRelease(w->form->windowHandle(), Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(dialogs, 1);
        QVERIFY(!QApplication::activeModalWidget());  // none opened, answered or not
        // The box's next Enter is the user's again.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(dialogs, 2);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void focusLossRunsTheHandler_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("click into another box") << "click";
    }
    void focusLossRunsTheHandler() {
        QFETCH(QString, how);
        DialogWatcher dialogs;
        if (how == "tab") QTest::keyClick(box, Qt::Key_Tab);
        if (how == "backtab") QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        if (how == "click") QTest::mouseClick(w->box("Edit8"), Qt::LeftButton);
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(w->form->focusWidget() != box);
    }

    void enterThenTabRunsTwice() {
        DialogWatcher dialogs;
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(dialogs.waitAnswered());
        QVERIFY(w->waitUntilActive());
        QCOMPARE(w->form->focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(dialogs.seen.size(), 2);
    }

    void pressOnLabelOrLogoRunsTheHandler_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("caption of another box") << "Label2";
        QTest::newRow("result label") << "Result0";
        QTest::newRow("label in a group box") << "Label7";
        QTest::newRow("heading") << "Label6";
        QTest::newRow("logo") << "Image1";
    }
    void pressOnLabelOrLogoRunsTheHandler() {
        QFETCH(QString, control);
        QLabel* target = w->label(control.toLatin1());
        DialogWatcher dialogs;
        QTest::mousePress(target, Qt::LeftButton, {}, centreOf(target));
        QCOMPARE(dialogs.seen.size(), 1);  // at the press, before any release
        QVERIFY(dialogs.waitAnswered());
        QTest::mouseRelease(target, Qt::LeftButton, {}, centreOf(target));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(w->form->focusWidget(), box);  // the box keeps the focus
    }

    void nonEvents_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("typing") << "typing";
        QTest::newRow("static text Acceder al Blog") << "StaticText1";
        QTest::newRow("static text Ver Moldes") << "StaticText2";
        QTest::newRow("group box") << "group";
        QTest::newRow("window background") << "background";
        QTest::newRow("menu opened and closed") << "menu";
        QTest::newRow("another window activated and back") << "deactivate";
        QTest::newRow("closing the window") << "close";
    }
    void nonEvents() {
        QFETCH(QString, what);
        DialogWatcher dialogs;
        if (what == "typing") {
            QTest::keyClicks(box, QStringLiteral("12,5"));
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (what.startsWith("StaticText")) {
            QLabel* link = w->label(what.toLatin1());
            QTest::mouseClick(link, Qt::LeftButton, {}, centreOf(link));
        } else if (what == "group") {
            auto* group = w->form->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
            QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() - 10, 60));
        } else if (what == "background") {
            QTest::mouseClick(w->form->centralWidget(), Qt::LeftButton, {}, QPoint(900, 20));
        } else if (what == "menu") {
            auto* bar = w->form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
            auto* archivo = w->form->findChild<QMenu*>(QStringLiteral("MenuItem1"));
            QVERIFY(openMenu(w->form.get(), "MenuItem1"));
            QTest::keyClick(archivo, Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
            QTRY_VERIFY(!archivo->isVisible());
        } else if (what == "deactivate") {
            QWidget other;
            other.resize(200, 100);
            other.show();
            other.activateWindow();
            QVERIFY(waitUntilActive(other));
            w->form->activateWindow();
            QVERIFY(w->waitUntilActive());
        } else if (what == "close") {
            w->form->close();
            QTRY_VERIFY(!w->form->isVisible());
        }
        QTest::qWait(20);
        QCOMPARE(dialogs.seen.size(), 0);
        if (what != "close") QCOMPARE(w->form->focusWidget(), box);
    }

    // Back from another program by clicking a different box: the window is active again when
    // the old box loses the focus, so its editing is done.
    void comingBackByClickingAnotherBox() {
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(waitUntilActive(other));
        DialogWatcher dialogs;
        w->form->activateWindow();
        QVERIFY(w->waitUntilActive());
        QCOMPARE(dialogs.seen.size(), 0);
        QTest::mouseClick(w->box("Cuad_3"), Qt::LeftButton);
        QCOMPARE(dialogs.seen.size(), 1);
    }

    void wholeTextSelectedOnFocus() {
        EditBox* edit6 = w->box("Edit6");
        {
            DialogWatcher dialogs;
            QTest::keyClick(box, Qt::Key_Tab);  // edit2 -> Ingrediente_1, after its dialog
        }
        QVERIFY(w->waitUntilActive());
        EditBox* next = w->box("Ingrediente_1");
        QCOMPARE(w->form->focusWidget(), next);
        QCOMPARE(next->selectedText(), next->text());
        {
            DialogWatcher dialogs;
            QTest::mousePress(edit6, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(dialogs.waitAnswered());
            QTest::mouseRelease(edit6, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(w->form->focusWidget(), edit6);
        QCOMPARE(edit6->selectedText(), QStringLiteral("18"));
    }

  private:
    std::unique_ptr<WindowFixture> w;
    EditBox* box = nullptr;
};

QTEST_MAIN(EditingDoneTest)
#include "test_editing_done.moc"
