// Windowed play and windowed scenario runs: the app's frames with the desktop front-end
// around them. The game runs exactly as headless.
#pragma once
#include <iosfwd>
#include <string>

namespace lompat {

struct WindowPlayOptions {
    std::string contentDir;
    std::string prefsPath;  // empty: the player's own store
    std::string scene;      // empty: the first of the build list
    double seconds = 0;     // 0: until the window is closed or the game quits
    int width = 1280, height = 720;
};

// Plays in a window. Returns -1 when no window can be opened (the caller plays
// headless), otherwise the exit code.
int playInWindow(const WindowPlayOptions& options, std::ostream& out, std::ostream& err);

// `lompat run --window`: the scenario with real rendering, where `screenshot PATH` works.
int runScenarioInWindow(const std::string& file, const std::string& prefsPath, const std::string& contentDir, bool transcript,
                        int width, int height, std::ostream& out, std::ostream& err);

// "WxH" to a size; false unless both are whole numbers from 64 to 8192.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace lompat
