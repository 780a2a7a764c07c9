#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "ActiveWindow.h"
#include "form/StartUp.h"
#include "form/Unit1.h"
#include "placement/WindowPlacement.h"
#include "platform/UserSeparators.h"
#include "widgets/EditBox.h"

// The separators most tests use: a decimal point and a thousands comma.
inline numbers::NumberFormat pointAndComma() {
    return {'.', ','};
}
inline numbers::NumberFormat commaAndPoint() {
    return {',', '.'};
}

// The real window, shown offscreen and active, ready for real key and mouse events, with the
// given separators in place of the user's; or, with Shown::Later, made and not yet shown.
class WindowFixture {
  public:
    enum class Shown { Now, Later };
    explicit WindowFixture(platform::SeparatorSource separators = &pointAndComma,
                           Shown shown = Shown::Now) {
        static const bool prepared = (prepareApplication(), true);
        Q_UNUSED(prepared);
        form = std::make_unique<TForm1>(separators);
        if (shown == Shown::Now) show();
    }

    // Shows the window, active, as the program does.
    void show() const {
        form->show();
        if (!waitUntilActive()) qFatal("the window never became active");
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
    bool waitUntilActive() const { return ::waitUntilActive(*form); }

    std::unique_ptr<TForm1> form;

  private:
    template <typename T>
    T* find(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control named %s", name);
        return widget;
    }
};

// A frame as an X11 window manager reports it: nothing until the window is mapped, then borders
// and a title bar thicker than the program's estimate, as a scaled desktop draws them.
inline QMargins lateThickFrame(const QWindow* window) {
    return window->isExposed() ? QMargins(4, 44, 4, 4) : QMargins();
}

// Puts that frame in place of the platform's for as long as it lives.
class LateFrameInPlace {
  public:
    LateFrameInPlace() : previous_(setFrameReader(&lateThickFrame)) {}
    ~LateFrameInPlace() { setFrameReader(previous_); }
    LateFrameInPlace(const LateFrameInPlace&) = delete;
    LateFrameInPlace& operator=(const LateFrameInPlace&) = delete;

  private:
    FrameReader previous_;
};

// Where the style draws a group box's title, in the group box's coordinates.
inline QRect groupTitleRect(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

// A rectangle as a failed check's message shows it.
inline QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The whole frame of a window, as the program counts it, and whether it lies on its screen.
inline QRect wholeFrame(QWidget* window) {
    return window->geometry().marginsAdded(frameAround(window));
}
inline bool frameOnScreen(QWidget* window) {
    return availableAreaOf(window).contains(wholeFrame(window));
}
// Both, for the message of a check on frameOnScreen.
inline QByteArray frameReport(QWidget* window) {
    return ("frame " + rectText(wholeFrame(window)) + " in the free area " +
            rectText(availableAreaOf(window)))
        .toUtf8();
}

// The captions of a section's labels before any calculation wrote them.
inline const QString n = QStringLiteral("Necesitas:");  // a need label
inline const QString f = QStringLiteral("---");         // a factor or the percentage

// The need text of an amount as the amount format shows it.
inline QString need(const char* amount) {
    return QStringLiteral("Necesitas: %1gr").arg(QLatin1String(amount));
}

// Opens a menu of the window's menu bar with a click on its title, as a user does; false if it
// never showed.
inline bool openMenu(QWidget* form, const char* menuName) {
    auto* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* menu = form->findChild<QMenu*>(QString::fromLatin1(menuName));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitFor([menu] { return menu->isVisible(); });
}

// Chooses an entry of an open menu as a hand does: the pointer glides onto the entry in small
// steps, then clicks. A menu ignores the first few motions after it opens (against a shaky hand
// choosing an entry by accident; Qt 6.8 holds to it), so one jump onto the entry would leave it
// unselected there and the click would only close the menu.
inline void clickMenuEntry(QWidget* form, const char* menuName, const char* entryName) {
    auto* menu = form->findChild<QMenu*>(QString::fromLatin1(menuName));
    auto* entry = form->findChild<QAction*>(QString::fromLatin1(entryName));
    const QPoint at = menu->actionGeometry(entry).center();
    for (int step = 8; step > 0; --step)
        QTest::mouseMove(menu, at - QPoint(2 * step, 0));
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}

// The two lines that close every error dialog's text, after an empty line.
inline const QString dialogClosingLines = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

// What a modal message box showed, and how the test answered it.
struct SeenDialog {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // left to right
    QString defaultButton;
};

// Watches for modal message boxes while a test acts, records each one as it opens, lets the
// test look at it while it is open, and answers it once it is on the screen, like a user would:
// with the mouse on its OK button, with Escape, with Enter or with the close box. A box without
// an OK button is answered with Escape (the recorded buttons show what it had). A box opens and
// the event that opened it goes on, so a test that acts again after a box waits for its answer
// (waitAnswered); the watcher waits for it too before it goes.
class DialogWatcher : public QObject {
  public:
    enum class Answer { ClickOk, Escape, Enter, CloseBox, AltO };
    using Look = std::function<void(QMessageBox*)>;

    explicit DialogWatcher(Answer answer = Answer::ClickOk, Look look = {})
        : answer_(answer), look_(std::move(look)) {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] { answerOpenBox(); });
        timer_.start(5);
    }
    ~DialogWatcher() override {
        waitAnswered();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    // Until every box seen has been answered and closed; false if one is still open.
    bool waitAnswered() const {
        return QTest::qWaitFor([this] {
            return std::none_of(open_.begin(), open_.end(), [](const QPointer<QMessageBox>& box) {
                return box && box->isVisible();
            });
        });
    }

    QList<SeenDialog> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && !open_.contains(box)) record(box);
        return false;
    }

  private:
    void record(QMessageBox* box) {
        open_ << box;
        SeenDialog dialog{box->windowTitle(), box->text(), box->icon(), {}, {}};
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton* button : buttons)
            dialog.buttons << button->text();
        if (box->defaultButton()) dialog.defaultButton = box->defaultButton()->text();
        seen << dialog;
    }

    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered_ || !open_.contains(box)) return;
        if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;  // not on screen yet
        answered_ = box;
        if (look_) look_(box);
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QLatin1String("&OK")) ok = button;
        switch (answer_) {
            case Answer::ClickOk:
                if (ok)
                    QTest::mouseClick(ok, Qt::LeftButton);
                else
                    QTest::keyClick(box, Qt::Key_Escape);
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
            case Answer::AltO:  // the access key of "&OK"
                QTest::keyClick(box->windowHandle(), Qt::Key_O, Qt::AltModifier);
                break;
        }
    }

    Answer answer_;
    Look look_;
    QTimer timer_;
    QList<QPointer<QMessageBox>> open_;
    QPointer<QMessageBox> answered_;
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
    QString errorOutput;
};

#ifdef WINDOW_CHILD
inline ChildRun runChild(const QString& mode, const QStringList& arguments = {}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own screen where it has one, so the child's window is laid out as the test's.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's messages to the child's standard error, where the test reads them: on Windows a
    // process without a console sends them to the debugger instead.
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Text mode: the child's lines end in CR LF on Windows.
    child.start(QStringLiteral(WINDOW_CHILD), QStringList{mode} + arguments,
                QIODevice::ReadWrite | QIODevice::Text);
    if (!child.waitForFinished(60000)) child.kill();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    return {child.exitCode(), child.exitStatus(), out.split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(child.readAllStandardError())};
}
#endif
