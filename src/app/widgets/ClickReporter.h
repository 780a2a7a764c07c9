#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Gives a control without a click of its own (a static text, the logo) a click: a press and a
// release of the left mouse button, reported at the release and only when the release is over
// the control that got the press. Releasing elsewhere drops it, and so does a window that loses
// the activation in between (a dialog opened at the press). The second press of a double click
// arrives as a double-click event, not a press, and makes no second click.
class ClickReporter : public QObject {
  public:
    // The reporter lives as long as the control. The handler runs through the error report.
    static void watch(QWidget* control, std::function<void()> onClick);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ClickReporter(QWidget* control, std::function<void()> onClick);

    QWidget* control_;
    std::function<void()> onClick_;
    bool pressed_ = false;  // the left button went down on the control, not yet released
};
