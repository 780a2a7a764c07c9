#pragma once

// Slow, obviously correct versions of the number rules, for checking the real ones. They work on
// the exact decimal expansion that glibc's printf gives for a double and on plain digit strings,
// and read typed texts with a regular expression and strtod. They share no code with the library.

#include <optional>
#include <string>
#include <string_view>

namespace reference {

// A decimal 0.digits × 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// The exact expansion of |v| (finite, non-zero), without trailing zeros.
Decimal exactDecimal(double v);

// The 17-digit form of |v| (finite, non-zero).
Decimal seventeenDigitForm(double v);

// The amount format; nullopt stands for the invalid-operation trap (a NaN).
std::optional<std::string> amountFormat(double v, char ds, char ts);

std::string generalFormat(double v, char ds);

// The same, for a finite non-zero v whose 17-digit form the caller has already made.
std::string amountFormat(double v, const Decimal& form, char ds, char ts);
std::string generalFormat(double v, const Decimal& form, char ds);

// What the entry rule makes of a typed text: nullopt when it rejects it, else the normalised
// number text ("-" or nothing, digits, ".", digits, an exponent when it has digits; or "inf" or
// "nan" after the sign) and its value.
struct Entry {
    std::string normalised;
    double value = 0;
};
std::optional<Entry> entryRule(std::string_view text, char ds, char ts);

}  // namespace reference
