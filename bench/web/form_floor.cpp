// The second floor: the window as its form describes it (TForm1.ui), with the same widgets and
// pictures, shown as the program shows it, and none of the program's own start-up: no fit to the
// screen and its fonts, no handlers, no settings. Beside the bare window it tells which part of
// the page's start is Qt's and which is the program's.
#include <QApplication>
#include <QMainWindow>

#include "ui_TForm1.h"

int main(int argc, char* argv[]) {
    static int keptArgc = argc;
    auto* app = new QApplication(keptArgc, argv);
    auto* window = new QMainWindow;
    auto* form = new Ui::TForm1;
    form->setupUi(window);
    window->show();
    (void)app;
    return QApplication::exec();
}
