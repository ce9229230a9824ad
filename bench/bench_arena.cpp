// A frame of the arena with 30 (or 60, 120) walkers, 20 targets and 10 missiles in flight:
// every component of the scene, the routines and the physics bridge, at 60 frames a
// second, and the heap allocations per frame. Every second and a half the
// player is put in the corner farthest from the crowd, so chasing walkers keep chasing
// and never come near enough to see it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "app_content.h"
#include "app/app.h"
#include "engine/core/log.h"
#include "engine/scene_io/scene_file.h"
#include "game/hazards/enemy.h"
#include "game/input/player_control.h"

namespace {

constexpr int kTargets = 20, kMissiles = 10;
// Rows of 13 walkers, 2.5 apart, all on the far side from the player's start; the first
// three rows hold the thirty of the usual crowd, the next ones sit between them, staggered.
constexpr float kRowZ[] = {10, 13, 16, 11.5f, 14.5f, 17.5f, 8.5f, 7, 5.5f, 4};
constexpr float kRowX[] = {0, 0, 0, 1.25f, 1.25f, 1.25f, 1.25f, 0, 1.25f, 0};

// A copy of one of the arena's templates; false (the benchmark skipped) when it is missing.
bool spawn(lompat::App& app, benchmark::State& state, const char* name, lompat::Vec3 at,
           lompat::Quat turn = lompat::quatIdentity()) {
    const std::string scene = "arena";
    if (const lompat::Template* t = app.scenes().findTemplate(name, &scene)) {
        app.world().spawn(*t, at, turn);
        return true;
    }
    state.SkipWithError((std::string("no template ") + name).c_str());
    return false;
}

// The scene's walkers and targets topped up from the arena's templates; with `chasing`
// every walker gives chase at once.
bool arenaWithCrowd(lompat::App& app, benchmark::State& state, bool chasing, int walkers) {
    app.start("arena");
    lompat::World& world = app.world();
    for (int i = 0; i < 60; ++i) app.frame(1.0 / 60);
    for (int i = world.countWithTag("ENEMY"); i < walkers; ++i)
        if (!spawn(app, state, "ArenaWalker", {-15.f + 2.5f * static_cast<float>(i % 13) + kRowX[i / 13], 1.4f, kRowZ[i / 13]})) return false;
    for (int i = world.countWithTag("target"); i < kTargets; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kTargets;
        if (!spawn(app, state, "ArenaTarget", {13.f * std::sin(a), 1.3f, 13.f * std::cos(a)})) return false;
    }
    world.forEachObject([chasing](lompat::Object& o) {
        if (auto* e = o.get<lompat::Enemy>()) e->bisajalan = chasing;
    });
    return true;
}

void BM_ArenaFrame(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    const int crowd = static_cast<int>(state.range(1));
    if (!arenaWithCrowd(app, state, state.range(0) == 1, crowd)) return;
    lompat::World& world = app.world();
    lompat::Object& player = *world.find("Player");
    std::vector<lompat::Object*> walkers;
    world.forEachObject([&](lompat::Object& o) {
        if (o.get<lompat::Enemy>()) walkers.push_back(&o);
    });
    auto nearestWalker = [&](lompat::Vec3 p) {
        float d = 1e9f;
        for (lompat::Object* w : walkers) d = std::min(d, lompat::distance(p, w->transform().position()));
        return d;
    };
    long long frames = 0;
    auto step = [&] {
        app.frame(1.0 / 60);
        if (++frames % 90 != 0) return;
        lompat::Vec3 best = player.transform().position();
        for (lompat::Vec3 corner : {lompat::Vec3{19, 1.4f, 19}, {-19, 1.4f, 19}, {19, 1.4f, -19}, {-19, 1.4f, -19}})
            if (nearestWalker(corner) > nearestWalker(best)) best = corner;
        player.transform().setPosition(best);
    };
    // 25 s of warm-up: the crowd has chased to every corner and Bullet's tables, and the
    // physics bridge's with them, have grown to what the pile takes. Then the missiles,
    // fired outwards from above the centre, and a second for them.
    while (frames < 1500) step();
    for (int i = 0; i < kMissiles; ++i)
        if (!spawn(app, state, "ArenaMissile", {0, 6, 0}, lompat::fromEuler({-10, 36.f * static_cast<float>(i), 0}))) return;
    while (frames < 1560) step();
    // The bridge's pair tables follow Bullet's own, so however dense the pile, a steady
    // frame takes nothing from the heap. Larger crowds keep finding new arrangements
    // (and Bullet grows its own tables for them) long after the warm-up: counted only.
    if (crowd <= 30) {
        bench::timeSteadyFrames(state, frames, step);
    } else {
        const long long before = bench::allocations.load(), first = frames;
        for (auto _ : state) step();
        state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames - first);
    }
    state.counters["walkers"] = world.countWithTag("ENEMY") - kMissiles;
    state.counters["targets"] = world.countWithTag("target");
    state.counters["sighted"] = static_cast<double>(lompat::Log::lines().size());
    if (!player.get<lompat::PlayerControl>()->hidup) state.SkipWithError("a walker reached the player");
    if (state.counters["walkers"] < crowd || state.counters["targets"] < kTargets) state.SkipWithError("the crowd shrank");
}
// 12 s of game time: the missiles still coast at the end (they go after 20 s). Arguments
// (chasing, walkers): {1, N}, the whole crowd chasing (the worst case: N walkers pressing
// into one pile); {0, 30}, the walkers waiting where they were put, as the arena's own do
// until they see the player. Goals: 100 µs a frame waiting, 80 µs for the pile of 30, and
// a pile's cost growing about as its walkers do (60 and 120 show how it grows).
BENCHMARK(BM_ArenaFrame)->Args({0, 30})->Args({1, 30})->Args({1, 60})->Args({1, 120})->Unit(benchmark::kMicrosecond)->Iterations(720)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
