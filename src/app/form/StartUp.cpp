#include "StartUp.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "Unit1.h"
#include "platform/DpiAwareness.h"
#include "platform/UserSeparators.h"
#ifdef __EMSCRIPTEN__
#include "platform/ProgramEndWeb.h"
#endif

int runCalculator(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown) {
    platform::prepareDpiAwareness();
    platform::adoptUserLocale();
#ifdef __EMSCRIPTEN__
    // In the browser exec() hands control back to the page at once and the program lives on in
    // the page's events, after this function: the application and the window live on the heap.
    static int keptArgc = argc;
    new QApplication(keptArgc, argv);
    prepareApplication();
    // "Salir" and a closed window end the program as far as a page can. Closing a dialog must
    // not count as the last window closing, so the window's own end is what counts.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* Form1 = new TForm1;
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(Form1, &QObject::destroyed, [] { platform::showProgramEnded(); });
    Form1->show();
    if (whenShown) whenShown(*Form1);
    return QApplication::exec();
#else
    QApplication app(argc, argv);
    prepareApplication();

    TForm1 Form1;  // the program's one window, for as long as the program runs
    Form1.show();
    if (whenShown) whenShown(Form1);
    return QApplication::exec();
#endif
}

void prepareApplication() {
    // The logo and the icon live in a static library's resources, which must be registered by
    // name or the linker would leave them out.
    Q_INIT_RESOURCE(zevoderaviz);
    QApplication::setApplicationName(QStringLiteral("ZEVODERAVIZ"));
    // The menu entry's id, by which task bars match the window to it (Wayland app id, X11 hints).
    QApplication::setDesktopFileName(QStringLiteral("es.velbrano.zevoderaviz"));
    // The window and task-bar icon at the sizes a desktop shows it; decoding the full 512 x 512
    // picture at start-up would cost more than the rest of the window's images together.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    speakQtInSpanish();
}

void speakQtInSpanish() {
    // The texts Qt draws itself (an edit box's context menu: "Deshacer", "Cortar", "Copiar",
    // "Pegar"...) in the program's language, whatever the user's locale; the program's own
    // buttons set their texts themselves. Without the translations installed they stay English.
    static QTranslator qtTexts;
    if (qtTexts.isEmpty() && qtTexts.load(QStringLiteral("qtbase_es"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}
