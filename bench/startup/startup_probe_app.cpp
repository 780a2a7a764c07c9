// The program's own start-up, call for call as in src/app/main.cpp, with the readiness watcher
// added right after show(): prints "ready" and exits once the window is painted and active.
#include <QApplication>

#include "ReadyProbe.h"
#include "StartUp.h"
#include "Unit1.h"
#include "platform/DpiAwareness.h"
#include "platform/UserSeparators.h"

int main(int argc, char* argv[]) {
    platform::prepareDpiAwareness();
    platform::adoptUserLocale();
    QApplication app(argc, argv);
    prepareApplication();

    TForm1 window;
    Form1 = &window;
    window.show();
    const ReadyProbe ready(&window);
    return QApplication::exec();
}
