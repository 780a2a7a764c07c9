#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace reference {

namespace {

// Adds one to the last digit of a digit string. Returns false when the carry runs out of the
// first digit (the string is then all zeros).
bool addOne(std::string& digits) {
    // The test comes before the decrement, so the unsigned index ends cleanly after position 0.
    // "199" becomes "200"; "99" becomes "00" and the caller has to put the 1 in front. An empty
    // string also returns false.
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    return false;
}

std::string stripTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

}  // namespace

Decimal exactDecimal(double v) {
    // "%.800e" prints every digit of a double's expansion (at most 767 are significant).
    char buffer[1024];
    // The sign is dropped here; the formatters take it from v again.
    std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(v));
    const std::string text = buffer;
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    // printf puts one digit before the point and Decimal none, hence the + 1: 1.5 prints as
    // 1.500...e+00 and becomes {"15", 1}.
    return {stripTrailingZeros(digits), std::atoi(text.c_str() + e + 1) + 1};
}

Decimal seventeenDigitForm(double v) {
    Decimal exact = exactDecimal(v);
    // Down to the last non-zero digit or to the units digit, whichever comes later.
    while (static_cast<int>(exact.digits.size()) < exact.exponent) {
        exact.digits += '0';
    }
    // Up to 17 digits the expansion is kept exactly, so 1200 stays {"1200", 4}.
    if (exact.digits.size() <= 17) return exact;

    std::string head = exact.digits.substr(0, 17);
    const std::string rest = exact.digits.substr(17);
    bool up;
    // The first dropped digit decides unless it is a 5; then a later non-zero digit means more
    // than half. For 0.1 the dropped part starts 555, so the form ends in 1: 0.10000000000000001.
    if (rest[0] != '5') {
        up = rest[0] > '5';
    } else if (rest.find_first_not_of('0', 1) != std::string::npos) {
        up = true;
    } else {
        up = (head.back() - '0') % 2 == 1;  // an exact half: to even
    }
    if (!up) return {head, exact.exponent};
    // Rounding up: every 9 the carry passes becomes a 0 and is dropped.
    while (!head.empty() && head.back() == '9') {
        head.pop_back();
    }
    // All 17 digits were nines, so the value moves up to the next power of ten.
    if (head.empty()) return {"1", exact.exponent + 1};
    ++head.back();
    return {head, exact.exponent};
}

std::optional<std::string> amountFormat(double v, char ds, char ts) {
    if (std::isnan(v)) return std::nullopt;
    // Infinities leave here too, while NaN had to be caught above because it fails every such
    // comparison.
    if (std::fabs(v) >= 1e18) return generalFormat(v, ds);
    if (v == 0) return std::string("0") + ds + "00";
    return amountFormat(v, seventeenDigitForm(v), ds, ts);
}

std::string amountFormat(double v, const Decimal& form, char ds, char ts) {
    if (std::fabs(v) >= 1e18) return generalFormat(v, form, ds);

    // The amount as a count of hundredths.
    std::string cents;
    const std::string& d = form.digits;
    const int n = static_cast<int>(d.size());
    // k is how many leading digits make up whole hundredths. It is negative below 0.001, where no
    // digit can matter and the amount stays zero.
    const int k = form.exponent + 2;
    if (k >= n) {
        cents = d + std::string(k - n, '0');
    } else if (k >= 0) {
        cents = d.substr(0, k);
        bool up = d[k] >= '5';
        // A tail just under a half also rounds up: a 4, then at least one 9, then an 8 or 9 as the
        // last digit but one. 0.99499999999999988 has k = 2 and passes, so "99" carries over to
        // "100" and shows as 1.00.
        if (d[k] == '4' && n - k >= 4 && (d[n - 2] == '8' || d[n - 2] == '9') &&
            std::all_of(d.begin() + k + 1, d.begin() + n - 2, [](char c) { return c == '9'; })) {
            up = true;
        }
        if (up && !addOne(cents)) cents = "1" + cents;
    }
    cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size()));
    // Taken before the padding, so that -0.001 gives 0.00 without a minus sign.
    const bool zero = cents.empty();
    while (cents.size() < 3) {
        cents.insert(0, "0");
    }

    const std::string whole = cents.substr(0, cents.size() - 2);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ts;
        grouped += whole[i];
    }
    return std::string(v < 0 && !zero ? "-" : "") + grouped + ds + cents.substr(cents.size() - 2);
}

std::string generalFormat(double v, char ds) {
    if (std::isnan(v)) return "Nan";
    if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
    if (v == 0) return "0";
    return generalFormat(v, seventeenDigitForm(v), ds);
}

std::string generalFormat(double v, const Decimal& form, char ds) {
    // The padding makes position 15 exist even for a one-digit form.
    std::string d = form.digits + std::string(17, '0');
    std::string digits = d.substr(0, 15);
    int x = form.exponent - 1;
    // Only the 16th digit is looked at, with 5 and above going up. Fifteen nines carry into a
    // single 1 with the exponent one higher.
    if (d[15] >= '5' && !addOne(digits)) {
        digits = "1";
        ++x;
    }
    digits = stripTrailingZeros(digits);

    std::string text;
    // Plain notation runs from 0.00001 up to 15 whole digits; 1e15 becomes 1E15.
    if (x >= -5 && x <= 14) {
        if (x >= 0) {
            const std::string padded = digits + std::string(x + 1, '0');
            text = padded.substr(0, x + 1);
            if (static_cast<int>(digits.size()) > x + 1) text += ds + digits.substr(x + 1);
        } else {
            text = std::string("0") + ds + std::string(-x - 1, '0') + digits;
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += ds + digits.substr(1);
        text += "E" + std::to_string(x);
    }
    return (v < 0 ? "-" : "") + text;
}

std::optional<Entry> entryRule(std::string_view typed, char ds, char ts) {
    // This runs before trimming, so a thousands separator rejects the text even at its ends.
    if (ts != ds && typed.find(ts) != std::string_view::npos) return std::nullopt;
    if (ds != '.' && typed.find('.') != std::string_view::npos) return std::nullopt;
    std::string text(typed);
    // Only the first decimal separator is replaced; a second one fails the pattern below.
    if (const auto at = text.find(ds); at != std::string::npos) text[at] = '.';
    // The cast keeps bytes above 127 from counting as negative and being trimmed.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) {
        text.erase(0, 1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) {
        text.pop_back();
    }
    if (text.size() > 255) return std::nullopt;

    // The lookahead refuses an empty text or a lone sign. An exponent may lack digits only after a
    // sign: "1e+" reads as 1.0, "1e" is rejected.
    static const std::regex syntax(
        "([+-]?)(?:([Ii][Nn][Ff])|([Nn][Aa][Nn])|"
        "(?=[0-9.eE])([0-9]*)(?:\\.([0-9]*))?(?:[eE](?:([+-])([0-9]*)|([0-9]+)))?)");
    std::smatch m;
    if (!std::regex_match(text, m, syntax)) return std::nullopt;

    std::string normalised = m[1] == "-" ? "-" : "";  // from_chars takes no "+"
    if (m[2].matched) {
        normalised += "inf";
    } else if (m[3].matched) {
        normalised += "nan";
    } else {
        // Empty digit runs read as zero: "." is 0.0, "e5" is 0.0e5.
        normalised +=
            (m[4].length() > 0 ? m[4].str() : "0") + "." + (m[5].length() > 0 ? m[5].str() : "0");
        const std::string exponentDigits = m[7].matched ? m[7].str() : m[8].str();
        if (!exponentDigits.empty()) normalised += "e" + m[6].str() + exponentDigits;
    }
    double value = std::strtod(normalised.c_str(), nullptr);
    // musl's strtod (emscripten's) drops the sign of a NaN; glibc's keeps it, as the rule does.
    if (m[3].matched) value = std::copysign(value, m[1] == "-" ? -1.0 : 1.0);
    return Entry{normalised, value};
}

}  // namespace reference
