// Number text.
#include "engine/math/number_text.h"

#include <charconv>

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

}  // namespace lompat
