#pragma once

#include <QLineEdit>
#include <functional>

// An edit box that reports when the user has finished editing it ("editing done"):
// - the Enter key is released in it, with or without modifiers, after its press reached one of
//   the edit boxes (the whole text is selected after);
// - it loses the focus while its window is active (Tab, Shift+Tab, a click into another box);
// - a label or the logo is pressed while it is the window's focused control
//   (PressEndsEditing.h).
// It reports it every time, changed text or not, and never while typing, when the window is
// deactivated or reactivated, when a menu opens or when the window closes.
// Its whole text is selected when the focus arrives (a click: when the button is released), and
// on a touch screen at the first tap after the focus arrived. When the focus arrives it readies
// the on-screen keyboard for a decimal number (platform/NumberKeyboard.h).
// Qt's editingFinished does not fit: it fires on the press of Return, and on focus loss only
// when the text changed.
class EditBox : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

    // The window binds its handler here; it runs synchronously on each editing-done event.
    void setEditingDoneHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Runs the bound handler now, through the error report (a failure ends the handler and
    // shows the error dialog; it never unwinds through Qt).
    void finishEditing();

    // The user's decimal separator, which the numeric keypad's decimal key types where the
    // system would type the keyboard's own character instead (platform/KeypadDecimalKey.h).
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> handler_;
    char decimalSeparator_ = '.';
    bool selectAllOnRelease_ = false;
    bool hasFocusIn_ = false;
    bool selectWhenFocusArrives_ = false;
    bool tappedSinceFocus_ = false;
};
