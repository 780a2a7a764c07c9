#pragma once

#include <functional>
#include <string>

// The modal error dialog: titled with the application's name, the error icon, the given text as
// its whole body, and the buttons "&OK" (default; Escape and the close box count as OK) and
// "Abort", left to right. The text is shown as given: its line ends are LF, and every other
// character, NUL and CR included, is the platform's to draw.
namespace ErrorDialog {

enum class Choice { Ok, Abort };

// Opens the dialog and returns at once; `whenAnswered` gets the choice once it has closed.
void open(const std::string& text, std::function<void(Choice)> whenAnswered);

}  // namespace ErrorDialog
