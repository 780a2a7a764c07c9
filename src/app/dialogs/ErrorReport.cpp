#include "ErrorReport.h"

#include <QWidget>

#include "ErrorDialog.h"
#include "platform/ProgramEnd.h"

ErrorReport& ErrorReport::instance() {
    static ErrorReport report;
    return report;
}

std::string ErrorReport::dialogText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && text.back() != '.') text += '.';
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    return text;
}

// The handler has already stopped at its throw: the dialog opens and this returns, and OK has
// nothing left to do when the dialog closes but mark it closed.
void ErrorReport::report(std::string_view message) {
    if (dialogOpen_) {
        platform::endProgramAtOnce();
        return;  // in the browser, whose program has ended without ending its process
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    dialogOpen_ = true;
    ErrorDialog::open(dialogText(message), [this](ErrorDialog::Choice choice) {
        if (choice == ErrorDialog::Choice::Abort) {
            platform::endProgramAtOnce();
            return;
        }
        dialogOpen_ = false;
    });
}
