// The SDL2 window with its GL context: OpenGL 3.3 core, or OpenGL ES 3.0 (WebGL 2).
#pragma once
#include <string>

#include "engine/render/gl_dialect.h"

struct SDL_Window;

namespace lompat {

struct WindowOptions {
    int width = 1280, height = 720;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Lompat";
    // Es30 is a browser's WebGL 2; a desktop build takes it from LOMPAT_GL=es.
    GlDialect dialect = preferredGlDialect();
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with the reason when no display, window or context of the dialect can be had.
    bool open(const WindowOptions& options, std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    void swap();
    // Size in GL pixels, and in window units (what mouse events use).
    void drawableSize(int& width, int& height) const;
    void windowSize(int& width, int& height) const;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
};

}  // namespace lompat
