#pragma once

#include <QIcon>
#include <functional>

namespace platform {

// Gives the program's windows their icon, which `makeIcon` makes (it decodes the pictures). On a
// desktop at once: the task bar and every title bar show it from the start. In the browser the
// main window fills the page and has no title bar; only a dialog's title bar shows the icon, and
// each window there turns it into a picture for the page as it is made, the costliest single
// step of the window's start. So the page's windows get it when the first window with a title
// bar shows, before that window is drawn. Call it once the application exists.
void adoptWindowIcon(std::function<QIcon()> makeIcon);

}  // namespace platform
