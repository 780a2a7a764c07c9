#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/error_report.h"

// The application-wide error report: every failure that leaves a handler comes here. Its rules
// are the form's (form/error_report.h); here they are carried out: the error dialog shown, OK
// (or Escape, or the close box) goes on, Abort ends the program at once, and an error that
// arises while the dialog is open ends the program without a second one.
class ErrorReport {
  public:
    static ErrorReport& instance();

    // Opens the dialog and returns; OK or Abort is acted on when the dialog closes, and after OK
    // `afterOk` runs. The message may hold any character, NUL and CR included, and is shown as
    // it is.
    void report(std::string_view message, std::function<void()> afterOk = {});

    static std::string dialogText(std::string_view message) {
        return form::ErrorReport::dialogText(message);
    }

  private:
    ErrorReport() = default;
    void carryOut(const form::ErrorReport::Step& step, std::function<void()> afterOk);

    // Events still reach the program while the dialog is open (a timer, a setting that changes,
    // what the platform delivers past the dialog), so another failure can reach the report.
    form::ErrorReport rules_;
};
