// A child process for the tests whose outcome is the end of the program: it opens the real
// window, makes a handler fail, and answers the error dialog as told. It prints a line for each
// dialog it sees and "returned" if control ever comes back to it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <stdexcept>

#include "EditBox.h"
#include "HandlerDispatch.h"
#include "NumberSettings.h"
#include "StartUp.h"
#include "Unit1.h"

namespace {
numbers::NumberFormat pointAndComma() {
    return {'.', ','};
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setSeparatorSource(&pointAndComma);
    prepareApplication();
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) return 2;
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
        }
    });
    watcher.start(5);

    QTest::keyClick(edit1, Qt::Key_Return);
    say("returned");
    return 3;
}
