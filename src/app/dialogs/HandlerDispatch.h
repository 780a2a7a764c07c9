#pragma once

#include <functional>

// Where events reach the window's handlers. A handler's failure (an entry error or an
// arithmetic trap) ends the handler there and goes to the error report, so that no exception
// ever unwinds through Qt's own frames; the event is then treated as handled. True when the
// handler ran to its end; after a failure, `afterOk` runs once the error dialog has closed with
// OK (never after Abort, nor when no dialog was shown).
bool runHandler(const std::function<void()>& handler, std::function<void()> afterOk = {});
