// In the browser the page asks what the main pointer is: "coarse" on phones and tablets.
#include <emscripten/val.h>

#include "platform/TouchInput.h"

namespace platform {

bool pointsByTouch() {
    const emscripten::val window = emscripten::val::global("window");
    if (!window["matchMedia"].as<bool>()) return false;
    return window.call<emscripten::val>("matchMedia", std::string("(pointer: coarse)"))["matches"]
        .as<bool>();
}

}  // namespace platform
