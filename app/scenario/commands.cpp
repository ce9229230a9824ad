// The command table and the checks commands share.
#include "app/scenario/commands.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/math/number_text.h"

namespace lompat {

// Joins without tidying, so "../a" keeps its dots behind the scenario's directory. Absolute paths
// bypass the directory.
std::string CommandWords::relative(const std::string& path) const {
    if (std::filesystem::path(path).is_absolute()) return path;
    return (std::filesystem::path(dir_) / path).string();
}

// A missing word matches nothing, so callers need no size check first. Case matters; quoting does
// not.
bool CommandWords::is(std::size_t i, std::initializer_list<std::string_view> words) const {
    if (i >= size()) return false;
    for (std::string_view w : words)
        if (args_[i].text == w) return true;
    return false;
}

bool CommandWords::number(std::size_t i, double lo, double hi, double& out, std::string_view what, bool aboveLo) {
    double d = 0;
    // A missing word fails like a bad one, and out is written only on success. The upper bound is
    // always included: until passes 0 and 3600 with aboveLo, so 0 is refused and 3600 accepted.
    const bool inRange = i < size() && toNumber(args_[i].text, d) && (aboveLo ? d > lo : d >= lo) && d <= hi;
    if (!inRange)
        return refuse("expected " + std::string(what) + (aboveLo ? " above " : " from ") + numberText(lo) +
                      (aboveLo ? " up to " : " to ") + numberText(hi) + (i < size() ? ", found " + args_[i].text : ""));
    out = d;
    return true;
}

// Both bounds are included, and out is written only on success.
bool CommandWords::whole(std::size_t i, long long lo, long long hi, long long& out, std::string_view what) {
    long long v = 0;
    if (i >= size() || !toInt(args_[i].text, v) || v < lo || v > hi)
        return refuse("expected " + std::string(what) + ", a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + (i < size() ? ", found " + args_[i].text : ""));
    out = v;
    return true;
}

bool CommandWords::floatNumber(std::size_t i, float& out, std::string_view what) {
    const double max = std::numeric_limits<float>::max();
    double d = 0;
    // The range is checked while the value is still a double, since converting one beyond a
    // float's range is undefined behaviour.
    if (i >= size() || !toNumber(args_[i].text, d) || std::fabs(d) > max)
        return refuse("expected " + std::string(what) + ", a number within a float's range (about -3.4e38 to 3.4e38)" +
                      (i < size() ? ", found " + args_[i].text : ""));
    out = static_cast<float>(d);
    return true;
}

std::span<const CommandEntry> scenarioCommands() {
    // Built on first use and never changed afterwards, which keeps the returned span and the
    // pointers from findCommand valid. The order of these calls is the order commandList prints.
    static const std::vector<CommandEntry> table = [] {
        std::vector<CommandEntry> t;
        addWorldCommands(t);
        addInputCommands(t);
        addObjectCommands(t);
        addHttpCommands(t);
        addAdsCommands(t);
        addExpectCommands(t);
        addStoreCommands(t);
        addWindowCommands(t);
        return t;
    }();
    return table;
}

// Needs the exact name; null when no command has it.
const CommandEntry* findCommand(std::string_view name) {
    for (const CommandEntry& c : scenarioCommands())
        if (c.name == name) return &c;
    return nullptr;
}

std::string commandList() {
    // The layout of docs/scenarios.md: usage in a column of 33, the help beside it, wrapped at 100.
    constexpr std::size_t kColumn = 33, kWidth = 100;
    std::string out;
    for (const CommandEntry& c : scenarioCommands()) {
        std::string line(c.usage);
        // The extra 1 reserves a space before the help: a usage of 32 characters shares the line,
        // one of 33 gets a line to itself.
        if (line.size() + 1 > kColumn) {
            out += line + "\n";
            line.clear();
        }
        line.resize(kColumn, ' ');
        std::size_t at = 0;
        const std::string_view help = c.help;
        while (at < help.size()) {
            std::size_t take = help.size() - at;
            if (kColumn + take > kWidth) {
                take = kWidth - kColumn;
                // The search includes the character just past the 67 that fit, so a word ending
                // exactly at the edge stays whole. With no space to break at, the text is cut at
                // 67, which keeps the loop moving.
                const std::size_t space = help.rfind(' ', at + take);
                if (space != std::string_view::npos && space > at) take = space - at;
            }
            line += help.substr(at, take);
            out += line + "\n";
            line.assign(kColumn, ' ');
            at += take;
            while (at < help.size() && help[at] == ' ') ++at;
        }
    }
    return out;
}

}  // namespace lompat
