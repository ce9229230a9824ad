// Windowed frames at 1280 x 720: level1 with the runner walking, and the stall with 16
// buying customers and 20 passers-by, drawn by whatever OpenGL the display offers (Mesa's
// software renderer under xvfb-run). Reports the whole frame (the game's steps, drawing,
// showing), the drawing alone, and draw calls per frame. Needs a display: without one the
// benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <epoxy/gl.h>

#include "app_content.h"
#include "app/app.h"
#include "engine/media/media.h"
#include "engine/window/front_end.h"
#include "game/platformer/player_control_fps.h"

namespace {

using Clock = std::chrono::steady_clock;

bool openWindow(lompat::FrontEnd& front, benchmark::State& state) {
    lompat::FrontEndOptions o;
    o.window = lompat::WindowOptions{1280, 720, false, false, "lompat render benchmark"};
    o.sound = false;
    std::string error;
    if (front.open(o, error)) return true;
    state.SkipWithError(("no display: " + error).c_str());
    return false;
}

// Runs the timed frames: the game's frame, then drawing and showing it, finished on the GPU.
void timeFrames(benchmark::State& state, lompat::App& app, lompat::FrontEnd& front, long long restartEvery) {
    double gameSeconds = 0, drawSeconds = 0;
    long long frames = 0, drawCalls = 0;
    auto* runner = app.world().findWithTag("PLAYER") ? app.world().findWithTag("PLAYER")->get<lompat::PlayerControlFps>() : nullptr;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        app.frame(1.0 / 60);
        const auto t1 = Clock::now();
        front.pump(nullptr);
        front.present(app.world());
        glFinish();
        const auto t2 = Clock::now();
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        drawCalls += front.stats().drawCalls;
        if (runner && restartEvery && ++frames % restartEvery == 0) runner->PLAYERrestartgame();
        if (!restartEvery) ++frames;
    }
    const double n = static_cast<double>(std::max<long long>(frames, 1));
    state.counters["game_ms"] = gameSeconds / n * 1e3;
    state.counters["draw_ms"] = drawSeconds / n * 1e3;
    state.counters["fps"] = n / (gameSeconds + drawSeconds);
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    state.counters["instances"] = front.stats().instances;
    state.counters["vertices"] = static_cast<double>(front.stats().vertices);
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
    // Argument 0: the sun's soft shadows switched off, to show what they cost.
    if (state.range(0) == 0) world.find("Sun")->get<lompat::Light>()->setShadows(lompat::Shadows::None);
    timeFrames(state, app, front, 0);
    state.counters["people"] = world.countWithTag("pembeli") + world.countWithTag("pejalan");
}
BENCHMARK(BM_RenderStall)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
