#include "Unit1.h"

#include <QVariant>

#include "DesktopFit.h"
#include "NumberSettings.h"
#include "PressEndsEditing.h"

#ifdef _WIN32
#include <windows.h>
#endif

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    // The fit to the desktop classifies the controls: the press filters below ask it.
    fit_ = new DesktopFit(this, clientArea, MainMenu1, property("storedPosition").toPoint());

    bindEditingDone(edit1, &TForm1::edit1EditingDone);
    bindEditingDone(edit2, &TForm1::edit2EditingDone);
    bindEditingDone(Ingrediente_1, &TForm1::Ingrediente_1EditingDone);
    bindEditingDone(Ingrediente_2, &TForm1::Ingrediente_2EditingDone);
    bindEditingDone(Ingrediente_3, &TForm1::Ingrediente_3EditingDone);
    bindEditingDone(Edit6, &TForm1::Edit6EditingDone);
    bindEditingDone(Edit7, &TForm1::Edit7EditingDone);
    bindEditingDone(Edit8, &TForm1::Edit8EditingDone);
    bindEditingDone(Edit9, &TForm1::Edit9EditingDone);
    bindEditingDone(Edit10, &TForm1::Edit10EditingDone);
    bindEditingDone(Cuad_1, &TForm1::Cuad_1EditingDone);
    bindEditingDone(Cuad_2, &TForm1::Cuad_2EditingDone);
    bindEditingDone(Cuad_3, &TForm1::Cuad_3EditingDone);
    bindEditingDone(Cuad_4, &TForm1::Cuad_4EditingDone);
    bindEditingDone(Cuad_5, &TForm1::Cuad_5EditingDone);
    bindEditingDone(Cuad_6, &TForm1::Cuad_6EditingDone);
    bindEditingDone(Cuad_7, &TForm1::Cuad_7EditingDone);

    installMouseFilters();
    bindMenu();

    // The focus starts in the first box with its text selected, ready to be typed over.
    edit1->setFocus(Qt::OtherFocusReason);
    edit1->selectAll();
}

double TForm1::layoutFactor() const {
    return fit_->layoutFactor();
}

void TForm1::bindEditingDone(EditBox* box, Handler handler) {
    box->setEditingDoneHandler([this, box, handler] { (this->*handler)(box); });
}

// The two kinds of mouse filter, in the one order that gives the logo its behaviour: a press on
// the logo first ends editing in the focused box (its handler runs at the press), then the
// logo's click begins, and a dialog opened by that handler drops the click. Qt asks the filter
// installed last first, so the click filters go in after the press filters.
void TForm1::installMouseFilters() {
    // Labels and the logo cannot take the focus, so pressing one ends editing in the focused
    // box. The two static texts are links that count as focusable: pressing them ends nothing.
    auto* pressFilter = new PressEndsEditing(this);
    for (const FormControl& control : fit_->controls()) {
        if (pressEndsEditing(control.role)) pressFilter->watch(control.widget);
    }
    bindLinkClicks();
}

void TForm1::changeEvent(QEvent* event) {
    // The user's regional settings changed: later conversions use the new separators.
    if (event->type() == QEvent::LocaleChange) readNumberSettings();
    QMainWindow::changeEvent(event);
}

#ifdef _WIN32
bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType == "windows_generic_MSG" &&
        static_cast<MSG*>(message)->message == WM_SETTINGCHANGE) {
        readNumberSettings();
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}
#endif
