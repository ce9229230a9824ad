// Windowed play and windowed scenario runs: the app's frames with the desktop front-end
// around them. The game runs exactly as headless. They live in the module lompat-window.so
// with the front-end, the renderer, SDL and OpenGL; the game reaches them through
// loadWindowPlay() when it opens a window (the window tests and benchmarks link them).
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

// What the window module hands out.
struct WindowPlay {
    int (*play)(const WindowPlayOptions& options, std::ostream& out, std::ostream& err);
    int (*runScenario)(const std::string& file, const std::string& prefsPath, const std::string& contentDir, bool transcript,
                       int width, int height, std::ostream& out, std::ostream& err);
};

// Loads the window module; null with the reason when it is missing or does not load.
const WindowPlay* loadWindowPlay(std::string& error);

}  // namespace lompat

extern "C" const lompat::WindowPlay* lompat_window_play();
