#pragma once

// Tells bench_startup the moment a probe's window is on screen and ready for input: it writes
// one line, "ready", to standard output and ends the process at once.
//
// Ready means all of these hold at once:
// - the window's QWindow is exposed (its first Expose event has been delivered);
// - a widget of the window has received a Paint event, and the check runs in a later pass of
//   the event loop (a 0-ms timer), so that the first paint and the flush of the backing store
//   that follows it have completed;
// - the window is the active window: QGuiApplication::focusWindow() is its QWindow and
//   isActiveWindow() holds, so that a key press would reach it.
// Each Expose, Paint, activation or focus event of the window schedules one such check.
// Where nothing activates a new window (an X server without a window manager, such as a bare
// Xvfb), the window asks for activation itself once it is exposed and painted, as a window
// manager's focus-on-map would; the offscreen platform activates a window when it is shown.
// Both probes install this same watcher right after show(), so both pay the same for it.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

class ReadyProbe : public QObject {
  public:
    explicit ReadyProbe(QWidget* window, int timeoutMs = 20000) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
        schedule();
        QTimer::singleShot(timeoutMs, this, [] {
            announce("timeout\n");
            std::_Exit(1);
        });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
                if (watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->window() == window_) {
                    painted_ = true;
                    schedule();
                }
                break;
            case QEvent::Expose:
            case QEvent::WindowActivate:
            case QEvent::FocusIn:
                if (watched == window_ || watched == window_->windowHandle()) schedule();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void schedule() {
        if (checkPending_) return;
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] { check(); });
    }

    void check() {
        checkPending_ = false;
        const QWindow* handle = window_->windowHandle();
        if (!painted_ || handle == nullptr || !handle->isExposed()) return;
        if (QGuiApplication::focusWindow() != handle || !window_->isActiveWindow()) {
            if (!activationRequested_) {
                activationRequested_ = true;
                window_->windowHandle()->requestActivate();
            }
            return;
        }
        announce("ready\n");
        std::_Exit(0);
    }

    static void announce(const char* line) {
        const size_t length = std::strlen(line);
        if (::write(STDOUT_FILENO, line, length) != static_cast<ssize_t>(length)) std::_Exit(2);
    }

    QWidget* window_;
    bool painted_ = false;
    bool checkPending_ = false;
    bool activationRequested_ = false;
};
