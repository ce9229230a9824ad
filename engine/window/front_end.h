// The desktop front-end of windowed play: window, input, sound, the address opener and
// screenshots around one world. The game runs exactly as headless; this only feeds the
// input queue before a frame and draws and plays after it (frame step 11).
#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/audio_player.h"
#include "engine/window/url_opener.h"
#include "engine/window/window.h"
#include "engine/window/window_input.h"

namespace lompat {

class World;
class Os;

struct FrontEndOptions {
    WindowOptions window;
    bool sound = true;
    bool openAddresses = false;  // launch what the game opens in the desktop's browser
};

class FrontEnd {
public:
    explicit FrontEnd(std::string contentDir);
    ~FrontEnd();

    // False with the reason when no display can be opened (or the renderer cannot start).
    bool open(const FrontEndOptions& options, std::string& error);

    struct Events {
        bool quit = false;  // the window was closed
        int pause = -1;     // 1: focus lost or minimised; 0: back; -1: no change
    };
    // Handles pending window events; input goes to the world's queue when one is given.
    Events pump(World* world);
    // Frame step 11: draws the world, plays its sounds, opens addresses, shows the frame.
    void present(World& world, const Os* os = nullptr);
    // Draws the world's current state and writes it as a PNG.
    bool screenshot(World& world, const std::string& path, std::string& error);

    // The window's mapping to the canvases (which fill it, at the reference's scale).
    ScreenMapping mapping() const;
    const RenderStats& stats() const { return renderer_.stats(); }
    Window& window() { return window_; }
    AudioPlayer& audio() { return audio_; }

private:
    bool adTakes(const SDL_Event& e, const ScreenMapping& m, float ratio, World& world);
    // The mapping, with the canvases given the window's size in their units.
    ScreenMapping placeCanvases() const;
    std::string contentDir_;
    FrontEndOptions options_;
    Window window_;
    Renderer renderer_;
    InputBridge input_;
    AudioPlayer audio_;
    UrlOpener opener_;
    bool focused_ = true, minimised_ = false;
};

}  // namespace lompat
