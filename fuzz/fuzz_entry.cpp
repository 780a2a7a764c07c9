// The decimal entry rule on arbitrary bytes. Input: the decimal separator, the thousands
// separator (each byte taken as an ASCII character), then the typed text.
//  - An accepted text reads as from_chars (strtod beyond the range of doubles) reads its
//    normalised form, bit for bit, NaN and the sign of zero included.
//  - A rejected one throws EntryError quoting the text unchanged.
//  - Both agree with the reference rule.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"
#include "numbers/decimal_to_double.h"
#include "numbers/numbers.h"
#include "reference.h"

namespace {

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const numbers::NumberFormat format{static_cast<char>(data[0] & 0x7f),
                                       static_cast<char>(data[1] & 0x7f)};
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::optional<double> value;
    try {
        value = numbers::parseDecimal(text, format);
    } catch (const numbers::EntryError& error) {
        FUZZ_CHECK(error.text() == text);
        const std::string message = '"' + std::string(text) + "\" is an invalid float";
        FUZZ_CHECK(std::strcmp(error.what(), message.c_str()) == 0);
    }

    const auto expected =
        reference::entryRule(text, format.decimalSeparator, format.thousandsSeparator);
    FUZZ_CHECK(value.has_value() == expected.has_value());
    if (!value) return 0;

    const std::string& normalised = expected->normalised;
    double converted = 0;
    const auto result = numbers::decimalToDouble(normalised.data(),
                                                 normalised.data() + normalised.size(), converted);
    if (result.ec == std::errc::result_out_of_range) {
        converted = expected->value;  // strtod gives the infinity or the zero
        FUZZ_CHECK(std::isinf(converted) || converted == 0);
    } else {
        FUZZ_CHECK(result.ec == std::errc{});
        FUZZ_CHECK(result.ptr == normalised.data() + normalised.size());
    }
    FUZZ_CHECK(bitsOf(*value) == bitsOf(converted));
    FUZZ_CHECK(bitsOf(*value) == bitsOf(expected->value));
    return 0;
}
