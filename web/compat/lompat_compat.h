// Force-included in the browser build: the parts of C++20 its older libc++ lacks. Each is
// written so that the program's output is the same as natively (shortest round-trip text).
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
#endif

namespace lompat_compat {

template <class T>
T readBack(const char* text) {
    if constexpr (is_same_v<T, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

// The shortest text that reads back to the same bits, in fixed or scientific notation,
// whichever is shorter (fixed on a tie), as std::to_chars writes it.
template <class T>
to_chars_result shortestText(char* first, char* last, T value) {
    char text[64];
    int n = 0;
    if (std::isnan(value)) n = std::snprintf(text, sizeof text, std::signbit(value) ? "-nan" : "nan");
    else if (std::isinf(value)) n = std::snprintf(text, sizeof text, value < 0 ? "-inf" : "inf");
    else if (value == 0) n = std::snprintf(text, sizeof text, std::signbit(value) ? "-0" : "0");
    else {
        const double v = value;
        int digits = 1;
        char sci[64];
        for (; digits <= 17; ++digits) {
            std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
            if (readBack<T>(sci) == value) break;
        }
        // The exponent from the scientific text, then the same digits written out in fixed.
        const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, v);
        const bool fixedExact = readBack<T>(fixed) == value;
        if (fixedExact && std::strlen(fixed) <= std::strlen(sci)) n = std::snprintf(text, sizeof text, "%s", fixed);
        else n = std::snprintf(text, sizeof text, "%s", sci);
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc()};
}

// The general format: no leading space or '+', no hexadecimal; inf and nan allowed.
template <class T>
from_chars_result readNumber(const char* first, const char* last, T& value) {
    std::string text(first, last);
    const char* s = text.c_str();
    const char* body = s + (*s == '-' ? 1 : 0);
    if (!(std::isdigit(static_cast<unsigned char>(*body)) || *body == '.' || *body == 'i' || *body == 'I' ||
          *body == 'n' || *body == 'N'))
        return {first, errc::invalid_argument};
    // "0x1p3" reads as 0 followed by other text, as in the general format.
    if (body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) text.resize(static_cast<size_t>(body - s) + 1), s = text.c_str();
    char* end = nullptr;
    errno = 0;
    const T parsed = is_same_v<T, float> ? static_cast<T>(std::strtof(s, &end)) : static_cast<T>(std::strtod(s, &end));
    if (end == s) return {first, errc::invalid_argument};
    const char* ptr = first + (end - s);
    if (errno == ERANGE && std::isinf(parsed)) return {ptr, errc::result_out_of_range};
    value = parsed;
    return {ptr, errc()};
}

}  // namespace lompat_compat

inline to_chars_result to_chars(char* first, char* last, float value) { return lompat_compat::shortestText(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, double value) { return lompat_compat::shortestText(first, last, value); }
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return lompat_compat::readNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return lompat_compat::readNumber(first, last, value);
}

}  // namespace std
#endif
