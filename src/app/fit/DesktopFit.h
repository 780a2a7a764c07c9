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
#include <optional>

#include "ControlRoles.h"

class QMainWindow;
class QMenuBar;
class QScreen;
class QWidget;

// The window's fit to the desktop it runs on, and its one owner. It classifies the form's
// controls once, keeps their stored geometry, and applies, in this order:
//  1. the layout factor: how much the stored layout grows for the user's font (never shrinks);
//  2. the fixed pixel fonts, grown by that factor;
//  3. the labels' sizes, each to its text;
//  4. the system-font labels' colours, readable on the fixed backgrounds;
//  5. scrolling: the client area, at its grown size, scrolls when the window is smaller;
//  6. the window's size: the whole layout, or the screen's free area where that is smaller,
//     with room for the scroll bar where it scrolls one way only;
//  7. its place: the stored position at start-up, later where it is; the frame within the
//     screen's free area either way.
// It applies again, from the stored geometry, when the application's font or palette changes,
// when the window moves to another screen, when a screen's geometry or density changes, when
// screens come or go, and once the window's real frame is known. Each step runs only when what
// it depends on changed; nothing of the boxes (text, focus, selection) is touched, and no
// editing ends.
class DesktopFit : public QObject {
  public:
    DesktopFit(QMainWindow* window, QWidget* clientArea, QMenuBar* menuBar, QPoint storedPosition);

    // How much the stored layout has grown for the user's font: 1 where it fits the font.
    double layoutFactor() const { return layoutFactor_; }

    // The form's controls, each with its role and stored geometry.
    const QList<FormControl>& controls() const { return controls_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum Change { FontChanged = 1, ScreenChanged = 2 };
    void refitSoon(int changes);
    void refit();

    bool fitLayout();                // steps 1 to 3; false when the font and density are as fitted
    void fitColours();               // step 4
    void fitWindow(bool relaidOut);  // steps 6 and 7, after start-up
    void sizeToLayout();             // step 6
    QSize withRoomForOneScrollBar(QSize layout, QSize room) const;
    void watchScreens();
    void watchScreen(QScreen* screen);

    QMainWindow* window_;
    QWidget* clientArea_;
    QMenuBar* menuBar_;
    const QList<FormControl> controls_;
    const QSize storedClientSize_;

    double layoutFactor_ = 1;
    // What the last fit was made for: a fit to the same is skipped.
    QFont fittedFont_;
    qreal fittedDpi_ = 0;
    QPalette fittedPalette_;
    bool coloursFitted_ = false;
    QRect fittedArea_;
    QMargins fittedFrame_;

    int pendingChanges_ = 0;
    QTimer refitTimer_;
};
