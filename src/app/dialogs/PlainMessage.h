#pragma once

#include <QString>

// A modal message with no icon: titled with the application's name, the given text as its whole
// body and a single button "&OK", the default, which Escape and the close box press as well.
// Every window of the program is disabled while it is open; the window that was active and its
// focused control get both back when it closes. Returns once the message is open.
void showPlainMessage(const QString& text);
