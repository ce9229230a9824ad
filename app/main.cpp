// lompat: play the game, or run a scenario file headless.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/scenario.h"
#include "app/window_play.h"
#include "engine/core/log.h"

namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Plays one scene headless for a number of seconds with the player's own store.
int playScene(const std::string& contentDir, const std::string& prefsPath, const std::string& scene, double seconds) {
    lompat::AppOptions options;
    options.contentDir = contentDir;
    options.prefsPath = prefsPath.empty() ? lompat::PrefStore::defaultPath() : prefsPath;
    options.realHttp = true;
    lompat::App app(options);
    std::vector<std::string> errors;
    if (!app.load(errors)) {
        for (auto& e : errors) std::cerr << e << "\n";
        return 2;
    }
    if (!scene.empty() && !app.scenes().hasScene(scene)) {
        std::cerr << "no scene " << scene << " in the build list\n";
        return 2;
    }
    lompat::Log::setEcho(true);
    app.start(scene);
    std::cout << "playing " << app.world().activeScene().name << " headless for " << seconds << " s (store "
              << options.prefsPath << ")\n";
    std::uint64_t loads = app.world().sceneLoads();
    // Frames keep the real pace, so network answers arrive as they would on a phone.
    auto next = std::chrono::steady_clock::now();
    for (int frames = static_cast<int>(seconds * 60); frames > 0 && !app.os().quitRequested(); --frames) {
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        app.frame(1.0 / 60);
        if (app.world().sceneLoads() != loads) {
            loads = app.world().sceneLoads();
            std::cout << "entered scene " << app.world().activeScene().name << "\n";
        }
    }
    std::cout << "played " << app.world().time().time << " s of game time\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Lompat: obstacle courses, a meatball-soup stall, and the tools to check them."};
    cli.require_subcommand(1);
    std::string contentDir = LOMPAT_CONTENT_DIR;
    cli.add_option("--content", contentDir, "content folder (scenes, templates, settings)")->check(CLI::ExistingDirectory);

    auto* play = cli.add_subcommand("play", "play the game from the first scene of the build list");
    bool headless = false;
    std::string scene, playPrefs;
    double seconds = 0;
    play->add_flag("--headless", headless, "no window, even when a display is present");
    play->add_option("--scene", scene, "start in this scene instead of the first one");
    play->add_option("--seconds", seconds, "stop after this much play time")->check(CLI::PositiveNumber);
    play->add_option("--prefs", playPrefs, "preference store file (default: in the user's data folder)");
    std::string playSize = "1280x720", runSize = "1280x720";
    play->add_option("--size", playSize, "window size WxH (default 1280x720)");

    auto* run = cli.add_subcommand("run", "run a scenario file headless; exits 1 on the first failed expect");
    std::string scenario, runPrefs;
    bool transcript = false;
    run->add_option("SCENARIO", scenario, "scenario file")->required()->check(CLI::ExistingFile);
    run->add_option("--prefs", runPrefs, "preference store file (default: a fresh one for this run)");
    run->add_flag("--transcript", transcript, "print scene changes as they happen");
    bool window = false;
    run->add_flag("--window", window, "render in a window, so that `screenshot PATH` works");
    run->add_option("--size", runSize, "window size WxH (default 1280x720)");

    CLI11_PARSE(cli, argc, argv);

    int width = 0, height = 0;
    if (!lompat::parseSize(*run ? runSize : playSize, width, height)) {
        std::cerr << "--size expects WxH, each from 64 to 8192 (for example 1280x720)\n";
        return 2;
    }
    if (*run && window)
        return lompat::runScenarioInWindow(scenario, runPrefs, contentDir, transcript, width, height, std::cout, std::cerr);
    if (*run) return lompat::runScenarioFile(scenario, runPrefs, contentDir, transcript, std::cout, std::cerr);

    if (!headless && hasDisplay()) {
        int code = lompat::playInWindow({contentDir, playPrefs, scene, seconds, width, height}, std::cout, std::cerr);
        if (code >= 0) return code;
        std::cout << "no window can be opened; playing headless\n";
    }
    if (!scene.empty() || seconds > 0) return playScene(contentDir, playPrefs, scene, seconds > 0 ? seconds : 10);
    std::string demo = contentDir + "/demo/demo.scn";
    std::cout << "Lompat headless demo (" << demo << ")\n";
    int code = lompat::runScenarioFile(demo, playPrefs, contentDir, true, std::cout, std::cerr);
    std::cout << (code == 0 ? "demo finished\n" : "demo failed\n");
    return code;
}
