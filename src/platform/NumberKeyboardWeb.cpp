// In the browser the keys reach Qt through a page element: its hidden text input for the
// keyboard (a child of the page's body, which would ask for the phone's full text keyboard and
// has no label), and, once a screen reader has turned Qt's accessibility on, the input that
// mirrors each box (its id ends in the box's name). Both are told what the box takes.
#include <emscripten/val.h>

#include <string>

#include "platform/NumberKeyboard.h"

namespace platform {
namespace {

void describe(emscripten::val input, const std::string& label) {
    input.call<void>("setAttribute", std::string("inputmode"), std::string("decimal"));
    input.call<void>("setAttribute", std::string("enterkeyhint"), std::string("done"));
    input.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
    input.call<void>("setAttribute", std::string("autocapitalize"), std::string("off"));
    input.call<void>("setAttribute", std::string("autocorrect"), std::string("off"));
    input.set("spellcheck", false);
    if (!label.empty()) input.call<void>("setAttribute", std::string("aria-label"), label);
    // Large enough text that a phone does not zoom in on it, and no width: Qt puts it where
    // the box's cursor is, and a whole input there would make the page wider than the screen.
    input["style"].set("fontSize", std::string("16px"));
    input["style"].set("width", std::string("1px"));
}

void describeAll(const emscripten::val& inputs, const std::string& label) {
    const int count = inputs["length"].as<int>();
    for (int i = 0; i < count; ++i)
        describe(inputs[i], label);
}

}  // namespace

void prepareNumberKeyboard(const QString& objectName, const QString& accessibleName) {
    using emscripten::val;
    const val document = val::global("document");
    const std::string label = accessibleName.toStdString();
    describeAll(document.call<val>("querySelectorAll", std::string("body > input")), label);
    // Object names are plain identifiers (letters, digits, underscores): safe in a selector.
    if (!objectName.isEmpty())
        describeAll(document.call<val>("querySelectorAll",
                                       "input[id$=\"" + objectName.toStdString() + "\"]"),
                    label);
}

}  // namespace platform
