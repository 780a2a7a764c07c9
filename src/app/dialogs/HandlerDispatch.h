#pragma once

#include <functional>

// Where events reach the window's handlers. A handler's failure (an entry error or an
// arithmetic trap) ends the handler there and goes to the error report, so that no exception
// ever unwinds through Qt's own frames; the event is then treated as handled. True when the
// handler ran to its end.
bool runHandler(const std::function<void()>& handler);
