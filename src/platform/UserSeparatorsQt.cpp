#include <QLocale>
#include <QString>

#include "platform/UserSeparators.h"

namespace platform {
namespace {

std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

}  // namespace

void adoptUserLocale() {}

// Qt reads the user's numeric locale from LC_ALL, LC_NUMERIC and LANG, in that order.
numbers::NumberFormat readUserSeparators() {
    const QLocale locale = QLocale::system();
    const numbers::NumberFormat defaults;
    return {numbers::chooseSeparator(utf16(locale.decimalPoint()), defaults.decimalSeparator),
            numbers::chooseSeparator(utf16(locale.groupSeparator()), defaults.thousandsSeparator)};
}

}  // namespace platform
