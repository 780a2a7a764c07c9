// On a desktop the icon is the window's from the start: the task bar shows it beside the title.
#include <QGuiApplication>

#include "platform/WindowIcon.h"

namespace platform {

void adoptWindowIcon(std::function<QIcon()> makeIcon) {
    QGuiApplication::setWindowIcon(makeIcon());
}

}  // namespace platform
