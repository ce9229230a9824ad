// Console lines live for the app run; a new run clears them.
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

void Log::line(std::string_view text) {
    store().emplace_back(text);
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
