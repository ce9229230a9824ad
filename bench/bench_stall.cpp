// A frame of the stall with 16 buying customers and 20 passers-by on the street: every
// component of the scene, the routines and the physics bridge, at 60 frames a second.
// The scene's own spawners are switched off so the crowd stays the same size; the people
// are placed along the street and the buyers' lane, and the run stops before the first
// passer-by reaches the exit.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_hook.h"
#include "app_content.h"
#include "app/app.h"
#include "engine/scene_io/scene_file.h"
#include "game/stall/player_inventory.h"

namespace {

void BM_StallFrame(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    if (!bench::stallWithCrowd(app, state, [&] { app.frame(1.0 / 60); })) return;
    lompat::World& world = app.world();
    long long frames = 0;
    bench::timeSteadyFrames(state, frames, [&] {
        app.frame(1.0 / 60);
        ++frames;
    });
    state.counters["people"] = world.countWithTag("pembeli") + world.countWithTag("pejalan");
    if (state.counters["people"] < 36) state.SkipWithError("someone left the street before the end of the run");
}
// 15 s of game time: every passer-by is still walking at the end.
BENCHMARK(BM_StallFrame)->Unit(benchmark::kMicrosecond)->Iterations(900)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
