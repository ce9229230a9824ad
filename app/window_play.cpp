// The windowed loop: events in, one frame at the real pace, the frame drawn.
#include "app/window_play.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/app.h"
#include "app/scenario/runner.h"
#include "engine/core/log.h"
#include "engine/window/front_end.h"

namespace lompat {

int playInWindow(const WindowPlayOptions& o, std::ostream& out, std::ostream& err) {
    AppOptions options;
    options.contentDir = o.contentDir;
    options.prefsPath = o.prefsPath.empty() ? PrefStore::defaultPath() : o.prefsPath;
    options.realHttp = true;
    options.lazyContent = true;
    // From the first line on, so what the store says when it is opened (in use, kept aside) is seen.
    Log::setEcho(true);
    App app(options);
    std::vector<std::string> errors;
    if (!app.load(errors, o.scene)) {
        for (auto& e : errors) err << e << "\n";
        return 2;
    }
    if (!o.scene.empty() && !app.scenes().hasScene(o.scene)) {
        err << "no scene " << o.scene << " in the build list\n";
        return 2;
    }
    FrontEnd front(o.contentDir);
    FrontEndOptions fo;
    fo.window.width = o.width;
    fo.window.height = o.height;
    fo.openAddresses = true;
    std::string error;
    if (!front.open(fo, error)) {
        err << error << "\n";
        return -1;
    }
    app.start(o.scene);
    app.setFrameEnd([&front](App& a) { front.present(a.world(), &a.os()); });
    out << "playing in a window from " << app.world().activeScene().name << " (store " << options.prefsPath << ")\n";

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool paused = false;
    while (!app.os().quitRequested()) {
        FrontEnd::Events ev = front.pump(&app.world());
        if (ev.quit) break;
        if (ev.pause >= 0 && (ev.pause == 1) != paused) {
            paused = ev.pause == 1;
            app.pause(paused);
        }
        if (paused) {
            // A phone stops its frames in the background; so does the window.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        const auto start = Clock::now();
        // A long stall (a dragged window) runs at most a quarter second of game.
        const double dt = std::min(std::chrono::duration<double>(start - last).count(), 0.25);
        last = start;
        app.frame(dt);
        if (o.seconds > 0 && app.world().time().unscaledTime >= o.seconds) break;
        // Without vsync (some virtual displays) frames keep to about 60 a second.
        std::this_thread::sleep_until(start + std::chrono::microseconds(16000));
    }
    out << "played " << app.world().time().time << " s of game time\n";
    return 0;
}

int runScenarioInWindow(const std::string& file, const std::string& prefsPath, const std::string& contentDir, bool transcript,
                        int width, int height, std::ostream& out, std::ostream& err) {
    FrontEnd front(contentDir);
    FrontEndOptions fo;
    fo.window.width = width;
    fo.window.height = height;
    fo.window.vsync = false;
    fo.window.resizable = false;
    fo.sound = false;
    std::string error;
    if (!front.open(fo, error)) {
        err << error << "\n";
        return 2;
    }
    RunOptions run;
    run.prefsPath = prefsPath;
    run.contentDir = contentDir;
    run.transcript = transcript;
    run.prepare = [&front](App& app, ScenarioRunner& runner) {
        // Scripted runs take their input from the file; the window's own events are dropped.
        app.setFrameEnd([&front](App& a) {
            front.pump(nullptr);
            front.present(a.world());
        });
        runner.setScreenshooter([&front, &app](const std::string& path, std::string& why) { return front.screenshot(app.world(), path, why); });
    };
    return runScenarioFile(file, run, out, err);
}

}  // namespace lompat

extern "C" const lompat::WindowPlay* lompat_window_play() {
    static const lompat::WindowPlay entry{&lompat::playInWindow, &lompat::runScenarioInWindow};
    return &entry;
}
