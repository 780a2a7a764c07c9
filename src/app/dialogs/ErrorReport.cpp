#include "ErrorReport.h"

#include <QWidget>

#include "ErrorDialog.h"
#include "platform/ProgramEnd.h"

ErrorReport& ErrorReport::instance() {
    static ErrorReport report;
    return report;
}

// The handler has already stopped at its throw: the dialog opens and this returns.
void ErrorReport::report(std::string_view message, std::function<void()> afterOk) {
    carryOut(rules_.report(message), std::move(afterOk));
}

void ErrorReport::carryOut(const form::ErrorReport::Step& step, std::function<void()> afterOk) {
    using Kind = form::ErrorReport::Step::Kind;
    switch (step.kind) {
        case Kind::Nothing:
            return;
        case Kind::EndProgram:
            platform::endProgramAtOnce();
            return;  // in the browser, whose program has ended without ending its process
        case Kind::ShowDialog:
            break;
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    ErrorDialog::open(step.dialogText, [this, afterOk](ErrorDialog::Choice choice) {
        const form::ErrorReport::Step next =
            rules_.answered(choice == ErrorDialog::Choice::Abort ? form::ErrorReport::Choice::Abort
                                                                 : form::ErrorReport::Choice::Ok);
        carryOut(next, {});
        if (next.kind == Kind::Nothing && afterOk) afterOk();
    });
}
