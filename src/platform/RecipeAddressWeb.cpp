// In the browser a recipe link is the page's own address: its query carries the figures, and
// the address bar follows them without a reload and without a new entry in the history.
#include <emscripten/val.h>

#include <QString>

#include "platform/RecipeAddress.h"

namespace platform {

QStringList startArguments(int, char*[]) {
    const std::string query = emscripten::val::global("location")["search"].as<std::string>();
    if (query.empty()) return {};
    return {QString::fromStdString(query)};
}

std::string pageAddress() {
    const emscripten::val location = emscripten::val::global("location");
    return location["origin"].as<std::string>() + location["pathname"].as<std::string>();
}

void showFiguresInAddress(const std::function<std::string()>& figures) {
    using emscripten::val;
    const std::string query = figures();
    const val location = val::global("location");
    if (location["search"].as<std::string>() == query) return;
    // The path stays; the query is the figures' (none: the bare path); a fragment goes.
    const std::string address = location["pathname"].as<std::string>() + query;
    val::global("history").call<void>("replaceState", val::null(), std::string(), address);
}

}  // namespace platform
