#pragma once

#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "EditBox.h"
#include "NumberSettings.h"
#include "StartUp.h"
#include "Unit1.h"

// The real window, shown offscreen and active, ready for real key and mouse events.
class WindowFixture {
  public:
    WindowFixture() {
        static const bool prepared = (prepareApplication(), true);
        Q_UNUSED(prepared);
        readNumberSettings();  // a test may have put another separator source in place
        form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window never became active");
    }

    EditBox* box(const char* name) const { return find<EditBox>(name); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    QString caption(const char* name) const { return label(name)->text(); }

    // Arranges box texts without any event (a test's setup, not something the user did).
    void setTexts(std::initializer_list<std::pair<const char*, const char*>> texts) const {
        for (const auto& [name, text] : texts)
            box(name)->setText(QString::fromUtf8(text));
    }

    // Moves the focus to a box the way a window reactivation does, which ends no editing.
    EditBox* focusQuietly(const char* name) const {
        EditBox* target = box(name);
        target->setFocus(Qt::ActiveWindowFocusReason);
        return target;
    }

    // The user finishes a box with Enter (press and release).
    void enterIn(const char* name) const { QTest::keyClick(focusQuietly(name), Qt::Key_Return); }

    // After a dialog the window gets the activation back; a user's next key waits for that.
    bool waitUntilActive() const { return QTest::qWaitForWindowActive(form.get()); }

    std::unique_ptr<TForm1> form;

  private:
    template <typename T>
    T* find(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control named %s", name);
        return widget;
    }
};

// What a modal message box showed, and how the test answered it.
struct SeenDialog {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // left to right
    QString defaultButton;
};

// Watches for modal message boxes while a test acts, records each one and answers it like a
// user would: with the mouse on a named button, with Escape, with Enter or with the close box.
class DialogWatcher : public QObject {
  public:
    enum class Answer { ClickOk, Escape, Enter, CloseBox };

    explicit DialogWatcher(Answer answer = Answer::ClickOk) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(5);
    }

    QList<SeenDialog> seen;

  private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_) return;
        last_ = box;
        SeenDialog dialog{box->windowTitle(), box->text(), box->icon(), {}, {}};
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* button : buttons) {
            dialog.buttons << button->text();
            if (button->text() == QLatin1String("&OK")) ok = button;
        }
        if (box->defaultButton()) dialog.defaultButton = box->defaultButton()->text();
        seen << dialog;
        switch (answer_) {
            case Answer::ClickOk:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Answer::CloseBox:
                box->close();
                break;
        }
    }

    Answer answer_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

// The first line of an error dialog's text: the message with its full stop.
inline QString firstLine(const SeenDialog& dialog) {
    return dialog.text.section(u'\n', 0, 0);
}

// How a run of the window in a child process ended (for what ends the program), with the lines
// it printed.
struct ChildRun {
    int exitCode;
    QProcess::ExitStatus status;
    QStringList lines;
};

#ifdef WINDOW_CHILD
inline ChildRun runChild(const QString& mode) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(WINDOW_CHILD), {mode});
    if (!child.waitForFinished(60000)) child.kill();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    return {child.exitCode(), child.exitStatus(), out.split(u'\n', Qt::SkipEmptyParts)};
}
#endif
