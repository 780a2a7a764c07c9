// In the browser the separators are those of the browser's language (navigator.language), the
// ones the page's own number formatting (Intl.NumberFormat) uses: es-ES gives 1.234,56, en-US
// 1,234.56. A change of language is watched for in SettingsChangesWeb.cpp.
#include <emscripten/val.h>

#include <QString>
#include <string>

#include "platform/UserSeparators.h"

namespace platform {
namespace {

// The text of the first part of that type in the formatted number, or empty.
std::string partText(const emscripten::val& parts, const char* type) {
    const int count = parts["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const emscripten::val part = parts[i];
        if (part["type"].as<std::string>() == type) return part["value"].as<std::string>();
    }
    return {};
}

char separatorFrom(const std::string& utf8, char fallback) {
    const QString text = QString::fromStdString(utf8);
    return numbers::chooseSeparator(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())},
        fallback);
}

}  // namespace

void adoptUserLocale() {}

numbers::NumberFormat readUserSeparators() {
    using emscripten::val;
    const numbers::NumberFormat defaults;
    const val intl = val::global("Intl");
    const val navigator = val::global("navigator");
    if (intl.isUndefined() || navigator.isUndefined()) return defaults;
    // Seven digits: some languages (es among them) group only numbers of five digits or more.
    const val parts =
        intl["NumberFormat"].new_(navigator["language"]).call<val>("formatToParts", 1234567.5);
    return {separatorFrom(partText(parts, "decimal"), defaults.decimalSeparator),
            separatorFrom(partText(parts, "group"), defaults.thousandsSeparator)};
}

}  // namespace platform
