#pragma once

// A seeded random user of the real window: keys (typed, held, with Ctrl), pastes of random
// text, clicks on boxes, captions, the logo, the links, the menus and the background, and an
// answer of some kind to each dialog. Every call of step() delivers one input event, as the
// platform would, from the running event loop, a dialog open or not. After
// each event it checks what the user relies on, and on a fault prints it and ends the process
// with exit code 1.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

#include "ShownForms.h"
#include "SiteSettings.h"
#include "form/Unit1.h"
#include "form/recipe_links.h"
#include "link/recipe_link.h"
#include "widgets/EditBox.h"

class RandomUser {
  public:
    RandomUser(QWidget& form, std::uint64_t seed, numbers::NumberFormat separators)
        : form_(form), random_(seed), forms_(separators), separators_(separators) {
        for (EditBox* box : form.findChildren<EditBox*>())
            boxes_ << box;
        for (QLabel* label : form.findChildren<QLabel*>())
            labels_ << label;
        bar_ = form.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        for (const char* name : {"MenuItem1", "MenuItem3"})
            menus_ << form.findChild<QMenu*>(QString::fromLatin1(name));
        std::sort(boxes_.begin(), boxes_.end(), byName);
        std::sort(labels_.begin(), labels_.end(), byName);
    }

    int events() const { return events_; }

    // Delivers the next input event, or makes up the next thing the user does.
    void step() {
        check();
        if (pending_.isEmpty()) plan();
        if (pending_.isEmpty()) return;
        const Input input = pending_.takeFirst();
        ++events_;
        if (input.mayEnd) {
            std::printf("may end at event %d\n", events_);
            std::fflush(stdout);
        }
        deliver(input);
        check();
    }

    [[noreturn]] void fail(const QString& what) const {
        QString line = what.left(400);  // on one line, its control characters shown
        line.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r"));
        line.replace(QChar(0), QLatin1String("\\0"));
        std::printf("FAIL at event %d: %s\n", events_, qPrintable(line));
        std::fflush(stdout);
        std::_Exit(1);
    }

  private:
    struct Input {
        enum Kind { KeyPress, KeyRelease, MousePress, MouseRelease, Clipboard, CloseDialog };
        Kind kind = KeyPress;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;  // the key's text, or the clipboard's
        bool repeat = false;
        QPointer<QWidget> target;  // for the mouse: the widget under the pointer
        QPoint at;                 // in the target's coordinates
        Qt::MouseButton button = Qt::LeftButton;
        bool mayEnd = false;  // might end the program (Abort, "Salir", keys into a menu)

        static Input of(Kind kind, int key = 0, Qt::KeyboardModifiers modifiers = {},
                        const QString& text = {}) {
            Input input;
            input.kind = kind;
            input.key = key;
            input.modifiers = modifiers;
            input.text = text;
            return input;
        }
        static Input mouse(Kind kind, QWidget* target, QPoint at, Qt::MouseButton button) {
            Input input = of(kind);
            input.target = target;
            input.at = at;
            input.button = button;
            return input;
        }
    };

    static bool byName(const QObject* a, const QObject* b) {
        return a->objectName() < b->objectName();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    T pick(const QList<T>& list) {
        return list[below(static_cast<int>(list.size()))];
    }

    // --- what the user does -------------------------------------------------------------

    void plan() {
        auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (dialog) {
            answer(dialog);
        } else if (menu) {
            inMenu(menu);
        } else {
            onWindow();
        }
    }

    void answer(QMessageBox* dialog) {
        const bool canEnd = dialog->buttons().size() > 1;  // the error dialog's Abort
        const int way = below(100);
        QAbstractButton* ok = nullptr;
        QAbstractButton* abort = nullptr;
        for (QAbstractButton* button : dialog->buttons())
            (button->text() == QLatin1String("Abort") ? abort : ok) = button;
        if (way < 30) {
            click(ok, ok->rect().center());
        } else if (way < 45) {
            key(Qt::Key_Escape);
        } else if (way < 60) {
            key(below(2) ? Qt::Key_Return : Qt::Key_Enter,
                below(2) ? Qt::NoModifier : Qt::KeypadModifier);
        } else if (way < 70) {
            pending_ << Input::of(Input::CloseDialog);
        } else if (way < 78) {
            key(Qt::Key_O, Qt::AltModifier);
        } else if (way < 84 && abort) {
            click(abort, abort->rect().center());
        } else if (way < 92) {
            key(chance(50) ? Qt::Key_Tab : Qt::Key_Space);
        } else {
            onWindow();  // the user goes on as if no dialog were there
        }
        if (canEnd)
            for (Input& input : pending_)
                input.mayEnd = true;
    }

    void inMenu(QMenu* menu) {
        const int way = below(100);
        if (way < 45 && !menu->actions().isEmpty()) {
            QAction* entry = pick(menu->actions());
            click(menu, menu->actionGeometry(entry).center());
        } else if (way < 65) {
            key(pick(QList<int>{Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left,
                                Qt::Key_Right, Qt::Key_Return}));
        } else {
            onWindow();
        }
        for (Input& input : pending_)
            input.mayEnd = true;  // a key or click there may choose "Salir"
    }

    void onWindow() {
        const int way = below(100);
        if (way < 35) {
            typeSome();
        } else if (way < 45) {
            key(pick(QList<int>{Qt::Key_Return, Qt::Key_Enter}),
                chance(30) ? Qt::KeypadModifier : Qt::NoModifier, holdCount());
        } else if (way < 55) {
            if (chance(50))
                key(Qt::Key_Tab);
            else
                key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (way < 63) {
            key(pick(QList<int>{Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                Qt::Key_End, Qt::Key_Left, Qt::Key_Right}),
                chance(20) ? Qt::ShiftModifier : Qt::NoModifier, holdCount());
        } else if (way < 72) {
            if (chance(60)) {
                pending_ << Input::of(Input::Clipboard, 0, {}, randomText());
                key(Qt::Key_A, Qt::ControlModifier);
            }
            key(pick(QList<int>{Qt::Key_V, Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_A, Qt::Key_Z}),
                Qt::ControlModifier);
        } else if (way < 80) {
            EditBox* box = pick(boxes_);
            click(box, QPoint(below(box->width()), below(box->height())));
        } else if (way < 90) {
            QLabel* label = pick(labels_);  // captions, results, the logo, the links
            const QPoint at(below(qMax(1, label->width())), below(qMax(1, label->height())));
            const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
            if (chance(85)) {
                click(label, at, button);
            } else {  // released somewhere else
                press(label, at, button);
                release(&form_, QPoint(below(form_.width()), below(form_.height())), button);
            }
        } else if (way < 95) {
            QMenu* menu = pick(menus_);
            click(bar_, bar_->actionGeometry(menu->menuAction()).center());
        } else {
            click(&form_, QPoint(below(form_.width()), below(form_.height())));
        }
    }

    int holdCount() { return chance(10) ? 2 + below(20) : 0; }

    void typeSome() {
        static const QString alphabet =
            QStringLiteral("0123456789012345678901234567890123456789.,.,+-eE abcxyzInfNa");
        static const QString others = QStringLiteral("é€ñ中·");
        const int count = 1 + below(6);
        for (int i = 0; i < count; ++i) {
            const QChar c = chance(95) ? alphabet[below(int(alphabet.size()))]
                                       : others[below(int(others.size()))];
            const int code = c == u' ' ? Qt::Key_Space : int(c.toUpper().unicode());
            key(code, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, i == 0 ? holdCount() : 0,
                QString(c));
        }
    }

    QString randomText() {
        static const QString pieces[] = {
            QStringLiteral("1"),      QStringLiteral("25"),     QStringLiteral("0"),
            QStringLiteral("."),      QStringLiteral(","),      QStringLiteral("-"),
            QStringLiteral("+"),      QStringLiteral("e"),      QStringLiteral("E308"),
            QStringLiteral(" "),      QStringLiteral("\t"),     QStringLiteral("\r"),
            QStringLiteral("\n"),     QStringLiteral("\r\n"),   QString(QChar(0)),
            QStringLiteral("inf"),    QStringLiteral("NaN"),    QStringLiteral("é"),
            QStringLiteral("€"),      QStringLiteral("中文"),   QStringLiteral("🍰"),
            QStringLiteral("\u00a0"), QStringLiteral("\u202f"), QStringLiteral("abc"),
            QStringLiteral("1e-400"), QStringLiteral("1e400")};
        const int size = chance(90)   ? 1 + below(12)
                         : chance(80) ? 250 + below(4000)
                                      : 20000 + below(20000);
        QString text;
        while (text.size() < size)
            text += pieces[below(int(std::size(pieces)))];
        return text;
    }

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int held = 0,
             const QString& text = {}) {
        Input press = Input::of(Input::KeyPress, code, modifiers, text);
        pending_ << press;
        press.repeat = true;
        for (int i = 0; i < held; ++i)
            pending_ << press;  // the key is held: the system repeats its press
        pending_ << Input::of(Input::KeyRelease, code, modifiers, text);
    }

    void press(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        pending_ << Input::mouse(Input::MousePress, target, at, button);
    }
    void release(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        pending_ << Input::mouse(Input::MouseRelease, target, at, button);
    }
    void click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        press(target, at, button);
        release(target, at, button);
    }

    // Keys go to the window that has the keyboard, the mouse to the window under the pointer;
    // Qt's own delivery then applies, modal blocking included.
    void deliver(const Input& input) {
        switch (input.kind) {
            case Input::KeyPress:
            case Input::KeyRelease: {
                // A window just hidden (a menu that chose its entry) can still be the
                // offscreen platform's focus window; no real keyboard reaches a hidden one.
                QWindow* window = QGuiApplication::focusWindow();
                if (!window || !window->isVisible()) {
                    QWidget* top = QApplication::activePopupWidget();
                    if (!top) top = QApplication::activeModalWidget();
                    window = (top ? top : &form_)->windowHandle();
                }
                QTest::simulateEvent(window, input.kind == Input::KeyPress, input.key,
                                     input.modifiers, input.text, input.repeat);
                break;
            }
            case Input::MousePress:
            case Input::MouseRelease: {
                if (!input.target || !input.target->isVisible()) break;
                QWidget* top = input.target->window();
                const QPoint at = input.target->mapTo(top, input.at);
                if (input.kind == Input::MousePress)
                    QTest::mousePress(top->windowHandle(), input.button, {}, at);
                else
                    QTest::mouseRelease(top->windowHandle(), input.button, {}, at);
                break;
            }
            case Input::Clipboard:
                QGuiApplication::clipboard()->setText(input.text);
                break;
            case Input::CloseDialog:
                if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
                break;
        }
    }

    // --- what the user relies on ---------------------------------------------------------

    void check() {
        int dialogs = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window == &form_ || qobject_cast<QMenu*>(window)) continue;
            if (qobject_cast<QMessageBox*>(window)) {
                ++dialogs;
                continue;
            }
            fail(QStringLiteral("a window of its own: %1 \"%2\"")
                     .arg(QString::fromLatin1(window->metaObject()->className()),
                          window->windowTitle()));
        }
        if (dialogs > 1) fail(QStringLiteral("%1 dialogs open at once").arg(dialogs));

        auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A dialog deletes itself as it closes: one seen that has gone is a change as well.
        if (dialog != dialogSeen_ || (dialogSeen_ && !dialog_)) {
            if (!texts_.isEmpty() && texts_ != boxTexts())
                fail(QStringLiteral("a box's text changed while a dialog was open"));
            texts_.clear();
            dialog_ = dialog;
            dialogSeen_ = dialog;
            if (dialog) {
                texts_ = boxTexts();
                checkDialog(dialog);
            }
        }
        for (QLabel* label : labels_)
            checkCaption(label);
    }

    // As the program reads them, in UTF-8: a box's length limit can cut a pasted character in
    // half, and half a character reads as the replacement character.
    QStringList boxTexts() const {
        QStringList texts;
        for (EditBox* box : boxes_)
            texts << QString::fromUtf8(box->text().toUtf8());
        return texts;
    }

    void checkDialog(QMessageBox* dialog) {
        if (dialog->windowTitle() != QLatin1String("ZEVODERAVIZ"))
            fail(QStringLiteral("dialog titled \"%1\"").arg(dialog->windowTitle()));
        if (dialog->icon() == QMessageBox::Critical) {
            if (!ShownForms::errorBody(dialog->text(), texts_))
                fail(QStringLiteral("error dialog reads \"%1\"").arg(dialog->text().left(300)));
        } else if (dialog->text().startsWith(QLatin1String("Enlace copiado. "))) {
            checkCopiedLink(dialog->text().section(u'\n', -1));
        } else if (dialog->text() != QString::fromUtf8(site::aboutText)) {
            fail(QStringLiteral("about message reads \"%1\"").arg(dialog->text()));
        }
    }

    void checkCaption(QLabel* label) {
        const QString name = label->objectName();
        const QString caption = label->text();
        bool ok = true;
        if (name == QLatin1String("Result0") || name == QLatin1String("Label30"))
            ok = forms_.factor(caption);
        else if (name == QLatin1String("Label16"))
            ok = forms_.roundFactor(caption);
        else if (needLabels.contains(name))
            ok = forms_.need(caption);
        if (!ok) fail(QStringLiteral("%1 reads \"%2\"").arg(name, caption));
    }

    // "Copiar enlace": the link shown is the one on the clipboard, and it reads back to the
    // figures in the boxes, each as the entry rule reads it (none where the rule rejects it).
    void checkCopiedLink(const QString& link) const {
        if (QGuiApplication::clipboard()->text() != link)
            fail(QStringLiteral("the link shown is not the one copied: %1").arg(link));
        recipe_link::Figures read;
        try {
            read = form::readFigures(link.toStdString());
        } catch (const recipe_link::LinkError& error) {
            fail(QStringLiteral("the copied link %1 does not read back: %2")
                     .arg(link, QString::fromUtf8(error.what())));
        }
        const char* const order[] = {
            "edit1",  "edit2",  "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6",
            "Edit7",  "Edit8",  "Edit9",         "Edit10",        "Cuad_1",        "Cuad_2",
            "Cuad_3", "Cuad_4", "Cuad_5",        "Cuad_6",        "Cuad_7"};
        for (std::size_t i = 0; i < std::size(order); ++i) {
            const QString text = form_.findChild<EditBox*>(QLatin1String(order[i]))->text();
            if (read.byBox[i] != recipe_link::linkFigure(text.toStdString(), separators_))
                fail(QStringLiteral("the copied link %1 does not carry %2's \"%3\"")
                         .arg(link, QLatin1String(order[i]), text));
        }
    }

    QWidget& form_;
    std::mt19937_64 random_;
    ShownForms forms_;
    const numbers::NumberFormat separators_;
    QList<EditBox*> boxes_;
    QList<QLabel*> labels_;
    QMenuBar* bar_ = nullptr;
    QList<QMenu*> menus_;
    QList<Input> pending_;
    int events_ = 0;
    QPointer<QMessageBox> dialog_;             // the dialog open at the last check, while it lives
    const QMessageBox* dialogSeen_ = nullptr;  // the same, never followed
    QStringList texts_;                        // the boxes' texts when it opened
    const QStringList needLabels{"Result1", "Result2", "Result3", "Label17", "Label18",
                                 "Label19", "Label26", "Label27", "Label28"};
};
