#include "Unit1.h"

#include <QVariant>

#include "SectionRows.h"
#include "WindowView.h"
#include "fit/DesktopFit.h"
#include "form/form.h"
#include "platform/SettingsChanges.h"
#include "ui_TForm1.h"
#include "widgets/PressEndsEditing.h"

TForm1::TForm1(platform::SeparatorSource separators, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), separators_(separators) {
    ui->setupUi(this);
    view_ = std::make_unique<WindowView>(*this);
    form_ = std::make_unique<form::Form>(*view_);
    readSeparators();
    // Windows announces new regional settings in a message of its own, not as a LocaleChange.
    platform::watchSettingsChanges(this, [this] { readSeparators(); });
    // The fit to the desktop classifies the controls: the press filters below ask it. It knows
    // the sections' rows for the narrow arrangement.
    fit_ = new DesktopFit(this, ui->clientArea, ui->MainMenu1, property("storedPosition").toPoint(),
                          sectionRows(*ui));

    bindEditingDone();
    installMouseFilters();
    bindMenu();

    focusFirstBox();
}

// The focus starts in the first box with its text selected, ready to be typed over. Also once
// the window shows: the browser activates the window while it is still showing its controls, and
// Qt then gives the focus to the first box already shown (Tus Comensales). The focus moves as
// the window's, so the box that had it takes it for no editing of the user's.
void TForm1::focusFirstBox() {
    ui->edit1->setFocus(Qt::ActiveWindowFocusReason);
    ui->edit1->selectAll();
}

TForm1::~TForm1() = default;

double TForm1::layoutFactor() const {
    return fit_->layoutFactor();
}

// The separators every later conversion uses; the boxes' keypad key types the decimal one.
void TForm1::readSeparators() {
    form_->setNumberFormat(separators_());
    for (EditBox* box : findChildren<EditBox*>())
        box->setDecimalSeparator(numberFormat().decimalSeparator);
}

const numbers::NumberFormat& TForm1::numberFormat() const {
    return form_->numberFormat();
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
    if (event->type() == QEvent::LocaleChange) readSeparators();
    QMainWindow::changeEvent(event);
}
