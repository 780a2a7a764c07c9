#include "TouchPanning.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

namespace {

QPoint onScreen(const QTouchEvent& event) {
    return event.points().constFirst().globalPosition().toPoint();
}

// Where a click puts the focus: the first control from the one clicked outwards that takes the
// focus by a click, unless one on the way has it already.
void focusAsAClickDoes(QWidget* clicked) {
    for (QWidget* widget = clicked; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->hasFocus()) return;
    }
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint global, const QPointingDevice* device) {
    const QPointF local = target->mapFromGlobal(QPointF(global));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier,
                      device);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

TouchPanning::TouchPanning(QScrollArea* scroller) : QObject(scroller), scroller_(scroller) {
    scroller->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    scroller->viewport()->installEventFilter(this);
}

bool TouchPanning::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
            begin(*static_cast<QTouchEvent*>(event));
            break;
        case QEvent::TouchUpdate:
            follow(*static_cast<QTouchEvent*>(event));
            break;
        case QEvent::TouchEnd:
            follow(*static_cast<QTouchEvent*>(event));
            if (!sliding_) tap(*static_cast<QTouchEvent*>(event));
            target_ = nullptr;
            break;
        case QEvent::TouchCancel:
            target_ = nullptr;
            break;
        default:
            return false;
    }
    event->accept();
    return true;
}

void TouchPanning::begin(const QTouchEvent& event) {
    start_ = onScreen(event);
    startScroll_ = {scroller_->horizontalScrollBar()->value(),
                    scroller_->verticalScrollBar()->value()};
    sliding_ = false;
    device_ = event.pointingDevice();
    QWidget* clientArea = scroller_->widget();
    target_ = clientArea ? clientArea->childAt(clientArea->mapFromGlobal(start_)) : nullptr;
    if (!target_) target_ = clientArea;
}

void TouchPanning::follow(const QTouchEvent& event) {
    if (event.points().isEmpty()) return;
    const QPoint moved = onScreen(event) - start_;
    if (!sliding_ && moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;  // still a tap, as far as anyone can tell
    sliding_ = true;
    scroller_->horizontalScrollBar()->setValue(startScroll_.x() - moved.x());
    scroller_->verticalScrollBar()->setValue(startScroll_.y() - moved.y());
}

void TouchPanning::tap(const QTouchEvent& event) {
    if (!target_) return;
    const QPoint at = event.points().isEmpty() ? start_ : onScreen(event);
    const QPointer<QWidget> target = target_;
    focusAsAClickDoes(target);
    if (target) sendMouse(target, QEvent::MouseButtonPress, at, device_);
    if (target) sendMouse(target, QEvent::MouseButtonRelease, at, device_);
}
