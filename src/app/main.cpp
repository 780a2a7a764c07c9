#include <QApplication>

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
    return QApplication::exec();
}
