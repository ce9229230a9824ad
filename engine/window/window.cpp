// Window and context creation over SDL2, in the GL dialect the options ask for.
#include "engine/window/window.h"

#include <SDL.h>
#include <malloc.h>

namespace lompat {

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(const WindowOptions& o, std::string& error) {
    // A software GL driver takes and frees blocks of megabytes every frame. Left to
    // itself, the C library maps each afresh and hands it back, and the frame's thread
    // pays for every page again (6 ms of a 13 ms frame in the stall with its shadows):
    // keep such blocks on the heap and the freed heap with the process.
#ifdef M_MMAP_THRESHOLD  // the GNU C library's
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
    // A finger is a touch, never also a mouse, and the mouse never a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A desktop's display only: SDL would otherwise fall back to drawing off screen, a
    // window nobody sees. An SDL_VIDEODRIVER in the environment still has the last word.
    if (kDesktopDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display can be opened: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    const bool es = o.dialect == GlDialect::Es30;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    setGlDialect(o.dialect);
    if (!contextSufficient(error)) return false;
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    return true;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace lompat
