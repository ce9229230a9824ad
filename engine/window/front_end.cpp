// The front-end's frame: events in, pixels and sound out.
#include "engine/window/front_end.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/image_file.h"
#include "engine/ui/ui.h"

namespace lompat {

// Turns pending window events into queued input before a frame, and puts out the picture, sound
// and addresses after it. pump offers each event in turn to the window state, the upright notice,
// a showing ad and the input bridge, so what one step takes never reaches the next. pump, present
// and screenshot each place the canvases first, which keeps pointer positions and drawing on the
// window's current size. open has to succeed before they are used.
FrontEnd::FrontEnd(std::string contentDir) : contentDir_(std::move(contentDir)) {}

// Members are destroyed in reverse order of declaration, so the renderer goes while the window and
// its GL context still exist.
FrontEnd::~FrontEnd() = default;

bool FrontEnd::open(const FrontEndOptions& options, std::string& error) {
    options_ = options;
    if (!window_.open(options.window, error)) return false;
    // Comes after the window, since opening that creates the GL context.
    if (!renderer_.init(contentDir_, error)) return false;
    if (options.sound) {
        std::string why;
        if (!audio_.open(contentDir_ + "/sounds", why)) Log::line(why + "; playing without sound");
    }
    return true;
}

ScreenMapping FrontEnd::mapping() const {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    return ScreenMapping::fit(w, h);
}

ScreenMapping FrontEnd::placeCanvases() const {
    const ScreenMapping m = mapping();
    Canvas::setScreenSize(m.canvas.x, m.canvas.y);
    return m;
}

namespace {

// Held upright the game shows only the notice to turn it: presses and moves reach nothing
// (a release still ends a press made before the turn).
bool dropWhenUpright(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEMOTION: case SDL_MOUSEWHEEL: case SDL_FINGERDOWN: case SDL_FINGERMOTION: return true;
        default: return false;
    }
}

}  // namespace

FrontEnd::Events FrontEnd::pump(World* world) {
    Events out;
    const ScreenMapping m = placeCanvases();
    int ww = 0, wh = 0;
    window_.windowSize(ww, wh);
    // Drawable pixels per window unit: 2560 pixels over 1280 units give 2, and a window of no
    // width gives 1 instead of a division by zero.
    const float ratio = ww > 0 ? float(m.width) / float(ww) : 1.f;
    SDL_Event e;
    auto pausedNow = [&] { return !focused_ || minimised_; };
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            out.quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            const bool before = pausedNow();
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
                default: break;
            }
            // Compares the combined state: losing focus and then being minimised reports one
            // pause, and a window restored without focus stays paused.
            if (pausedNow() != before) out.pause = pausedNow() ? 1 : 0;
            continue;
        }
        if (m.portrait() && dropWhenUpright(e)) continue;
        if (world && adTakes(e, m, ratio, *world)) continue;
        if (world) input_.translate(e, m, ratio, world->input());
    }
    return out;
}

// A full-screen ad covers the game: presses go to its close button and nowhere else. The
// player closes it, so windowed play holds it up until then.
bool FrontEnd::adTakes(const SDL_Event& e, const ScreenMapping& m, float ratio, World& world) {
    AdSimulators* sims = ad_overlay::simulators(world.ads());
    if (!sims) return false;
    // Set before the test for a showing ad, so an ad that starts later is already held.
    sims->holdShows = true;
    if (!sims->showing()) return false;
    float px = 0, py = 0;
    // Both kinds of press end in drawable pixels: with 2560 pixels over 1280 units, mouse x 640
    // and finger x 0.5 both give 1280.
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            px = float(e.button.x) * ratio;
            py = float(e.button.y) * ratio;
            break;
        case SDL_FINGERDOWN:
            px = e.tfinger.x * float(m.width);
            py = e.tfinger.y * float(m.height);
            break;
        case SDL_MOUSEBUTTONUP: case SDL_MOUSEMOTION: case SDL_MOUSEWHEEL: case SDL_FINGERUP: case SDL_FINGERMOTION:
            return true;
        default: return false;
    }
    // A press that misses the button is still taken.
    if (ad_overlay::closeButtonRect().contains(m.windowToCanvas(px, py))) sims->closeShown();
    return true;
}

void FrontEnd::present(World& world, const Os* os) {
    renderer_.render(world, placeCanvases());
    audio_.sync(world);
    if (os && options_.openAddresses) opener_.sync(*os);
    window_.swap();
}

bool FrontEnd::screenshot(World& world, const std::string& path, std::string& error) {
    const ScreenMapping m = placeCanvases();
    renderer_.render(world, m);
    std::vector<std::uint8_t> pixels;
    // Read before any swap, because the back buffer's contents are undefined after one.
    renderer_.readPixels(m.width, m.height, pixels);
    return writePngBottomUp(path, m.width, m.height, pixels, error);
}

}  // namespace lompat
