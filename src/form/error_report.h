#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// The message of a handler's failure (an entry error, with every byte of the rejected text, NUL
// included; an arithmetic trap; anything else), or none when the handler ran to its end. Nothing
// thrown leaves it, so no exception unwinds through a face's event loop.
std::optional<std::string> failureOf(const std::function<void()>& handler);

// The application-wide error report, as rules with no face: every failure that leaves a handler
// is reported here, and the answer says what the face must do. The face draws the dialog, modal
// over every window of the program, with the buttons "&OK" (the default; Escape and the close box
// count as OK) and "Abort", and passes the choice back with answered().
class ErrorReport {
  public:
    enum class Choice { Ok, Abort };

    struct Step {
        enum class Kind {
            Nothing,     // go on: no dialog, nothing to end
            ShowDialog,  // open the error dialog with `dialogText`, then call answered()
            EndProgram,  // end the program at once, exit code 0, nothing asked or shown
        };
        Kind kind = Kind::Nothing;
        std::string dialogText;
        friend bool operator==(const Step&, const Step&) = default;
    };

    // A failure with its message. While no dialog is open: show the dialog (or, once Abort has
    // set the no-more-messages flag, nothing). While the dialog is open: end the program, once;
    // after that, nothing.
    Step report(std::string_view message);

    // The open dialog's answer: OK goes on (the report is idle again), Abort sets the
    // no-more-messages flag for good and ends the program. With no dialog open it does nothing.
    Step answered(Choice choice);

    // 0 while no dialog is open, 1 while one is, 2 once an error came while it was open.
    int nestingCount() const { return nesting_; }
    bool dialogOpen() const { return nesting_ == 1 && !ended_; }
    bool noMoreMessages() const { return noMoreMessages_; }

    // The dialog's whole body: the message with a final full stop, an empty line, then the two
    // lines that explain the buttons. Qt lays out plain text on LF alone, so the program's own
    // line ends are LF; the message itself is left as it is (a CR the user typed stays, drawn as
    // the platform draws it).
    static std::string dialogText(std::string_view message);

  private:
    int nesting_ = 0;
    bool noMoreMessages_ = false;
    bool ended_ = false;  // Abort chose to end the program (a browser's page goes on running)
};

}  // namespace form
