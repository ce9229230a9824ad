// The game in a browser page. The browser calls the frames (emscripten_set_main_loop);
// the preference store lives on the page's IndexedDB storage, read in before the first
// frame and written back after each save and when the page is hidden.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/window/front_end.h"
#include "web/test_hooks.h"

namespace {

using namespace lompat;

// Where the page's files are: the content and fonts preloaded with it, and the saves.
constexpr const char* kContentDir = "/content";
constexpr const char* kSaveDir = "/save";
constexpr const char* kStore = "/save/prefs.json";

struct Page {
    std::unique_ptr<App> app;
    std::unique_ptr<FrontEnd> front;
    double last = 0;  // milliseconds
    bool paused = false;
    bool hidden = false;
    // The store file as last written back: a save replaces it with a new file.
    ino_t storeFile = 0;
    time_t storeTime = 0;
};
Page page;

void writeBackSaves() { EM_ASM({ Module.lompatWriteBack(); }); }

// Writes the saves back when the store's file is not the one written back last time.
void writeBackWhenSaved() {
    struct stat st {};
    if (::stat(kStore, &st) != 0) return;
    if (st.st_ino == page.storeFile && st.st_mtime == page.storeTime) return;
    page.storeFile = st.st_ino;
    page.storeTime = st.st_mtime;
    writeBackSaves();
}

void setPaused(bool paused) {
    if (paused == page.paused || !page.app) return;
    page.paused = paused;
    page.app->pause(paused);  // the app's pause callbacks, and a save when pausing
    writeBackWhenSaved();
    page.last = emscripten_get_now();
}

void frame() {
    App& app = *page.app;
    const FrontEnd::Events ev = page.front->pump(&app.world());
    if (ev.pause >= 0 && !page.hidden) setPaused(ev.pause == 1);
    if (page.paused) return;
    const double now = emscripten_get_now();
    // A long stall (a tab in the background) runs at most a quarter second of game.
    const double dt = std::min((now - page.last) / 1000.0, 0.25);
    page.last = now;
    app.frame(dt);
    writeBackWhenSaved();
}

}  // namespace

// The page was hidden (another tab, a locked phone, closing) or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void lompat_page_shown(int shown) {
    page.hidden = !shown;
    setPaused(!shown);
}

// Called once the saves are read in from the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void lompat_page_start() {
    AppOptions options;
    options.contentDir = kContentDir;
    options.prefsPath = kStore;
    options.realHttp = true;
    options.lazyContent = true;
    Log::setEcho(true);
    page.app = std::make_unique<App>(options);
    std::vector<std::string> errors;
    if (!page.app->load(errors)) {
        for (auto& e : errors) std::cerr << e << "\n";
        return;
    }
    page.front = std::make_unique<FrontEnd>(kContentDir);
    FrontEndOptions fo;
    fo.window.width = EM_ASM_INT({ return window.innerWidth; });
    fo.window.height = EM_ASM_INT({ return window.innerHeight; });
    fo.openAddresses = true;
    std::string error;
    if (!page.front->open(fo, error)) {
        std::cerr << error << "\n";
        return;
    }
    page.app->start();
    attachTestHooks(*page.app, *page.front);
    FrontEnd& front = *page.front;
    page.app->setFrameEnd([&front](App& a) { front.present(a.world(), &a.os()); });
    page.last = emscripten_get_now();
    std::cout << "playing from " << page.app->world().activeScene().name << "\n";
    EM_ASM({ Module.lompatPlaying = true; });
    emscripten_set_main_loop(frame, 0, false);
}

int main() {
    EM_ASM(
        {
            FS.mkdir(UTF8ToString($0));
            FS.mount(IDBFS, {}, UTF8ToString($0));
            Module.lompatReadIn(function() { Module._lompat_page_start(); });
        },
        kSaveDir);
    return 0;  // the page lives on: its frames come from the browser
}
