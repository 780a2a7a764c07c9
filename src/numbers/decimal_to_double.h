#pragma once

// Decimal text to double, the way std::from_chars (general format) reads it, on every platform:
// correctly rounded (to nearest, ties to even), locale-independent, "-" but no "+" taken, and
// result_out_of_range, with the value left untouched, when a non-zero decimal rounds to infinity
// or to zero. Where the standard library has no from_chars for doubles (libc++ before 20, as in
// emscripten), fast_float reads the text: the algorithm libstdc++'s own from_chars is built on.
// CMake sets ZEV_HAVE_FROM_CHARS_DOUBLE and ZEV_HAVE_FAST_FLOAT (src/numbers/CMakeLists.txt).

#include <charconv>
#include <cmath>
#include <system_error>

#if ZEV_HAVE_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

namespace numbers {

#if ZEV_HAVE_FAST_FLOAT
// fast_float's reading with std::from_chars's answers around it. fast_float 3.x gives the
// infinity or the zero without an error, 6.x and later add result_out_of_range; the error is
// decided here from the value and the mantissa's digits, so both versions answer alike.
inline std::from_chars_result decimalToDoubleWithFastFloat(const char* first, const char* last,
                                                           double& value) noexcept {
    double read = 0;
    const auto result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc{} && result.ec != std::errc::result_out_of_range) {
        return {result.ptr, result.ec};
    }
    if (std::isinf(read) || read == 0) {
        // Out of range unless the text said so itself: "inf", or a mantissa of zeros ("0e999").
        for (const char* p = first; p != result.ptr && *p != 'e' && *p != 'E'; ++p) {
            if (*p >= '1' && *p <= '9') return {result.ptr, std::errc::result_out_of_range};
        }
    }
    value = read;
    return {result.ptr, std::errc{}};
}
#endif

inline std::from_chars_result decimalToDouble(const char* first, const char* last,
                                              double& value) noexcept {
#if ZEV_HAVE_FROM_CHARS_DOUBLE
    return std::from_chars(first, last, value);
#elif ZEV_HAVE_FAST_FLOAT
    return decimalToDoubleWithFastFloat(first, last, value);
#else
#error "no from_chars for doubles and no fast_float: install libfast-float-dev"
#endif
}

}  // namespace numbers
