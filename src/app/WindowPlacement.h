#pragma once

#include <QPoint>
#include <QRect>

class QMainWindow;
class QWidget;

// Keeps the whole window on the screen, whatever the font and the scale factor.

// Puts clientArea inside a frameless scroll area that becomes window's central widget: when
// the window is smaller than its layout (a small or strongly scaled screen, or the user
// shrinking it) the client area scrolls, and Tab scrolls to the box it reaches; when the
// window is large enough nothing scrolls and nothing moves. The scroll area takes no focus,
// so a click on the background ends no editing, as before.
void letClientAreaScroll(QMainWindow* window, QWidget* clientArea);

// Where a frame must stand to lie within area: where it is, or moved just far enough in (to
// area's top-left corner when it is larger).
QPoint keptInside(const QRect& frame, const QRect& area);

// Places the window at storedPosition, in the screen's own pixels (the layout's position is
// not scaled with the window), when its whole frame fits the screen's available area there;
// otherwise moves it so that it fits, and first shrinks it to that area if it is larger.
void placeOnScreen(QWidget* window, QPoint storedPosition);
