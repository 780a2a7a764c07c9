#pragma once

#include <QMessageBox>
#include <functional>

class QLabel;
class QPlainTextEdit;

// A message box of this program: titled with the application's name, the given text as its
// whole plain-text body, and an "&OK" button that is the default and that Escape and the close
// box press as well. Further buttons added with ActionRole stay to the right of OK. The whole
// box, frame and buttons included, stays within the screen's free area.
class ProgramMessageBox : public QMessageBox {
    Q_OBJECT
  public:
    ProgramMessageBox(Icon icon, const QString& text);

    // Opens it modally for the whole application and returns at once: every window of the
    // program is disabled while it is open, and `whenClosed` runs once it has closed and the
    // window that was active and its focused control have both got it back. No event loop runs
    // inside another (a page has none to run). The box must be made with new; it deletes itself
    // afterwards.
    void openThen(std::function<void()> whenClosed);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* bodyLabel() const;
    void scrollLongBody();
    void fitToScreen();
    void keepOnScreen();

    QPlainTextEdit* scrollingBody_ = nullptr;
    int bodyTextHeight_ = 0;  // the wrapped text's height in the scrolling body
    int aroundBody_ = 0;      // the box's height beyond its body: margins, the buttons' row
};
