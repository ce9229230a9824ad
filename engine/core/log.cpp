// Console lines live for the app run (the newest 50000 to 100000 of them); a new run
// clears them.
#include "engine/core/log.h"

#include <cstdio>

namespace lompat {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> lines;
    return lines;
}
bool echo = false;
}  // namespace

// A console written every frame for hours must not grow without end: past twice the kept
// count, the oldest half goes (amortised, and the vector keeps its room).
constexpr std::size_t kKeptLines = 50000;

void Log::line(std::string_view text) {
    auto& lines = store();
    if (lines.size() >= 2 * kKeptLines) lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    lines.emplace_back(text);
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

const std::vector<std::string>& Log::lines() { return store(); }

std::string Log::joined() {
    std::string all;
    for (const auto& l : store()) {
        if (!all.empty()) all += '\n';
        all += l;
    }
    return all;
}

void Log::clear() { store().clear(); }
void Log::setEcho(bool on) { echo = on; }

}  // namespace lompat
