// The console: the lines the engine and the game write, the newest kept for scenarios
// and tests.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lompat {

// Text from outside (an address, a page line, a key) for a console line: in double quotes,
// with quotes, backslashes and every control character written as escapes (\n, \u001b, \xff
// for a byte that is not UTF-8), so no text can end the line, move the cursor or colour the
// terminal. Past `limit` bytes the rest is left out and the full length is told instead.
std::string quotedText(std::string_view text, std::size_t limit = std::string_view::npos);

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
