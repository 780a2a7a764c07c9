#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QMainWindow;
class QScrollArea;
class QWidget;
class QWindow;

// The one frame rule of the program's windows, the main window and every message box: the
// frame is the one the platform reports once it knows it, an estimate before; the whole frame,
// title bar included, lies within the screen's available area.

// Puts clientArea inside a frameless scroll area that becomes window's central widget: when
// the window is smaller than its layout (a small or strongly scaled screen, or the user
// shrinking it) the client area scrolls, and the box that takes the focus (by Tab, a click, a
// tap) scrolls into view whole; a finger slid over it scrolls it (TouchPanning.h); when the
// window is large enough nothing scrolls and nothing moves. The scroll area takes no focus, so a
// click on the background ends no editing, as before.
void letClientAreaScroll(QMainWindow* window, QWidget* clientArea);

// Scrolls the client area so that control, one of its controls, is in view whole with a little
// room around it where the view has it.
void bringIntoView(QScrollArea* scroller, QWidget* control);

// Where a frame must stand to lie within area: where it is, or moved just far enough in (to
// area's top-left corner when it is larger, so that its title bar stays in reach).
QPoint keptInside(const QRect& frame, const QRect& area);

// The frame around window: the platform's, once it reports one (an X11 window manager adds it
// only when the window is mapped), otherwise as thick as common desktops draw it; none for a
// window shown full screen (in the browser the main window is).
QMargins frameAround(QWidget* window);

// The screen's area free for windows where window stands.
QRect availableAreaOf(const QWidget* window);

// Moves window so that its whole frame lies within the available area, its client area where
// frameTopLeft asks when it fits there.
void placeFrame(QWidget* window, QPoint frameTopLeft);

// Replaces how the platform reports a window's frame (null margins: not known yet), so that
// tests can play a window manager's late frame. Returns the previous replacement; nullptr
// brings the platform's back.
using FrameReader = QMargins (*)(const QWindow* window);
FrameReader setFrameReader(FrameReader reader);

// Runs check again when window's frame may have turned out other than it was placed with: at
// the first exposure after each show (the window is mapped) and whenever the frame the
// platform reports changes. Moves by the user are left alone.
class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget* window, std::function<void()> check);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchHandle();

    QWidget* window_;
    std::function<void()> check_;
    QWindow* handle_ = nullptr;
    QMargins checkedFrame_;
    bool exposedSinceShow_ = false;
};
