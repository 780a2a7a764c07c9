// A child process for the tests whose outcome is the end of the program: it opens the real
// window, makes a handler fail, and answers the error dialog as told. It prints a line for each
// dialog it sees and "returned" if control ever comes back to it. In the mode "salir" it
// chooses "Salir" from the menu instead, from the running event loop, and prints "event loop
// ended" when that loop ends. In the mode "unknown-role" it classifies a form with a misspelt
// font role, as the window does at start-up, and prints "classified" if that ever returns.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <stdexcept>

#include "ControlRoles.h"
#include "HandlerDispatch.h"
#include "WindowFixture.h"

namespace {
void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Opens "Archivo" with a click on its title and clicks "Salir".
void chooseSalir(QWidget& form) {
    if (!openMenu(&form, "MenuItem1")) {
        say("menu never opened");
        return;
    }
    clickMenuEntry(&form, "MenuItem1", "MenuItem2");
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();

    if (mode == QLatin1String("unknown-role")) {
        QWidget clientArea;
        auto* label = new QLabel(QStringLiteral("Necesitas:"), &clientArea);
        label->setObjectName(QStringLiteral("Label17"));
        label->setProperty("fontRole", QStringLiteral("resutl"));
        classifyControls(&clientArea);
        say("classified");
        return 3;
    }

    TForm1 form(&pointAndComma);
    form.show();
    if (!waitUntilActive(form)) return 2;
    auto* edit1 = form.findChild<EditBox*>(QStringLiteral("edit1"));
    edit1->setText(QStringLiteral("abc"));

    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        say("dialog");
        if (mode == QLatin1String("abort")) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String("Abort"))
                    QTest::mouseClick(button, Qt::LeftButton);
        } else if (mode == QLatin1String("nested")) {
            // Another failure reaches the error report while its dialog is open.
            runHandler([] { throw std::runtime_error("second failure"); });
            say("nested error returned");
        } else if (mode == QLatin1String("salir")) {
            // None is expected: answer it, so that the run ends and shows it.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String("&OK"))
                    QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    watcher.start(5);

    if (mode == QLatin1String("salir")) {
        QTimer::singleShot(0, &form, [&form] { chooseSalir(form); });
        QTimer::singleShot(20000, [] {
            say("still running");
            QApplication::exit(4);
        });
        const int code = QApplication::exec();
        say("event loop ended");
        return code;
    }

    QTest::keyClick(edit1, Qt::Key_Return);
    say("returned");
    return 3;
}
