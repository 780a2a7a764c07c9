#pragma once

#include <QObject>

class QWidget;

// A mouse press on a control that cannot take the focus (a label or the logo) ends editing in
// the window's focused edit box: that box's editing-done handler runs at the press, before the
// pressed control's own click, and the box keeps the focus.
class PressEndsEditing : public QObject {
  public:
    explicit PressEndsEditing(QWidget* window);
    void watch(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};
