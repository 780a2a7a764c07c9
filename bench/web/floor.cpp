// The floor the web start-up is measured against: a bare Qt window of the calculator's size,
// built with the same Qt for WebAssembly and the same flags, that lives on after main() as the
// program does.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    static int keptArgc = argc;
    auto* app = new QApplication(keptArgc, argv);
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("ZEVODERAVIZ"));
    window->resize(933, 498);
    window->show();
    (void)app;
    return QApplication::exec();
}
