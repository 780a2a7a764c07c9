// The menu ("Archivo" with "Copiar enlace" and "Salir", "Sobre.." with "Sobre..."), the two links
// and the logo. None of them changes anything of the calculators ("Copiar enlace", in
// RecipeLinks.cpp, reads their boxes).
#include <QAction>
#include <QString>

#include "SiteSettings.h"
#include "Unit1.h"
#include "dialogs/HandlerDispatch.h"
#include "dialogs/PlainMessage.h"
#include "platform/OpenAddress.h"
#include "ui_TForm1.h"
#include "widgets/ClickReporter.h"

void TForm1::bindMenu() {
    // "Archivo" and "Sobre.." have nothing to do of their own: their submenus open as menus do.
    const auto bindMenuEntry = [this](QAction* entry, Handler handler) {
        connect(entry, &QAction::triggered, this, [this, entry, handler] {
            runHandler([this, entry, handler] { (this->*handler)(entry); });
        });
    };
    bindMenuEntry(ui->MenuItem5, &TForm1::MenuItem5Click);
    bindMenuEntry(ui->MenuItem2, &TForm1::MenuItem2Click);
    bindMenuEntry(ui->MenuItem4, &TForm1::MenuItem4Click);
}

// Installed by installMouseFilters() (Unit1.cpp), after the filters that end editing at a press.
void TForm1::bindLinkClicks() {
    const auto bindClick = [this](QWidget* control, Handler handler) {
        ClickReporter::watch(control, [this, control, handler] { (this->*handler)(control); });
    };
    bindClick(ui->StaticText1, &TForm1::StaticText1Click);
    bindClick(ui->StaticText2, &TForm1::StaticText2Click);
    bindClick(ui->Image1, &TForm1::Image1Click);
}

void TForm1::MenuItem2Click(QObject*) {
    // As the title bar's close button: nothing is asked and nothing computed (text never
    // confirmed in the focused box is dropped), and closing the one window ends the program.
    close();
}

void TForm1::MenuItem4Click(QObject*) {
    showPlainMessage(QString::fromUtf8(site::aboutText));
}

// Whether a browser starts or not, the program shows nothing: the results are not used.
void TForm1::StaticText1Click(QObject*) {
    platform::openAddress(site::URL_Sitio);
}
void TForm1::StaticText2Click(QObject*) {
    platform::openAddress(site::URL_Moldes);
}
void TForm1::Image1Click(QObject*) {
    platform::openAddress(site::URL_Sitio);
}
