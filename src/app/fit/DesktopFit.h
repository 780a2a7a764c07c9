#pragma once

#include <QFont>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include "ControlRoles.h"
#include "FormSections.h"
#include "LabelFit.h"

class QMainWindow;
class QMenuBar;
class QScreen;
class QScrollArea;
class QWidget;

// The window's fit to the desktop it runs on, and its one owner. It classifies the form's
// controls once, keeps their stored geometry, and applies, in this order:
//  1. the layout factor: how much the stored layout grows for the user's font (never shrinks),
//     and on a touch screen at least enough for rows of fingertip-sized boxes;
//  2. the fixed pixel fonts, grown by that factor;
//  3. the labels' sizes, each to its text; the boxes' sizes, tall enough for a fingertip and
//     with text large enough to read on a touch screen;
//  4. the system-font labels' colours, readable on the fixed backgrounds;
//  5. the arrangement: the stored layout, grown, where the width available holds it; else the
//     sections one under the other in a column as wide as the window (ColumnArrangement.h);
//  6. scrolling: the client area scrolls when the window is smaller, in a column up and down
//     only;
//  7. the window's size: the whole layout, or the screen's free area where that is smaller,
//     with room for the scroll bar where it scrolls one way only;
//  8. its place: the stored position at start-up, later where it is; the frame within the
//     screen's free area either way.
// It applies again, from the stored geometry, when the application's font or palette changes,
// when the window moves to another screen, when a screen's geometry or density changes, when
// screens come or go, and once the window's real frame is known; and it arranges the sections
// again whenever the window's width changes (the user's resize, a tiling window manager, the
// browser's page). Each step runs only when what it depends on changed; nothing of the boxes
// (text, focus, selection) is touched, no editing ends, and an open dialog stays open.
class DesktopFit : public QObject {
  public:
    DesktopFit(QMainWindow* window, QWidget* clientArea, QMenuBar* menuBar, QPoint storedPosition,
               QList<FormSection> sections);

    // How much the stored layout has grown for the user's font: 1 where it fits the font.
    double layoutFactor() const { return layoutFactor_; }

    // The form's controls, each with its role and stored geometry.
    const QList<FormControl>& controls() const { return controls_; }

    // Whether the sections stand in one column (the width available is less than the stored
    // layout needs), rather than where the layout keeps them.
    bool inColumn() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Change { Font, Screen };
    void refitSoon(Change change);
    void refit();

    bool fitLayout();      // steps 1 to 3; false when the font, density and pointer are as fitted
    void fitColours();     // step 4
    void placeAsStored();  // the stored layout, grown, labels to their text
    // Step 5, for a client area `room` in size; `force`: again, though the room is the same.
    void arrange(QSize room, bool force = false);
    void arrangeForWindow();         // step 5, for the window as it is now
    void fitWindow(bool relaidOut);  // steps 7 and 8, after start-up
    void sizeToLayout();             // step 7
    QSize withRoomForOneScrollBar(QSize layout, QSize room) const;
    QSize wideSize() const;  // the grown stored layout
    int menuHeight() const;
    // What a scroll bar takes from the view: a vertical one from its width, a horizontal one from
    // its height.
    int scrollBarRoom(Qt::Orientation orientation) const;
    void watchScreens();
    void watchScreen(QScreen* screen);

    QMainWindow* window_;
    QWidget* clientArea_;
    QMenuBar* menuBar_;
    QScrollArea* scroller_ = nullptr;
    const QList<FormControl> controls_;
    const QList<FormSection> sections_;
    const QSize storedClientSize_;

    double layoutFactor_ = 1;
    LabelTexts labelTexts_;
    // The client area room of the last arrangement; empty: none since the controls were placed
    // as stored.
    QSize arrangedFor_;
    // The fit itself is sizing the window or moving the controls: the resizes are its own.
    bool ownResizes_ = false;
    // What the last fit was made for: a fit to the same is skipped.
    QFont fittedFont_;
    qreal fittedDpi_ = 0;
    bool fittedForTouch_ = false;
    QPalette fittedPalette_;
    bool coloursFitted_ = false;
    QRect fittedArea_;
    QMargins fittedFrame_;

    bool screenChanged_ = false;  // since the last refit
    QTimer refitTimer_;
    QTimer movedTimer_;  // screen readers hear of moved controls once a batch of moves is done
};
