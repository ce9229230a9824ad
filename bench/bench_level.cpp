// A frame of level1 with the runner walking: every component of the level, its routines
// and the physics bridge, at 60 frames a second, and the heap allocations per frame. And
// one with a walker of the level awake and chasing the runner round its yard.
#include <benchmark/benchmark.h>

#include <cmath>

#include "alloc_hook.h"
#include "app_content.h"
#include "app/app.h"
#include "engine/input/input.h"
#include "game/hazards/enemy.h"
#include "game/platformer/player_control_fps.h"
#include "game/state/player_save.h"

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
    bench::timeSteadyFrames(state, frames, step);
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

// The first yard's walker chases the runner, which circles the yard's middle (1 unit
// across, 2.5 along, once every 4 s): the walker turns, runs, hops, arrives and runs on,
// with its animator's attacks started every frame. Its deadly touch is off and the level
// restarts every 4 s with a full countdown, so the runner lives on and the frame stays the
// same.
void BM_Level1ChaseFrame(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.start("level1");
    lompat::World& world = app.world();
    lompat::Object* runner = world.findWithTag("PLAYER");
    auto* control = runner ? runner->get<lompat::PlayerControlFps>() : nullptr;
    lompat::Object* walkerObject = world.find("Walker1");
    if (!control || !walkerObject) return state.SkipWithError("level1 has no runner or walker");
    world.find("Walker1/Touch")->setActive(false);
    walkerObject->get<lompat::Enemy>()->bisajalan = true;
    const lompat::Vec3 middle = world.find("Yard1")->transform().position() + lompat::Vec3{0, 1.4f, 0};
    long long frames = 0;
    auto step = [&] {
        const float turn = 6.2831853f * static_cast<float>(frames % 240) / 240.f;
        runner->transform().setPosition(middle + lompat::Vec3{std::cos(turn), 0, 2.5f * std::sin(turn)});
        app.frame(1.0 / 60);
        if (++frames % 240 == 0) {
            control->PLAYERrestartgame();
            world.record<lompat::PlayerSaveRecord>().timerGAMEOVER = 60;
        }
    };
    while (frames < 600) step();
    bench::timeSteadyFrames(state, frames, step);
    // Still on its yard (the ground's top is at 0.5): the chase stayed the same all along.
    state.counters["walker_y"] = walkerObject->transform().position().y;
}
BENCHMARK(BM_Level1ChaseFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the course's own objects at work: the runner walks the first
// ground (sent back every two seconds, before the gap), a finger on the look pad sweeps
// left and right so the camera rig and the look target turn every frame, the rig and the
// sky trail the runner, a reward card stands open, the eight skill counters read their
// stocks, the checkpoint markers check their distance and the score coins lie in the
// meadow.
void BM_Level1FrameCourseObjects(benchmark::State& state) {
    lompat::App app{lompat::AppOptions{}};
    if (!bench::loadContent(app, state)) return;
    app.start("level1");
    lompat::World& world = app.world();
    lompat::Object* player = world.findWithTag("PLAYER");
    auto* runner = player->get<lompat::PlayerControlFps>();
    world.spawn(*runner->CANVAS_CHECKPOINT_REWARD, player->transform().position(), lompat::quatIdentity());
    world.input().queueKey(lompat::Key::W, true);
    world.input().queuePointer(0, lompat::PointerPhase::Down, {900, 400});
    long long frames = 0;
    auto step = [&] {
        const float sweep = static_cast<float>(frames % 60 < 30 ? frames % 30 : 30 - frames % 30);
        world.input().queuePointer(0, lompat::PointerPhase::Move, {900 + 4 * sweep, 400});
        app.frame(1.0 / 60);
        if (++frames % 120 == 0) {
            runner->PLAYERrestartgame();
            // As a player taking the time pickups: the countdown never runs out.
            world.record<lompat::PlayerSaveRecord>().timerGAMEOVER = 59;
        }
    };
    while (frames < 600) step();
    bench::timeSteadyFrames(state, frames, step);
    if (player->transform().position().y < 0) state.SkipWithError("the runner fell off the course");
}
BENCHMARK(BM_Level1FrameCourseObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
