// The console: the lines the engine and the game write, the newest kept for scenarios
// and tests.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lompat {

class Log {
public:
    // Appends one console line; echoed to stderr when echo is on.
    static void line(std::string_view text);
    static const std::vector<std::string>& lines();
    // All lines joined with "\n".
    static std::string joined();
    static void clear();
    static void setEcho(bool on);
};

}  // namespace lompat
