#pragma once

// Plays a scenario of tests/scenarios on the real window with real key and mouse events, the
// way the page's browser check plays it on the page, and says at which step the window showed
// something else than the table says.
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <stdexcept>

#include "ScenarioTable.h"
#include "WindowFixture.h"
#include "dialogs/HandlerDispatch.h"

// The separators of the scenario's language.
inline platform::SeparatorSource separatorsOf(const QString& language) {
    if (language == QLatin1String("en-US")) return &pointAndComma;
    if (language == QLatin1String("es-ES")) return &commaAndPoint;
    qFatal("no separators for the language '%s'", qPrintable(language));
}

class ScenarioPlayer : public QObject {
  public:
    // `stepDone` hears the index of each step once it has been played and matched.
    ScenarioPlayer(TForm1& form, const Scenario& scenario,
                   std::function<void(qsizetype)> stepDone = {})
        : form_(form), scenario_(scenario), stepDone_(std::move(stepDone)) {
        connect(&dialogTimer_, &QTimer::timeout, this, [this] { answerOpenDialog(); });
        dialogTimer_.start(5);
    }

    // Empty when every step matched; otherwise the first mismatch, with its step.
    QString play() {
        const QList<QJsonObject>& steps = scenario_.steps;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject& step = steps[i];
            const QString kind = stepKind(step);
            QString failure;
            qsizetype last = i;
            if (kind == QLatin1String("captions") || kind == QLatin1String("texts") ||
                kind == QLatin1String("focus")) {
                failure = check(kind, step);
            } else if (kind == QLatin1String("end")) {
                // Only a window that closes itself gets here (Salir); an end from the error
                // report leaves the process before.
                if (!QTest::qWaitFor([this] { return !form_.isVisible(); }, 5000))
                    failure = QStringLiteral("the program is still running");
            } else if (kind == QLatin1String("dialog")) {
                failure = QStringLiteral("a dialog step with no step before it that opens one");
            } else if (kind == QLatin1String("unknown")) {
                failure = QStringLiteral("a step of no known kind");
            } else {
                // The dialogs this step opens are the dialog steps right after it.
                expected_.clear();
                answered_ = 0;
                while (last + 1 < steps.size() && stepKind(steps[last + 1]) == "dialog")
                    expected_ << steps[++last];
                act(kind, step);
                failure = settle();
            }
            if (!failure.isEmpty())
                return QStringLiteral("step %1 (%2): %3").arg(i + 1).arg(kind, failure);
            for (; i < last; ++i)
                if (stepDone_) stepDone_(i);
            if (stepDone_) stepDone_(i);
        }
        return {};
    }

  private:
    void act(const QString& kind, const QJsonObject& step) {
        const QString value = step.value(kind).toString();
        if (kind == QLatin1String("type")) {
            QTest::keyClicks(keyTarget(), value);
        } else if (kind == QLatin1String("key")) {
            const auto [key, modifiers] = keyOf(value);
            QTest::keyClick(keyTarget(), key, modifiers);
        } else if (kind == QLatin1String("keyDown")) {
            QTest::keyPress(keyTarget(), keyOf(value).first);
        } else if (kind == QLatin1String("keyUp")) {
            QTest::keyRelease(keyTarget(), keyOf(value).first);
        } else if (kind == QLatin1String("click")) {
            QWidget* target = control(value);
            if (target) QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        } else if (kind == QLatin1String("menu")) {
            const QJsonArray path = step.value(kind).toArray();
            const QByteArray menu = path.at(0).toString().toLatin1();
            const QByteArray entry = path.at(1).toString().toLatin1();
            if (!openMenu(&form_, menu.constData()))
                fail(QStringLiteral("the menu %1 never opened").arg(path.at(0).toString()));
            else
                clickMenuEntry(&form_, menu.constData(), entry.constData());
        }
    }

    // Until the step's dialogs are answered and the window has the activation back, as a user's
    // next key waits for; then whether the dialogs were those the table says.
    QString settle() {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000))
            fail(QStringLiteral("a dialog stayed open"));
        if (form_.isVisible() && !waitUntilActive(form_))
            fail(QStringLiteral("the window never got the activation back"));
        if (failure_.isEmpty() && answered_ < expected_.size())
            fail(QStringLiteral("the error dialog did not open (the table has %1 after this step)")
                     .arg(expected_.size()));
        return std::exchange(failure_, QString());
    }

    QString check(const QString& kind, const QJsonObject& step) const {
        QStringList wrong;
        if (kind == QLatin1String("focus")) {
            QWidget* focus = QApplication::focusWidget();
            const QString name = focus ? focus->objectName() : QStringLiteral("nothing");
            const QString expected = step.value(kind).toString();
            if (name != expected)
                return QStringLiteral("the focus expected in %1, found in %2").arg(expected, name);
            auto* box = qobject_cast<QLineEdit*>(focus);
            if (step.contains(QStringLiteral("selected")) && box) {
                const bool whole = box->hasSelectedText() && box->selectedText() == box->text();
                if (whole != step.value(QStringLiteral("selected")).toBool())
                    return QStringLiteral(
                               "%1's whole text expected %2, but the selection is \"%3\"")
                        .arg(expected, whole ? "not selected" : "selected", box->selectedText());
            }
            return {};
        }
        const QJsonObject expected = step.value(kind).toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QString read;
            if (kind == QLatin1String("captions")) {
                auto* label = form_.findChild<QLabel*>(it.key());
                read = label ? label->text() : QStringLiteral("(no such label)");
            } else {
                auto* box = form_.findChild<QLineEdit*>(it.key());
                read = box ? box->text() : QStringLiteral("(no such box)");
            }
            if (read != it.value().toString())
                wrong << QStringLiteral("%1 expected \"%2\", read \"%3\"")
                             .arg(it.key(), it.value().toString(), read);
        }
        return wrong.join(QStringLiteral("; "));
    }

    // Each dialog as it shows: matched with the next dialog step of the table and answered as
    // that step says; one the table does not have is a failure, answered with Escape.
    void answerOpenDialog() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answeredBox_ || !box->windowHandle() ||
            !box->windowHandle()->isExposed())
            return;
        answeredBox_ = box;
        if (answered_ >= expected_.size()) {
            fail(QStringLiteral("a dialog the table does not have: \"%1\"").arg(box->text()));
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        const QJsonObject step = expected_[answered_++];
        matchDialog(box, step);
        const QString answer = step.value(QStringLiteral("answer")).toString();
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == (answer == QLatin1String("Abort") ? "Abort" : "&OK")) button = b;
        if (answer == QLatin1String("OK") || answer == QLatin1String("Abort")) {
            if (button) QTest::mouseClick(button, Qt::LeftButton);
        } else if (answer == QLatin1String("O")) {
            QTest::keyClick(box, Qt::Key_O);
        } else if (answer == QLatin1String("Enter")) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (answer == QLatin1String("Enter-press")) {
            QTest::keyPress(box->windowHandle(), Qt::Key_Return);  // the release comes later
        } else if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (answer == QLatin1String("second-error")) {
            runHandler([] { throw std::runtime_error("second failure"); });
            fail(QStringLiteral("the program went on after a second failure"));
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            fail(QStringLiteral("no such answer: %1").arg(answer));
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    void matchDialog(QMessageBox* box, const QJsonObject& step) {
        QStringList lines;
        for (const QJsonValue& line : step.value(QStringLiteral("lines")).toArray())
            lines << line.toString();
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        QStringList names;
        for (QAbstractButton* button : buttons)
            names << button->text();
        if (box->text().split(u'\n') != lines)
            fail(QStringLiteral("the dialog expected to read \"%1\", read \"%2\"")
                     .arg(lines.join(u'\n'), box->text()));
        else if (box->windowTitle() != QLatin1String("ZEVODERAVIZ") ||
                 box->icon() != QMessageBox::Critical)
            fail(QStringLiteral("the dialog's caption \"%1\" or its icon is not the error's")
                     .arg(box->windowTitle()));
        else if (names != QStringList{"&OK", "Abort"} || !box->defaultButton() ||
                 box->defaultButton()->text() != QLatin1String("&OK"))
            fail(QStringLiteral("the dialog's buttons are %1").arg(names.join(u' ')));
    }

    void fail(const QString& failure) {
        if (failure_.isEmpty()) failure_ = failure;
    }

    QWidget* keyTarget() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &form_;
    }

    QWidget* control(const QString& name) {
        auto* widget = form_.findChild<QWidget*>(name);
        if (!widget) fail(QStringLiteral("the window has no control %1").arg(name));
        return widget;
    }

    static std::pair<Qt::Key, Qt::KeyboardModifiers> keyOf(const QString& name) {
        if (name == QLatin1String("Enter")) return {Qt::Key_Return, Qt::NoModifier};
        if (name == QLatin1String("Tab")) return {Qt::Key_Tab, Qt::NoModifier};
        if (name == QLatin1String("Shift+Tab")) return {Qt::Key_Backtab, Qt::ShiftModifier};
        if (name == QLatin1String("Escape")) return {Qt::Key_Escape, Qt::NoModifier};
        qFatal("no key named %s", qPrintable(name));
    }

    TForm1& form_;
    const Scenario& scenario_;
    std::function<void(qsizetype)> stepDone_;
    QTimer dialogTimer_;
    QList<QJsonObject> expected_;
    qsizetype answered_ = 0;
    QPointer<QMessageBox> answeredBox_;
    QString failure_;
};
