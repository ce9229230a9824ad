// Frame cost of the engine: callback lists and the routine scheduler.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_hook.h"
#include "engine/core/world.h"

namespace {
using namespace lompat;

class Stepper : public Component {
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

// Has no callbacks at all: it must cost nothing per frame.
class Idle : public Component {
public:
    int data = 0;
};

// 10,000 components with a frame step among `idle` components without one.
void BM_FrameWithSteppers(benchmark::State& state) {
    const int steppers = 10000;
    const int idle = static_cast<int>(state.range(0));
    World world;
    int perObject = 1 + idle / steppers;
    for (int i = 0; i < steppers; ++i) {
        Object& o = world.createObject("O");
        o.add<Stepper>();
        for (int k = 1; k < perObject; ++k) o.add<Idle>();
    }
    world.frame(1.0 / 60);  // starts everything
    long long before = bench::allocations.load();
    for (auto _ : state) world.frame(1.0 / 60);
    state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["ns_per_called"] = benchmark::Counter(static_cast<double>(steppers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithSteppers)->Arg(0)->Arg(90000)->Unit(benchmark::kMicrosecond);

// The yardstick: a plain loop of virtual calls over the same 10,000 components.
void BM_PlainVirtualLoop(benchmark::State& state) {
    World world;
    std::vector<Component*> all;
    for (int i = 0; i < 10000; ++i) {
        Object& o = world.createObject("O");
        all.push_back(&o.add<Stepper>());
        for (int k = 1; k < 10; ++k) o.add<Idle>();
    }
    for (auto _ : state) {
        for (Component* c : all) c->onFrame();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_called"] = benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

class Waiter : public Component {
public:
    double period = 1.0;
    int ticks = 0;
    Routine tick(double seconds) {
        co_await wait(seconds);
        ++ticks;
        // The usual pattern of the game: stop and start again by name.
        stopRoutine("tick");
        startRoutine("tick", tick(period));
    }
};

// `range(0)` waiting routines, 1,000 of which wake in each frame of 10 ms.
void BM_RoutinesThousandWake(benchmark::State& state) {
    World world;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < state.range(0) / 10; ++i) {
        Object& o = world.createObject("W");
        for (int k = 0; k < 10; ++k) waiters.push_back(&o.add<Waiter>());
    }
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        // Spread the wake-ups evenly over 100 frames.
        double frames = static_cast<double>(waiters.size()) / 1000.0;
        double offset = static_cast<double>(i % static_cast<std::size_t>(frames)) * 0.01 + 0.005;
        waiters[i]->period = frames * 0.01;
        waiters[i]->startRoutine("tick", waiters[i]->tick(offset));
    }
    for (int i = 0; i < 300; ++i) world.frame(0.01);  // warm the pools
    long long ticksBefore = 0;
    for (auto* w : waiters) ticksBefore += w->ticks;
    long long before = bench::allocations.load();
    for (auto _ : state) world.frame(0.01);
    long long allocs = bench::allocations.load() - before;
    long long ticks = 0;
    for (auto* w : waiters) ticks += w->ticks;
    state.counters["woken_per_frame"] = static_cast<double>(ticks - ticksBefore) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["waiting"] = static_cast<double>(world.scheduler().running());
    if (allocs != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_RoutinesThousandWake)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
