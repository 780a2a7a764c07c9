#include "numbers/separator.h"

namespace numbers {

namespace {

bool isSpaceLike(char16_t c) {
    switch (c) {
        case u'\u0020':
        case u'\u00A0':
        case u'\u2002':
        case u'\u2003':
        case u'\u2009':
        case u'\u202F':
            return true;
        default:
            return false;
    }
}

char toAscii(char16_t c, char fallback) {
    if (c <= 0x7F) return static_cast<char>(c);
    if (isSpaceLike(c)) return ' ';
    switch (c) {
        case u'\u00B7':
            return '.';
        case u'\u02D9':
        case u'\u066C':
        case u'\u2396':
            return '\'';
        case u'\u066B':
            return ',';
        case u'\u2014':
            return '-';
        default:
            return fallback;
    }
}

}  // namespace

char chooseSeparator(std::u16string_view localeText, char fallback) {
    if (localeText.empty() || localeText.size() > 3) return fallback;
    char16_t chosen = localeText.back();
    for (char16_t c : localeText) {
        if (!isSpaceLike(c)) {
            chosen = c;
            break;
        }
    }
    return toAscii(chosen, fallback);
}

}  // namespace numbers
