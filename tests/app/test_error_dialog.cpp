// The error report: the dialog's text and buttons, OK going on, and the two ways it ends the
// program (Abort, and an error while the dialog is already open) in a child process.

#include "WindowFixture.h"
#include "dialogs/ErrorReport.h"

class ErrorDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void builtText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        const QString tail = dialogClosingLines;
        QTest::newRow("full stop added") << "Floating point overflow"
                                         << "Floating point overflow." + tail;
        QTest::newRow("entry error") << "\"abc\" is an invalid float"
                                     << "\"abc\" is an invalid float." + tail;
        QTest::newRow("full stop kept") << "\"1.\" is an invalid float."
                                        << "\"1.\" is an invalid float." + tail;
        QTest::newRow("empty message") << "" << tail;
    }
    // The text the dialog shows for a message that reaches the report.
    void builtText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        WindowFixture w;
        DialogWatcher dialogs;
        QTimer::singleShot(0,
                           [&message] { ErrorReport::instance().report(message.toStdString()); });
        QTRY_COMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen[0].text, text);
    }

    void dialogForARejectedText() {
        WindowFixture w;
        w.setTexts({{"edit1", "abc"}});
        DialogWatcher dialogs;
        w.enterIn("edit1");
        QCOMPARE(dialogs.seen.size(), 1);
        const SeenDialog& d = dialogs.seen[0];
        QCOMPARE(d.title, QStringLiteral("ZEVODERAVIZ"));
        QCOMPARE(d.icon, QMessageBox::Critical);
        QCOMPARE(d.text.split(u'\n'), (QStringList{"\"abc\" is an invalid float.", "",
                                                   "Press OK to ignore and risk data corruption.",
                                                   "Press Abort to kill the program."}));
        QCOMPARE(d.buttons, (QStringList{"&OK", "Abort"}));
        QCOMPARE(d.defaultButton, QStringLiteral("&OK"));
    }

    // OK, Escape, Enter (the default button), the close box and OK's access key all go on; the same
    // event with the same text fails the same way again, and the focus is back in the box.
    void everyWayOutButAbortGoesOn_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(DialogWatcher::Answer::ClickOk);
        QTest::newRow("Escape") << int(DialogWatcher::Answer::Escape);
        QTest::newRow("Enter") << int(DialogWatcher::Answer::Enter);
        QTest::newRow("close box") << int(DialogWatcher::Answer::CloseBox);
        QTest::newRow("Alt+O") << int(DialogWatcher::Answer::AltO);
    }
    void everyWayOutButAbortGoesOn() {
        QFETCH(int, answer);
        WindowFixture w;
        w.setTexts({{"edit1", "0"}, {"edit2", "4"}});
        DialogWatcher dialogs(static_cast<DialogWatcher::Answer>(answer));
        w.enterIn("edit1");
        QVERIFY(dialogs.waitAnswered());
        QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
        QCOMPARE(QApplication::focusWidget(), w.box("edit1"));
        QTest::keyClick(w.box("edit1"), Qt::Key_Return);
        QCOMPARE(dialogs.seen.size(), 2);
        QCOMPARE(firstLine(dialogs.seen[1]), QStringLiteral("Floating point division by zero."));
    }

    void abortEndsTheProgramWithExitCodeZero() {
        const ChildRun run = runChild(QStringLiteral("abort"));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{"dialog"});
    }

    void errorWhileTheDialogIsOpenEndsTheProgram() {
        const ChildRun run = runChild(QStringLiteral("nested"));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{"dialog"});  // no second dialog, nothing after
    }
};

QTEST_MAIN(ErrorDialogTest)
#include "test_error_dialog.moc"
