#include "ErrorReport.h"

#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ErrorDialog.h"
#ifdef __EMSCRIPTEN__
#include "platform/ProgramEndWeb.h"
#endif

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

// Ends the process with exit code 0 straight away. The program keeps no files or settings, so
// nothing is lost; skipping the orderly shutdown means no close query, no further event and no
// second dialog can run on the way out. Since nothing runs after it, the report needs no state
// to remember that it ended the program.
void ErrorReport::endProgram() {
#ifdef __EMSCRIPTEN__
    platform::showProgramEnded();  // a page goes on: it hides the window and says so
#endif
    std::fflush(nullptr);
    std::_Exit(0);
}

void ErrorReport::report(std::string_view message) {
    if (dialogOpen_) endProgram();
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    dialogOpen_ = true;
#ifdef __EMSCRIPTEN__
    // A page cannot wait in a nested event loop without Asyncify, which costs 7 MB more wasm
    // (JSPI would leave out Safari): the dialog opens and this returns. The handler has already
    // stopped at its throw, so OK has nothing left to do but mark the dialog closed.
    ErrorDialog::askThen(dialogText(message), [this](ErrorDialog::Choice choice) {
        if (choice == ErrorDialog::Choice::Abort) endProgram();
        dialogOpen_ = false;
    });
#else
    if (ErrorDialog::ask(dialogText(message)) == ErrorDialog::Choice::Abort) endProgram();
    dialogOpen_ = false;
#endif
}
