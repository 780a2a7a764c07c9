#include "StartUp.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "Unit1.h"
#include "platform/DpiAwareness.h"
#include "platform/ProgramEnd.h"
#include "platform/RecipeAddress.h"
#include "platform/UserInterfaceFont.h"
#include "platform/UserSeparators.h"
#include "platform/WindowIcon.h"

int runCalculator(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown) {
    platform::prepareDpiAwareness();
    platform::adoptUserLocale();
    // The application and the window live as long as the program. In the browser that is past
    // this function: there exec() hands control back to the page at once and the program lives
    // on in the page's events. So both are made on the heap, on every platform; the window goes
    // when it closes, the application with the process.
    // The program takes no options, and Qt is handed none: it would take its own (-stylesheet,
    // -platformpluginpath, -qwindowtitle, -reverse...) from the words after the program's name,
    // which a link opened from a web page decides. Those words are read here, before Qt, and go
    // to the link's reader alone; the environment Qt reads is the user's and stays as it is.
    const QStringList startArguments = platform::startArguments(argc, argv);
    static char fallbackName[] = "zevoderaviz";
    static char* programNameAlone[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    static int qtArgc = 1;
    new QApplication(qtArgc, programNameAlone);
    prepareApplication();
    // The program ends with its window ("Salir", the close box), not with whatever window closes
    // last: in the browser a dialog's close counted as that.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* Form1 = new TForm1;  // the program's one window
    Form1->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(Form1, &QObject::destroyed, [] { platform::endWithTheWindow(); });
    Form1->show();
    Form1->focusFirstBox();
    // A recipe link the program was started with, once the window is up: its figures are
    // computed, or a message says what was wrong with it.
    QTimer::singleShot(0, Form1,
                       [Form1, startArguments] { Form1->openStartArguments(startArguments); });
    if (whenShown) whenShown(*Form1);
    return QApplication::exec();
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
    platform::adoptWindowIcon([] {
        QIcon icon;
        for (int size : {16, 32, 48, 64})
            icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
        return icon;
    });
    platform::adoptUserInterfaceFont();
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
