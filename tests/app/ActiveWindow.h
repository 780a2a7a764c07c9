#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

// Lets the event loop run until the window is exposed and active, as a user would find it, so
// that a key press reaches it. Where nothing activates a new window (an X server without a
// window manager), the window asks for the activation itself once, as a window manager's
// focus-on-map would; the offscreen platform activates a window when it is shown.
inline bool waitUntilActive(QWidget& window, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    bool activationRequested = false;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QWindow* handle = window.windowHandle();
        if (handle == nullptr || !handle->isExposed()) continue;
        if (window.isActiveWindow()) return true;
        if (!std::exchange(activationRequested, true)) handle->requestActivate();
    }
    return false;
}
