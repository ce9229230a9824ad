// Windowed frames at 1280 x 720: the main menu of a fresh install, level1 with the runner
// walking, and the stall with 16 buying customers and 20 passers-by (and with 400 people),
// drawn by whatever OpenGL the display offers (Mesa's software renderer under xvfb-run).
// Reports the whole frame (the game's steps, drawing, showing), the drawing alone, the
// process's CPU time (every rasterizer thread: steadier than wall time on a busy machine),
// draw calls per frame and the pixels the UI shades. Needs a display: without one the
// benchmarks are skipped.
//
// Goals: 60 frames a second (16.7 ms) at 1280 x 720 in each case, the stall with its soft
// shadows on (BM_RenderStall/1) included; a steady frame allocates nothing (a hard rule:
// the benchmark fails when one does).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "alloc_hook.h"

#include <epoxy/gl.h>

#include "app_content.h"
#include "app/app.h"
#include "engine/core/prompt_queue.h"
#include "engine/media/media.h"
#include "engine/platform/http.h"
#include "engine/window/front_end.h"
#include "game/platformer/player_control_fps.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalFps = 60;

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double processSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
// The calling thread's: the game, and what the driver does before handing work to its
// rasterizer threads (llvmpipe shades every vertex here). A frame cannot be quicker.
double mainThreadSeconds() { return clockSeconds(CLOCK_THREAD_CPUTIME_ID); }

bool openWindow(lompat::FrontEnd& front, benchmark::State& state) {
    lompat::FrontEndOptions o;
    o.window = lompat::WindowOptions{1280, 720, false, false, "lompat render benchmark"};
    o.sound = false;
    std::string error;
    if (front.open(o, error)) return true;
    state.SkipWithError(("no display: " + error).c_str());
    return false;
}

// Runs the timed frames: the game's frame, then drawing and showing it, finished on the GPU,
// after a warm-up of the same frames (two laps when the runner is sent back to the start
// every `restartEvery` frames) that fills every pool, cache and shader variant. Fails when
// the drawing of a timed frame allocated, or its game steps did unless `gameAllocates`
// (people leaving the street are destroyed, and that allocates).
void timeFrames(benchmark::State& state, lompat::App& app, lompat::FrontEnd& front, long long restartEvery, bool gameAllocates = false) {
    double gameSeconds = 0, drawSeconds = 0;
    long long frames = 0, drawCalls = 0, uiPixels = 0, gameAllocs = 0, drawAllocs = 0;
    auto* runner = app.world().findWithTag("PLAYER") ? app.world().findWithTag("PLAYER")->get<lompat::PlayerControlFps>() : nullptr;
    auto frame = [&] {
        const long long a0 = bench::allocations.load();
        const auto t0 = Clock::now();
        app.frame(1.0 / 60);
        const auto t1 = Clock::now();
        const long long a1 = bench::allocations.load();
        front.pump(nullptr);
        front.present(app.world());
        glFinish();
        const auto t2 = Clock::now();
        gameAllocs += a1 - a0;
        drawAllocs += bench::allocations.load() - a1;
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        drawCalls += front.stats().drawCalls;
        uiPixels += front.stats().uiPixels;
        if (runner && restartEvery && ++frames % restartEvery == 0) runner->PLAYERrestartgame();
        if (!restartEvery) ++frames;
    };
    for (long long i = 0, n = restartEvery ? 2 * restartEvery : 60; i < n; ++i) frame();
    gameSeconds = drawSeconds = 0;
    drawCalls = uiPixels = gameAllocs = drawAllocs = 0;
    const long long warmFrames = frames;
    // LOMPAT_TRACE_ALLOCS=1: the call stack of each allocation in the timed frames.
    bench::traceAllocs = std::getenv("LOMPAT_TRACE_ALLOCS") != nullptr;
    const double cpuBefore = processSeconds(), mainBefore = mainThreadSeconds();
    for (auto _ : state) frame();
    bench::traceAllocs = false;
    const double n = static_cast<double>(std::max<long long>(frames - warmFrames, 1));
    const double cpuSeconds = processSeconds() - cpuBefore, mainSeconds = mainThreadSeconds() - mainBefore;
    state.counters["game_ms"] = gameSeconds / n * 1e3;
    state.counters["draw_ms"] = drawSeconds / n * 1e3;
    state.counters["fps"] = n / (gameSeconds + drawSeconds);
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    state.counters["instances"] = front.stats().instances;
    state.counters["vertices"] = static_cast<double>(front.stats().vertices);
    state.counters["cpu_ms"] = cpuSeconds / n * 1e3;
    state.counters["main_ms"] = mainSeconds / n * 1e3;
    state.counters["ui_screens"] = static_cast<double>(uiPixels) / n / (1280.0 * 720.0);
    state.counters["goal_fps"] = kGoalFps;
    state.counters["draw_allocs/frame"] = static_cast<double>(drawAllocs) / n;
    state.counters["game_allocs/frame"] = static_cast<double>(gameAllocs) / n;
    if (drawAllocs != 0) state.SkipWithError("the drawing of a steady windowed frame allocated");
    else if (gameAllocs != 0 && !gameAllocates) state.SkipWithError("the game steps of a steady windowed frame allocated");
}

void BM_RenderLevel1(benchmark::State& state) {
    lompat::FrontEnd front(LOMPAT_CONTENT_DIR);
    if (!openWindow(front, state)) return;
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.start("level1");
    app.world().input().queueKey(lompat::Key::W, true);
    for (int i = 0; i < 60; ++i) {
        app.frame(1.0 / 60);
        front.present(app.world());
    }
    timeFrames(state, app, front, 240);
}
// The main menu of a fresh install with the bundled pages: the consent question up over
// the internet notice, the picture dialog and the day's calendar, all raised.
void BM_RenderMainMenu(benchmark::State& state) {
    lompat::FrontEnd front(LOMPAT_CONTENT_DIR);
    if (!openWindow(front, state)) return;
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.http().serveBundled(app.pagesDir(), lompat::httpLimitsFrom(app.settings()).maxBody);
    app.start("mainmenu");
    for (int i = 0; i < 600; ++i) {
        app.frame(1.0 / 60);
        if (i % 20 == 0) front.present(app.world());
    }
    lompat::World& world = app.world();
    lompat::Object* dialog = world.find("AdManager/DialogCanvas/Panel_Dialog_Gambar");
    if (!dialog || !dialog->activeInHierarchy() || !world.find("DailyCalendar"))
        return state.SkipWithError("the picture dialog or the calendar is not raised");
    timeFrames(state, app, front, 0);
    state.counters["prompts"] = static_cast<double>(world.prompts().raisedCount());
}
BENCHMARK(BM_RenderMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

BENCHMARK(BM_RenderLevel1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_RenderStall(benchmark::State& state) {
    lompat::FrontEnd front(LOMPAT_CONTENT_DIR);
    if (!openWindow(front, state)) return;
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    if (!bench::stallWithCrowd(app, state, [&] {
            app.frame(1.0 / 60);
            front.present(app.world());
        }))
        return;
    lompat::World& world = app.world();
    // Argument 0: the sun's soft shadows switched off, to show what they cost; 2: with
    // shadows and 364 more passers-by in front of the stall, 400 people in all.
    if (state.range(0) == 0) world.find("Sun")->get<lompat::Light>()->setShadows(lompat::Shadows::None);
    if (state.range(0) == 2) {
        const std::string scene = "stall";
        for (int i = 0; i < 364; ++i) {
            const lompat::Template* t = app.scenes().findTemplate("Pejalan" + std::to_string(i % 5 + 1), &scene);
            if (!t) return state.SkipWithError("no passer-by template");
            world.spawn(*t, {-14.f + 0.8f * static_cast<float>(i % 36), 0.9f, -10.f + 0.8f * static_cast<float>(i / 36)}, lompat::quatIdentity());
        }
        for (int i = 0; i < 60; ++i) {
            app.frame(1.0 / 60);
            front.present(world);
        }
    }
    timeFrames(state, app, front, 0, state.range(0) == 2);
    state.counters["people"] = world.countWithTag("pembeli") + world.countWithTag("pejalan");
}
BENCHMARK(BM_RenderStall)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
