#include <emscripten/val.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "platform/ProgramEnd.h"

namespace platform {

// The page (resources/web/page.js) defines what "ended" looks like.
void endWithTheWindow() {
    const emscripten::val ended = emscripten::val::global("zevoderavizEnded");
    if (ended.typeOf().as<std::string>() == "function") ended();
}

// The windows are hidden now and deleted once the event that asked for the end is through (the
// main window's going tells the page); the events that follow it (the release of the key that
// pressed Abort, a tap where the window was) find no window to reach.
void endProgramAtOnce() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
        window->deleteLater();
    }
    endWithTheWindow();
}

}  // namespace platform
