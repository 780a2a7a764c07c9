// The error dialog quotes a pasted text exactly as the box holds it: a NUL does not end the
// message, the user's CRs stay, and a long text without blanks stays readable in a dialog that
// fits the screen, with its buttons in reach. Texts arrive the user's way: clipboard and Ctrl+V.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include "WindowFixture.h"

namespace {

// The user replaces the box's text with the clipboard's and finishes it with Enter.
void pasteAndEnter(EditBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
}

QRect globalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

class PastedMessagesTest : public QObject {
    Q_OBJECT
  private slots:
    void messageQuotesThePastedTextAsTyped_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("NUL inside") << QStringLiteral("12") + QChar(0) + QStringLiteral("34");
        QTest::newRow("NUL first") << QChar(0) + QStringLiteral("abc");
        QTest::newRow("CR LF inside") << QStringLiteral("95\r\n6");
        QTest::newRow("lone CR") << QStringLiteral("1\r2");
        QTest::newRow("CR LF around") << QStringLiteral("\r\nx\r\n");
        QTest::newRow("non-ASCII") << QStringLiteral("1,5 € ñ 中 🍰");
    }
    void messageQuotesThePastedTextAsTyped() {
        QFETCH(QString, pasted);
        WindowFixture w;
        EditBox* box = w.box("Ingrediente_2");
        DialogWatcher dialogs;
        pasteAndEnter(box, pasted);
        QCOMPARE(box->text(), pasted);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen[0].text,
                 "\"" + pasted + "\" is an invalid float." + dialogClosingLines);
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(box->text(), pasted);  // OK leaves it as it was
    }

    // A paste of thousands of characters without a blank, and one of the most a box takes
    // (taller than the screen once wrapped), on a 1280 x 800 screen whose window manager draws
    // its thick frame only once the dialog is mapped: the whole dialog, frame and buttons, lies
    // within the screen, its text wraps inside it and scrolls to the end, and OK is reached with
    // the mouse.
    void longTextStaysReadable_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("3000 characters") << 3000;
        QTest::newRow("32767 characters") << 32767;
    }
    void longTextStaysReadable() {
        QFETCH(int, length);
        QString pasted;
        while (pasted.size() < length)
            pasted += QStringLiteral("1234567890abcdefghij");
        pasted.truncate(length);
        LateFrameInPlace frame;
        WindowFixture w;
        EditBox* box = w.box("edit1");
        DialogWatcher dialogs(DialogWatcher::Answer::ClickOk, [&](QMessageBox* dialog) {
            QCOMPARE(dialog->text(),
                     "\"" + pasted + "\" is an invalid float." + dialogClosingLines);
            QCOMPARE(dialog->screen()->availableGeometry().size(), QSize(1280, 800));
            QVERIFY2(frameOnScreen(dialog), frameReport(dialog).constData());
            for (QAbstractButton* button : dialog->buttons()) {
                QVERIFY(button->isVisible());
                QVERIFY(globalRect(dialog).contains(globalRect(button)));
            }
            auto* body = dialog->findChild<QPlainTextEdit*>();
            QVERIFY(body && body->isVisible());
            QVERIFY(globalRect(dialog).contains(globalRect(body)));
            QCOMPARE(body->toPlainText(), dialog->text());
            QCOMPARE(body->horizontalScrollBar()->maximum(), 0);  // nothing past the right edge
            body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
            // Scrolled to the end, the last line is in view.
            const QPoint bottom(0, body->viewport()->height() - 1);
            QCOMPARE(body->cursorForPosition(bottom).blockNumber(),
                     body->document()->blockCount() - 1);
        });
        pasteAndEnter(box, pasted);
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(dialogs.waitAnswered());
        QCOMPARE(box->text(), pasted);
    }

    // A short message keeps the plain dialog body.
    void shortTextKeepsThePlainBody() {
        WindowFixture w;
        DialogWatcher dialogs(DialogWatcher::Answer::ClickOk, [](QMessageBox* dialog) {
            QCOMPARE(dialog->findChild<QPlainTextEdit*>(), nullptr);
            QVERIFY(frameOnScreen(dialog));
        });
        pasteAndEnter(w.box("edit2"), QStringLiteral("abc"));
        QCOMPARE(dialogs.seen.size(), 1);
        QVERIFY(dialogs.waitAnswered());
    }
};

QTEST_MAIN(PastedMessagesTest)
#include "test_pasted_messages.moc"
