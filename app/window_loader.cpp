// Windowed play from its module, and the window size the command line gives.
#include <cstdio>

#include "app/window_play.h"
#include "engine/platform/module_loader.h"

namespace lompat {

bool parseSize(const std::string& text, int& width, int& height) {
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    return width >= 64 && width <= 8192 && height >= 64 && height <= 8192;
}

const WindowPlay* loadWindowPlay(std::string& error) {
    using Entry = const WindowPlay* (*)();
    auto entry = reinterpret_cast<Entry>(moduleEntry("lompat-window.so", "lompat_window_play", error));
    return entry ? entry() : nullptr;
}

}  // namespace lompat
