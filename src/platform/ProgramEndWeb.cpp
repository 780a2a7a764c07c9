#include "platform/ProgramEndWeb.h"

#include <emscripten/val.h>

#include <string>

namespace platform {

// The page (resources/web/page.js) defines what "ended" looks like.
void showProgramEnded() {
    const emscripten::val ended = emscripten::val::global("zevoderavizEnded");
    if (ended.typeOf().as<std::string>() == "function") ended();
}

}  // namespace platform
