// lompat: play the game, run scenario files headless, list the component types.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/page_check.h"
#include "app/scenario/runner.h"
#include "app/type_list.h"
#include "app/window_play.h"
#include "engine/core/log.h"

namespace {

// Reads the environment and opens nothing, so true means that a display is announced, not that a
// window will open; main falls back to headless play when none does. A variable set to an empty
// string counts as unset.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Plays one scene headless for a number of seconds with the player's own store; `fast`
// runs the frames back to back instead of at real pace.
int playScene(const std::string& contentDir, const std::string& prefsPath, const std::string& scene, double seconds, bool fast) {
    lompat::AppOptions options;
    options.contentDir = contentDir;
    // An empty path becomes the default store file here because AppOptions takes an empty one as a
    // store in memory, which would lose the player's progress at exit.
    options.prefsPath = prefsPath.empty() ? lompat::PrefStore::defaultPath() : prefsPath;
    options.realHttp = true;
    options.lazyContent = true;
    // From the first line on, so what the store says when it is opened (kept aside) is seen.
    lompat::Log::setEcho(true);
    lompat::App app(options);
    std::vector<std::string> errors;
    if (!app.load(errors, scene)) {
        for (auto& e : errors) std::cerr << e << "\n";
        return 2;
    }
    // With lazyContent, load passes over a scene name that is not in the build list without an
    // error, so the name is checked here, before start would try to load it. Exit code 2 is the
    // same as for content that does not load.
    if (!scene.empty() && !app.scenes().hasScene(scene)) {
        std::cerr << "no scene " << scene << " in the build list; its scenes are:";
        for (int i = 0; i < app.scenes().sceneCount(); ++i) std::cerr << " " << app.scenes().sceneName(i);
        std::cerr << "\n";
        return 2;
    }
    app.start(scene);
    std::cout << "playing " << app.world().activeScene().name << " headless for " << seconds << " s (store "
              << options.prefsPath << ")\n";
    // The count of loads is compared rather than the scene's name, so loading the same scene again
    // is announced too.
    std::uint64_t loads = app.world().sceneLoads();
    // Frames keep the real pace unless fast, so network answers arrive as they would on a phone.
    const auto started = std::chrono::steady_clock::now();
    // The deadlines add up from the start instead of from the end of each frame: after a slow
    // frame sleep_until returns at once until play has caught up.
    auto next = started;
    // At least the time asked for, so a span shorter than a frame still plays one.
    for (int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-6)); frames > 0 && !app.os().quitRequested(); --frames) {
        // One sixtieth of a second in whole microseconds (1000000 / 60 = 16666.7, rounded up); the
        // game itself is given 1.0 / 60. A request for 0.5 s makes 30 such frames, and one for
        // 0.01 s makes 0.6, rounded up to 1.
        next += std::chrono::microseconds(16667);
        if (!fast) std::this_thread::sleep_until(next);
        app.frame(1.0 / 60);
        if (app.world().sceneLoads() != loads) {
            loads = app.world().sceneLoads();
            std::cout << "entered scene " << app.world().activeScene().name << "\n";
        }
    }
    std::cout << "played " << app.world().time().time << " s of game time\n";
    if (fast) {
        // Game time over wall time: 10 s of game time played in 0.5 s prints 20. The rounding
        // below keeps two decimals.
        const double pace = app.world().time().time / std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << lompat::numberText(std::round(pace * 100) / 100) << " game seconds per wall second\n";
    }
    return 0;
}

// At 60 frames a second this makes 60000000 frames, which the int counter in playScene can hold.
// The help text of --seconds spells the same limit out by hand and has to change with it.
constexpr int kMaxSeconds = 1000000;
// Exit code of every command-line mistake (sysexits' EX_USAGE).
constexpr int kUsageExit = 64;

// Returns the exit code so that a caller can report and leave in one return statement.
int usageError(const std::string& what) {
    std::cerr << "lompat: " << what << "\nRun 'lompat --help' for the commands and their options.\n";
    return kUsageExit;
}

// Takes the text only as a whole: "2.5" passes, while "2.5s", "" and "+2" do not. Writing the test
// as !(value > 0) refuses NaN along with zero and negatives, and the upper limit refuses infinity.
// On false, out keeps its old value.
bool parseSeconds(const std::string& text, double& out) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 0) || value > kMaxSeconds) return false;
    out = value;
    return true;
}

}  // namespace

// A value given as "" would quietly stand for the default (the first scene, the user's own
// store, every type), so an empty one is a mistake like a malformed one.
// A pipe or a device given as a scenario would be read for ever.
const CLI::Validator kRegularFile(
    [](std::string& path) {
        // A CLI11 validator accepts by returning an empty string; other text is the reason given
        // to the user. The error_code overload turns a path that cannot be examined into a refusal
        // instead of an exception.
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec) ? std::string()
                                                          : "not a regular file (a pipe or a device): " + path;
    },
    "");
const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string("needs a value, not an empty one") : std::string(); }, "");

// Parses the command line, then tries the commands in turn: page-check, types and check return at
// once, then run, so what is left at the bottom is play. Command-line mistakes give exit code 64,
// content that does not load or a window that run cannot open gives 2, and the other codes come
// from the command that ran.
int main(int argc, char** argv) {
    CLI::App cli{"Lompat: obstacle courses, a meatball-soup stall, and the tools to check them."};
    cli.require_subcommand(1);
    std::string contentDir = LOMPAT_CONTENT_DIR;
    cli.add_option("--content", contentDir, "content folder (scenes, templates, settings)")->check(kNotEmpty)->check(CLI::ExistingDirectory);

    auto* play = cli.add_subcommand("play", "play the game from the first scene of the build list");
    bool headless = false;
    std::string scene, playPrefs;
    // Kept as text so that parseSeconds, not the option library, decides what a number is and main
    // words the error.
    std::string secondsText;
    play->add_flag("--headless", headless, "no window, even when a display is present");
    play->add_option("--scene", scene, "start in this scene instead of the first one")->check(kNotEmpty);
    play->add_option("--seconds", secondsText, "stop after this much play time (seconds, up to 1000000)")->check(kNotEmpty);
    play->add_option("--prefs", playPrefs, "preference store file (default: in the user's data folder)")->check(kNotEmpty);
    bool fast = false;
    play->add_flag("--fast", fast, "headless, as fast as the machine allows; prints game seconds per wall second");
    // Each command has its own size variable; the one belonging to the command given is parsed
    // further down.
    std::string playSize = "1280x720", runSize = "1280x720";
    play->add_option("--size", playSize, "window size WxH (default 1280x720)")->check(kNotEmpty);

    auto* run = cli.add_subcommand("run", "run scenario files headless, one line per file; exits 1 when an expect failed");
    std::vector<std::string> scenarios;
    std::string runPrefs;
    bool transcript = false, listCommands = false, keepGoing = false;
    run->add_option("SCENARIO", scenarios, "scenario files")->check(kNotEmpty)->check(CLI::ExistingFile)->check(kRegularFile);
    run->add_flag("--keep-going", keepGoing, "report every failed expect of a file instead of stopping at the first");
    run->add_flag("--commands", listCommands, "list the commands of the scenario language");
    run->add_option("--prefs", runPrefs, "preference store file (default: a fresh one for this run)")->check(kNotEmpty);
    run->add_flag("--transcript", transcript, "print scene changes as they happen");
    bool window = false;
    run->add_flag("--window", window, "render in a window, so that `screenshot PATH` works");
    run->add_option("--size", runSize, "window size WxH (default 1280x720)")->check(kNotEmpty);

    auto* check = cli.add_subcommand("page-check", "show what a settings page sets, line by line, and what is wrong with it");
    std::string pageSource;
    bool dialogPage = false, mainPage = false;
    check->add_option("PAGE", pageSource, "a page file, or an http, https or file://pages/ address")->required()->check(kNotEmpty);
    check->add_flag("--dialog", dialogPage, "read it as the dialog page (the default when the name says dialog)");
    check->add_flag("--main", mainPage, "read it as the main page; a base address gets the game's page name");
    auto* checkContent = cli.add_subcommand("check", "read and check every scene and template (play reads each scene when first loaded)");
    auto* types = cli.add_subcommand("types", "list the component types, or one type's fields and operations");
    std::string typeName;
    types->add_option("TYPE", typeName, "a component type")->check(kNotEmpty);

    try {
        // Success is itself a ParseError in CLI11, so its handler has to come first; the other way
        // round, --help would exit with the usage code.
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e);  // --help
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }
    // Stays 0 when --seconds is not given. parseSeconds never accepts 0, so the tests for seconds
    // > 0 below tell the two cases apart.
    double seconds = 0;
    if (!secondsText.empty() && !parseSeconds(secondsText, seconds))
        return usageError("--seconds must be a positive number of seconds (at most " + std::to_string(kMaxSeconds) + ")");

    if (*check) {
        if (dialogPage && mainPage) return usageError("page-check takes --dialog or --main, not both");
        const auto kind = dialogPage ? lompat::PageKind::Dialog : mainPage ? lompat::PageKind::Main : lompat::PageKind::Guess;
        return lompat::pageCheck(pageSource, kind, contentDir, std::cout, std::cerr);
    }
    if (*types) return lompat::typesCommand(typeName, std::cout, std::cerr);
    if (*checkContent) {
        // lazyContent stays false, so load reads every scene and template, and prefsPath stays
        // empty, so the check leaves the player's store alone.
        lompat::AppOptions options;
        options.contentDir = contentDir;
        lompat::App app(options);
        std::vector<std::string> errors;
        if (!app.load(errors)) {
            for (auto& e : errors) std::cerr << e << "\n";
            return 2;
        }
        std::cout << "content of " << contentDir << ": " << app.scenes().sceneCount() << " scenes, every file sound\n";
        return 0;
    }
    // Comes before the test for an empty scenario list, because --commands needs no file; for the
    // same reason SCENARIO cannot be marked as required.
    if (*run && listCommands) {
        std::cout << lompat::commandList();
        return 0;
    }
    if (*run && scenarios.empty()) return usageError("run needs a SCENARIO file (or --commands)");
    int width = 0, height = 0;
    // Parsed for headless play and runs as well, so a malformed --size is refused even where no
    // window is opened.
    if (!lompat::parseSize(*run ? runSize : playSize, width, height))
        return usageError("--size expects WxH, each from 64 to 8192 (for example 1280x720)");
    if (*run && window) {
        if (scenarios.size() != 1) return usageError("run --window takes one SCENARIO file");
        std::string why;
        const lompat::WindowPlay* windowed = lompat::loadWindowPlay(why);
        if (!windowed) {
            std::cerr << "cannot open a window: " << why << "\n";
            return 2;
        }
        return windowed->runScenario(scenarios[0], runPrefs, contentDir, transcript, width, height, std::cout, std::cerr);
    }
    if (*run) return lompat::runScenarioFiles(scenarios, {runPrefs, contentDir, transcript, keepGoing}, std::cout, std::cerr);

    if (!headless && !fast && hasDisplay()) {
        std::string why;
        // A negative code means that no window came up: either the window part did not load, or
        // its play returned a negative value. Play then goes on headless with the same scene,
        // store and seconds. A code from 0 up is the result of windowed play and ends the program.
        int code = -1;
        if (const lompat::WindowPlay* windowed = lompat::loadWindowPlay(why))
            code = windowed->play({contentDir, playPrefs, scene, seconds, width, height}, std::cout, std::cerr);
        else
            std::cerr << "cannot open a window: " << why << "\n";
        if (code >= 0) return code;
        std::cout << "no window can be opened; playing headless\n";
    }
    // Any of --scene, --seconds or --fast asks for plain play, for 10 seconds when no time is
    // given. Without them the demo scenario runs instead, and its result is the exit code.
    if (!scene.empty() || seconds > 0 || fast) return playScene(contentDir, playPrefs, scene, seconds > 0 ? seconds : 10, fast);
    std::string demo = contentDir + "/demo/demo.scn";
    std::cout << "Lompat headless demo (" << demo << ")\n";
    int code = lompat::runScenarioFile(demo, {playPrefs, contentDir, true}, std::cout, std::cerr);
    std::cout << (code == 0 ? "demo finished\n" : "demo failed\n");
    return code;
}
