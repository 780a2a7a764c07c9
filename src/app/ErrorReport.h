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
    // open.
    void report(std::string_view message);

    // The dialog's whole body: the message with a final full stop, an empty line, then the two
    // lines that explain the buttons. Lines end in CR LF.
    static std::string dialogText(std::string_view message);

  private:
    ErrorReport() = default;
    [[noreturn]] static void endProgram();

    int nesting_ = 0;              // reports in progress: 1 while the dialog is open
    bool noMoreMessages_ = false;  // set for good by Abort
};
