// World and time: scenes, random seed, frames, game time, pause, app restarts, the date.
#include <chrono>
#include <cstdio>
#include <limits>

#include "app/scenario/runner.h"

namespace lompat {
namespace {

// Bounds that keep a scripted run finite: an hour at 1000 frames a second is the most a
// single step, wait or until can ask for.
constexpr double kMaxFps = 1000;
constexpr long long kMaxSteps = 10'000'000;
constexpr double kMaxSeconds = 3600;

bool scene(CommandWords& w, Action& run) {
    if (w.size() < 1 || w.size() > 2 || (w.size() == 2 && w[1] != "empty")) return w.refuse("expected: scene NAME [empty]");
    const std::string name = w[0];
    const bool empty = w.size() == 2;
    // Only a real scene has to be in the build list; with "empty" the name is free.
    if (!empty && !w.app().scenes().hasScene(name)) return w.refuse("no scene " + name + " in the build list");
    // Captured by value, because the action runs after this function and its words are done with.
    run = [name, empty](ScenarioRunner& r) {
        // The first scene starts the app run itself. Going through r.world() here would start a
        // run before this scene was asked for, and then load a second one.
        if (!r.app().started()) r.app().start(name, empty);
        else r.app().world().loadSceneNow(name, empty);
        r.noteScene();
        return true;
    };
    return true;
}

bool seed(CommandWords& w, Action& run) {
    long long n = 0;
    // The word count is checked first, so word 0 exists when it is read. The lower bound of 0
    // means the cast to unsigned keeps the value.
    if (!w.count(1, "seed N") || !w.whole(0, 0, std::numeric_limits<long long>::max(), n, "a seed")) return false;
    run = [n](ScenarioRunner& r) {
        r.world().random().setSeed(static_cast<std::uint64_t>(n));
        return true;
    };
    return true;
}

bool fps(CommandWords& w, Action& run) {
    double n = 0;
    // The lower bound of 1 rules out a rate of zero, which has no frame length.
    if (!w.count(1, "fps N") || !w.number(0, 1, kMaxFps, n, "frames per second")) return false;
    // The rate is set when the command runs, not when it is read, so steps earlier in the file
    // keep the earlier rate.
    run = [n](ScenarioRunner& r) {
        r.setFps(n);
        return true;
    };
    return true;
}

bool step(CommandWords& w, Action& run) {
    long long n = 0;
    if (!w.count(1, "step N") || !w.whole(0, 0, kMaxSteps, n, "a number of frames")) return false;
    run = [n](ScenarioRunner& r) {
        // Counts frames, not game time, so it ends even when game time stands still; step 0 runs
        // none.
        for (long long i = 0; i < n; ++i) r.frame();
        return true;
    };
    return true;
}

bool wait(CommandWords& w, Action& run) {
    double seconds = 0;
    if (!w.count(1, "wait SECONDS") || !w.number(0, 0, kMaxSeconds, seconds, "seconds")) return false;
    // The result is passed on because waiting can fail: when game time stands still the seconds
    // would never pass.
    run = [seconds](ScenarioRunner& r) { return r.runFor(seconds); };
    return true;
}

bool pause(CommandWords& w, Action& run) {
    if (w.size() != 1 || !w.is(0, {"on", "off"})) return w.refuse("expected: pause on|off");
    const bool on = w[0] == "on";
    run = [on](ScenarioRunner& r) {
        // Starts the app run if needed, so there is one to pause or resume.
        r.world();
        r.app().pause(on);
        return true;
    };
    return true;
}

bool restart(CommandWords& w, Action& run) {
    if (w.size() != 0) return w.refuse("restart takes no argument");
    run = [](ScenarioRunner& r) {
        r.app().restart();
        // The runner outlives the app run, so the scene it remembers for the transcript has to be
        // dropped by hand.
        r.forgetScene();
        if (r.transcript()) r.out() << "app restarted\n";
        return true;
    };
    return true;
}

bool today(CommandWords& w, Action& run) {
    int y = 0, m = 0, d = 0;
    // Catches a character left after the day: 2024-02-100 reads 10 as the day and 0 here, making
    // four conversions, not three, and is refused.
    char extra = 0;
    // Only a day of the calendar: the OS never reports the 30th of February.
    if (w.size() != 1 || std::sscanf(w[0].c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || y < 1 || m < 1 || m > 12 ||
        d < 1 || d > 31 ||
        !std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{unsigned(m)}, std::chrono::day{unsigned(d)}}.ok())
        return w.refuse("expected: today YYYY-MM-DD, a day of the calendar");
    // The date has passed the calendar check by now; 2023-02-29 fits the ranges for month and day
    // but is refused there.
    run = [date = Date{y, m, d}](ScenarioRunner& r) {
        // The clock keeps its own copy of the date and gives that same day at each reading,
        // however much game time passes, until another clock is set.
        r.app().os().setClock([date] { return date; });
        return true;
    };
    return true;
}

}  // namespace

void addWorldCommands(std::vector<CommandEntry>& t) {
    t.push_back({"scene", "scene NAME [empty]", "load a scene of the build list, or an empty scene of that name", scene});
    t.push_back({"seed", "seed N", "seed the engine's random numbers", seed});
    t.push_back({"fps", "fps N", "frames per second of the following steps (default 60; 1 to 1000)", fps});
    t.push_back({"step", "step N", "run N frames (up to 10000000)", step});
    t.push_back({"wait", "wait S", "run frames until S seconds of game time have passed (up to 3600)", wait});
    t.push_back({"pause", "pause on|off", "the app is paused or resumed (the store is saved on pause)", pause});
    t.push_back({"restart", "restart",
                 "quit the app (store saved, every object gone) and start a new app run on the same store: "
                 "shared records start afresh, stored ones from the store; so do the records of ad calls, "
                 "banners and full-screen ads, opened addresses and quitting (ad scripts stay)",
                 restart});
    t.push_back({"today", "today YYYY-MM-DD", "the date the OS reports from now on", today});
}

}  // namespace lompat
