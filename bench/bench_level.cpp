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
    // the course; a second of warm-up fills every pool and cache.
    lompat::World& world = app.world();
    auto* runner = world.findWithTag("PLAYER")->get<lompat::PlayerControlFps>();
    world.input().queueKey(lompat::Key::W, true);
    for (int i = 0; i < 60; ++i) app.frame(1.0 / 60);
    const long long before = bench::allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        app.frame(1.0 / 60);
        if (++frames % 240 == 0) runner->PLAYERrestartgame();
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
