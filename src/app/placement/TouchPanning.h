#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QPointingDevice;
class QScrollArea;
class QTouchEvent;
class QWidget;

// A finger that slides over the client area scrolls it, as a phone's pages do; a finger that
// only taps works as a click there does. The scroll area by itself scrolls only with its scroll
// bars or a wheel, and Qt would turn the touch into mouse presses at once, focusing the box the
// finger came down on. So the view takes the touches itself: a finger that moves farther than a
// drag starts at moves the view with it and reaches no control (no box takes the focus, no
// editing ends); one that lifts before that is a tap, passed to the control under it as the
// press and release of a click, the focus going where a click would put it. Mouse input is left
// alone.
class TouchPanning : public QObject {
  public:
    explicit TouchPanning(QScrollArea* scroller);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void begin(const QTouchEvent& event);
    void follow(const QTouchEvent& event);
    void tap(const QTouchEvent& event);

    QScrollArea* scroller_;
    QPointer<QWidget> target_;  // the control under the finger where it came down
    const QPointingDevice* device_ = nullptr;
    QPoint start_;        // where the finger came down, on the screen
    QPoint startScroll_;  // the view's scroll values then
    bool sliding_ = false;
};
