#include "ClickReporter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "dialogs/HandlerDispatch.h"

ClickReporter::ClickReporter(QWidget* control, std::function<void()> onClick)
    : QObject(control), control_(control), onClick_(std::move(onClick)) {
    control->installEventFilter(this);
}

void ClickReporter::watch(QWidget* control, std::function<void()> onClick) {
    new ClickReporter(control, std::move(onClick));
}

bool ClickReporter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
            break;
        case QEvent::MouseButtonRelease: {
            // Qt sends the release to the control that got the press, wherever the pointer is.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !std::exchange(pressed_, false)) break;
            if (control_->rect().contains(mouse->position().toPoint())) runHandler(onClick_);
            break;
        }
        case QEvent::WindowDeactivate:
            pressed_ = false;
            break;
        default:
            break;
    }
    return false;  // the control still sees every event
}
