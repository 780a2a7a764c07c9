#include "PressEndsEditing.h"

#include <QEvent>
#include <QWidget>

#include "EditBox.h"

PressEndsEditing::PressEndsEditing(QWidget* window) : QObject(window), window_(window) {}

void PressEndsEditing::watch(QWidget* control) {
    control->installEventFilter(this);
}

bool PressEndsEditing::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* box = qobject_cast<EditBox*>(window_->focusWidget())) box->finishEditing();
    }
    return false;  // the pressed control still gets its press, and its click on release
}
