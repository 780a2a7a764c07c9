#pragma once

#include <QList>

struct FormControl;

// On a touch screen a box is a target for a fingertip and its text must read without zooming:
// boxes at least 44 pixels tall (the size phone makers ask of a touch target), their text at
// least 16 pixels (below that, a phone's browser zooms the page in when a box takes the focus).
inline constexpr int fingertipHeight = 44;
inline constexpr int leastTouchTextPixels = 16;

// How much the stored layout must grow for a fingertip-sized box and a little space to fit
// between two of its rows.
double touchLayoutFactor();

// Gives the edit boxes text of at least leastTouchTextPixels on a touch screen; elsewhere they
// follow the system's font.
void fitBoxTextForTouch(const QList<FormControl>& controls, bool touch);
