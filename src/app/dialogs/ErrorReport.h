#pragma once

#include <string>
#include <string_view>

// The application-wide error report: every failure that leaves a handler comes here. It shows
// the error dialog; OK (or Escape, or the close box) goes on, Abort ends the program at once.
// An error that arises while the dialog is already open ends the program without a second one.
class ErrorReport {
  public:
    static ErrorReport& instance();

    // Opens the dialog and returns; OK or Abort is acted on when the dialog closes. An error
    // raised while the dialog is open ends the program at once (platform/ProgramEnd.h). The
    // message may hold any character, NUL and CR included, and is shown as it is.
    void report(std::string_view message);

    // The dialog's whole body: the message with a final full stop, an empty line, then the two
    // lines that explain the buttons. Qt lays out plain text on LF alone, so the program's own
    // line ends are LF; the message itself is left as it is (a CR the user typed stays, drawn
    // as the platform draws it).
    static std::string dialogText(std::string_view message);

  private:
    ErrorReport() = default;

    // Set while the dialog is open. Events still reach the program meanwhile (a timer, a
    // setting that changes, what the platform delivers past the dialog), so another failure can
    // reach the report; that one ends the program.
    bool dialogOpen_ = false;
};
