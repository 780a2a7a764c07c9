#include "numbers/seventeen_digit_form.h"

#include "numbers/rounded_decimal.h"

namespace numbers {

namespace {

// The form of 17 digits, every one kept, from |v| rounded to 17 digits.
SeventeenDigitForm fromRounded(const RoundedDecimal& rounded) noexcept {
    SeventeenDigitForm form;
    std::uint64_t significand = rounded.significand;
    for (int i = 16; i >= 0; --i) {
        form.digits[i] = static_cast<char>('0' + significand % 10);
        significand /= 10;
    }
    form.count = 17;
    form.exponent = rounded.exponent + 17;
    return form;
}

}  // namespace

SeventeenDigitForm roundedSeventeenDigits(double v) noexcept {
    return fromRounded(roundedDecimal(v, 17));
}

SeventeenDigitForm seventeenDigitForm(double v) noexcept {
    const RoundedDecimal rounded = roundedDecimal(v, 17);
    SeventeenDigitForm form = fromRounded(rounded);
    if (form.digits[16] != '0') return form;  // 17 digits whichever way they were rounded

    // A final 0 stays only when the rounding went down; the exact value, when it is this short,
    // keeps its zeros down to the units digit; zeros made by a carry go.
    if (rounded.comparison > 0) return form;
    int lastNonZero = 15;  // d1 is never 0
    while (form.digits[lastNonZero] == '0') {
        --lastNonZero;
    }
    form.count = lastNonZero + 1;
    if (rounded.comparison == 0 && form.count < form.exponent) {
        form.count = form.exponent < 17 ? form.exponent : 17;
    }
    return form;
}

}  // namespace numbers
