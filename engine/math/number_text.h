// The one way numbers become text, for keys, console lines, pages and scenarios alike:
// whole numbers of an int as usual, floats and doubles in their shortest form that reads
// back as the same value (5 for 5.0, 2.5, 0.1 for 0.1f, 1e+10, -0), fixed or exponent
// notation, whichever is shorter.
#pragma once
#include <string>
#include <string_view>

namespace lompat {

std::string numberText(int value);
std::string numberText(long long value);
std::string numberText(float value);
std::string numberText(double value);

// Reads a whole text as a finite number (a leading "+" allowed); false otherwise.
bool parseNumber(std::string_view text, double& out);

}  // namespace lompat
