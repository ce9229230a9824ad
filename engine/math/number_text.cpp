// Number text.
#include "engine/math/number_text.h"

#include <charconv>
#include <cmath>

namespace lompat {
namespace {

template <class T>
std::string shortest(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

std::string numberText(int value) { return std::to_string(value); }
std::string numberText(long long value) { return std::to_string(value); }
std::string numberText(float value) { return shortest(value); }
std::string numberText(double value) { return shortest(value); }

bool parseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars does not accept a leading plus.
    if (*b == '+') ++b;
    double value = 0;
    auto [p, ec] = std::from_chars(b, e, value);
    // Leftover characters fail, as in "5x", and so do "inf" and "nan", which from_chars reads; out
    // then keeps its old value.
    if (ec != std::errc() || p != e || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace lompat
