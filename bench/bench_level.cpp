// A frame of level1 with the runner walking: every component of the level, its routines
// and the physics bridge, at 60 frames a second, and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include "alloc_hook.h"
#include "app_content.h"
#include "app/app.h"
#include "game/platformer/player_control_fps.h"

namespace {

void BM_Level1Frame(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.start("level1");
    // The runner walks, and goes back to the start every four seconds before it runs off
    // the course. A second of warm-up and two laps fill every pool and cache and store
    // every key once; each lap after them is the same steady round and allocates nothing.
    lompat::World& world = app.world();
    auto* runner = world.findWithTag("PLAYER")->get<lompat::PlayerControlFps>();
    world.input().queueKey(lompat::Key::W, true);
    for (int i = 0; i < 60; ++i) app.frame(1.0 / 60);
    long long frames = 0;
    auto step = [&] {
        app.frame(1.0 / 60);
        if (++frames % 240 == 0) runner->PLAYERrestartgame();
    };
    while (frames < 480) step();
    const long long before = bench::allocations.load();
    const long long first = frames;
    for (auto _ : state) step();
    const long long allocs = bench::allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(frames - first);
    if (allocs != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
