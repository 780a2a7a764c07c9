#pragma once

#include <string>
#include <string_view>

// The application-wide error report: every failure that leaves a handler comes here. It shows
// the error dialog; OK (or Escape, or the close box) goes on, Abort ends the program at once.
// An error that arises while the dialog is already open ends the program without a second one.
class ErrorReport {
  public:
    static ErrorReport& instance();

    // Returns after OK; does not return after Abort or for an error raised while the dialog is
    // open. In the browser it returns once the dialog is open, and OK or Abort is acted on when
    // the dialog closes. The message may hold any character, NUL and CR included, and is shown
    // as it is.
    void report(std::string_view message);

    // The dialog's whole body: the message with a final full stop, an empty line, then the two
    // lines that explain the buttons. Qt lays out plain text on LF alone, so the program's own
    // line ends are LF; the message itself is left as it is (a CR the user typed stays, drawn
    // as the platform draws it).
    static std::string dialogText(std::string_view message);

  private:
    ErrorReport() = default;
    [[noreturn]] static void endProgram();

    // Set while the dialog is open. The dialog's modal loop still delivers events, so another
    // failure can reach the report meanwhile; that one ends the program.
    bool dialogOpen_ = false;
};
