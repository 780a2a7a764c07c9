#include "EditBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "dialogs/HandlerDispatch.h"
#include "platform/KeypadDecimalKey.h"
#include "platform/NumberKeyboard.h"

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Enter presses a dialog's OK at once: the dialog closes and the focus is back in the box before
// the key comes up, and that release belongs to the dialog. So a release counts only after its
// press reached an edit box (any of them: the focus may move on while the key is down).
bool enterPressedInABox = false;

// A dialog of ours is open over the window. It can take the focus before Qt has seen it become
// the active window (on Windows), so the window may still count as the active one.
bool aDialogIsOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

}  // namespace

void EditBox::finishEditing() {
    if (handler_) runHandler(handler_);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event) && !event->isAutoRepeat()) enterPressedInABox = true;
    // Where the numeric keypad's decimal key would type the keyboard layout's character, which
    // need not be the user's decimal separator, it types, like a calculator's, the separator the
    // figures are read with.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && platform::isKeypadDecimalKey(*event) && !isReadOnly()) {
        insert(QString(QChar::fromLatin1(decimalSeparator_)));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // Holding Enter repeats the press, not the release: auto-repeated releases do not count.
    if (!isEnter(*event) || event->isAutoRepeat()) return;
    if (!std::exchange(enterPressedInABox, false)) return;
    finishEditing();
    selectAll();
    // The handler failed and its dialog took the focus: the text is selected again when the
    // focus comes back, as a platform's input method may clear the selection on the way.
    if (aDialogIsOpen()) selectWhenFocusArrives_ = true;
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    platform::prepareNumberKeyboard(objectName(), accessibleName());
    hasFocusIn_ = true;
    if (std::exchange(selectWhenFocusArrives_, false)) {
        selectAll();
        tappedSinceFocus_ = false;
        return;
    }
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            // Selecting now would be undone by the click placing the cursor: select on release.
            selectAllOnRelease_ = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            // Coming back to the window or from a menu keeps the selection the user had.
            return;
        default:
            selectAll();
            break;
    }
    tappedSinceFocus_ = false;
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectAllOnRelease_ = false;
    // A dialog or another program takes the keys: a release that comes back is not this Enter's.
    if (aDialogIsOpen() || !window()->isActiveWindow()) enterPressedInABox = false;
    // Tab or a click moved the focus here, but a dialog opened before the focus arrived (the
    // previous box's handler failed): select the text when the focus does arrive.
    if (!std::exchange(hasFocusIn_, false)) selectWhenFocusArrives_ = true;
    switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:  // another program, or a dialog of ours, took over
        case Qt::PopupFocusReason:         // a menu or popup opened
        case Qt::MenuBarFocusReason:
            return;
        default:
            break;
    }
    // A focus loss only counts while the window is active and still on screen (not closing), and
    // not to a dialog of ours: a second report of the box's error would end the program.
    if (!aDialogIsOpen() && window()->isActiveWindow() && window()->isVisible()) finishEditing();
}

void EditBox::mousePressEvent(QMouseEvent* event) {
    // On a touch screen the box may have the focus before the user ever touched it (the first
    // box at start-up, or one reached with the keyboard's next key): the first tap on it is the
    // user coming to it, and selects its text like a click that brings the focus; later taps
    // place the cursor as usual.
    if (event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen &&
        event->button() == Qt::LeftButton && !std::exchange(tappedSinceFocus_, true))
        selectAllOnRelease_ = true;
    QLineEdit::mousePressEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectAllOnRelease_ && event->button() == Qt::LeftButton) {
        selectAllOnRelease_ = false;
        selectAll();
    }
    // A tap asks for the on-screen keyboard whether or not it brought the focus: Qt asks only in
    // some of those cases, as its style and platform decide, and a phone's first box has the
    // focus from the start, before any tap.
    if (event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen &&
        event->button() == Qt::LeftButton)
        QGuiApplication::inputMethod()->show();
}
