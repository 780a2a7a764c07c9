// A child process for the tests whose outcome is the end of the program: it opens the real
// window, makes a handler fail, and answers the error dialog as told. It prints a line for each
// dialog it sees and "event loop ended" if the program's event loop ever ends on its own (the
// program must end before that). In the mode "salir" it chooses "Salir" from the menu instead,
// and prints "event loop ended" when that loop ends. In the mode "unknown-role" it classifies a
// form with a misspelt font role, as the window does at start-up, and prints "classified" if that
// ever returns. In the modes "link" and "started" it is the program started with words of its own
// (on Linux: on Windows the program reads the process's command line, "link" included).
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "WindowFixture.h"
#include "dialogs/HandlerDispatch.h"
#include "fit/ControlRoles.h"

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

// The program started as a user's system starts it with a recipe link (runCalculator, with
// main()'s argv as the program's own: its name and the words after it): once the link is opened,
// the boxes' texts and the captions, "name=text" each, and the text of a message open then. With
// `looks`, before the message, what Qt's own command-line options would change: the window's
// title (the widget's and its system window's), the application's style sheet, its layout
// direction and its platform.
int startedWith(int count, char* argv[], bool looks) {
    return runCalculator(count, argv, [looks](TForm1& form) {
        // After the window's own queued opening of the link.
        QTimer::singleShot(0, &form, [&form, looks] {
            for (const char* name : {"edit1", "edit2", "Ingrediente_1", "Edit7", "Cuad_4"})
                say(qPrintable(QString::fromLatin1(name) + u'=' +
                               form.findChild<EditBox*>(QString::fromLatin1(name))->text()));
            for (const char* name : {"Result0", "Result1", "Label16", "Label30"})
                say(qPrintable(QString::fromLatin1(name) + u'=' +
                               form.findChild<QLabel*>(QString::fromLatin1(name))->text()));
            if (looks) {
                say(qPrintable(QStringLiteral("title=") + form.windowTitle()));
                say(qPrintable(QStringLiteral("window title=") + form.windowHandle()->title()));
                say(qPrintable(QStringLiteral("style sheet=") + qApp->styleSheet()));
                say(QGuiApplication::isRightToLeft() ? "direction=right to left"
                                                     : "direction=left to right");
                say(qPrintable(QStringLiteral("platform=") + QGuiApplication::platformName()));
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                say(qPrintable(QStringLiteral("message=") + box->text().replace(u'\n', u' ')));
            std::_Exit(0);
        });
    });
}

int main(int argc, char* argv[]) {
    // "link LINK": the program's words are the link; "started WORD...": any words, and the looks.
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("link")) {
        argv[1] = argv[0];
        return startedWith(2, argv + 1, false);
    }
    if (argc >= 2 && QLatin1String(argv[1]) == QLatin1String("started")) {
        argv[1] = argv[0];
        return startedWith(argc - 1, argv + 1, true);
    }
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

    if (mode == QLatin1String("salir"))
        QTimer::singleShot(0, &form, [&form] { chooseSalir(form); });
    else
        QTimer::singleShot(0, edit1, [edit1] { QTest::keyClick(edit1, Qt::Key_Return); });
    QTimer::singleShot(20000, [] {
        say("still running");
        QApplication::exit(4);
    });
    const int code = QApplication::exec();
    say("event loop ended");
    return mode == QLatin1String("salir") ? code : 3;
}
