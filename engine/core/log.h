// The console: the lines the engine and the game write, the newest kept for scenarios
// and tests. Each app run owns one and makes it the one written to while it lives (and
// while it is driven, when two runs share a process); code run outside any app run (tools,
// tests of single pieces) writes to a console of its own.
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
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // This console's lines.
    void write(std::string_view text);
    const std::vector<std::string>& all() const { return lines_; }
    std::string text() const;  // all lines joined with "\n"
    void erase() { lines_.clear(); }

    // Makes a console the one written to for the life of this object; when it goes, the
    // console in use is again the latest of those still made so (in any order of ending).
    class Use {
    public:
        explicit Use(Log& log);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Log& log_;
    };

    // The console in use: appends one line, echoed to stderr when echo is on.
    static void line(std::string_view text) { current().write(text); }
    static const std::vector<std::string>& lines() { return current().all(); }
    static std::string joined() { return current().text(); }
    static void clear() { current().erase(); }
    static void setEcho(bool on);
    static Log& current();

private:
    std::vector<std::string> lines_;
};

}  // namespace lompat
