// The error dialog quotes a pasted text exactly as the box holds it: a NUL does not end the
// message, the user's CRs stay, and a long text without blanks stays readable in a dialog that
// fits the screen, with its buttons in reach. Texts arrive the user's way: clipboard and Ctrl+V.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <functional>

#include "ErrorReport.h"
#include "WindowFixture.h"

namespace {

const QString tail = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

// The user replaces the box's text with the clipboard's and finishes it with Enter.
void pasteAndEnter(EditBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
}

// Looks at the error dialog while it is open, then clicks its OK button with the mouse.
class OpenDialogCheck : public QObject {
  public:
    explicit OpenDialogCheck(std::function<void(QMessageBox*)> look) : look_(std::move(look)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == seen_) return;
            seen_ = box;
            ++dialogs;
            look_(box);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String("&OK")) ok = button;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        timer_.start(5);
    }
    int dialogs = 0;

  private:
    std::function<void(QMessageBox*)> look_;
    QTimer timer_;
    QPointer<QMessageBox> seen_;
};

QRect globalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

class PastedMessagesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setSeparatorSource(&pointAndComma); }

    void builtTextWithLfLineEnds() {
        QCOMPARE(
            QString::fromStdString(ErrorReport::dialogText("\"9\r5\" is an invalid float", "\n")),
            "\"9\r5\" is an invalid float." + tail);
    }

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
        QCOMPARE(dialogs.seen[0].text, "\"" + pasted + "\" is an invalid float." + tail);
        QCOMPARE(box->text(), pasted);  // OK leaves it as it was
    }

    // A paste of thousands of characters without a blank, and one of the most a box takes
    // (taller than the screen once wrapped): the dialog lies within the screen, its text wraps
    // inside it and scrolls to the end, and OK is reached with the mouse.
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
        WindowFixture w;
        EditBox* box = w.box("edit1");
        OpenDialogCheck check([&](QMessageBox* dialog) {
            QCOMPARE(dialog->text(), "\"" + pasted + "\" is an invalid float." + tail);
            const QRect screen = dialog->screen()->availableGeometry();
            QVERIFY(screen.contains(dialog->frameGeometry()));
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
        QCOMPARE(check.dialogs, 1);
        QCOMPARE(box->text(), pasted);
    }

    // A short message keeps the plain dialog body.
    void shortTextKeepsThePlainBody() {
        WindowFixture w;
        OpenDialogCheck check([](QMessageBox* dialog) {
            QCOMPARE(dialog->findChild<QPlainTextEdit*>(), nullptr);
            QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
        });
        pasteAndEnter(w.box("edit2"), QStringLiteral("abc"));
        QCOMPARE(check.dialogs, 1);
    }
};

QTEST_MAIN(PastedMessagesTest)
#include "test_pasted_messages.moc"
