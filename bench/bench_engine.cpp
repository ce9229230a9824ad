// Frame cost of the engine: callback lists and the routine scheduler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "alloc_hook.h"
#include "side_by_side.h"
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

// 10,000 components with a frame step among `idle` components without one, and, side by
// side on the same components, a plain loop of virtual calls: the yardstick for the cost
// of each called component.
void BM_FrameAgainstPlainLoop(benchmark::State& state) {
    const int steppers = 10000;
    const int idle = static_cast<int>(state.range(0));
    World world;
    std::vector<Component*> called;
    int perObject = 1 + idle / steppers;
    for (int i = 0; i < steppers; ++i) {
        Object& o = world.createObject("O");
        called.push_back(&o.add<Stepper>());
        for (int k = 1; k < perObject; ++k) o.add<Idle>();
    }
    world.frame(1.0 / 60);  // starts everything
    using Clock = std::chrono::steady_clock;
    double frameSeconds = 0, loopSeconds = 0;
    long long before = bench::allocations.load();
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.frame(1.0 / 60);
        auto t1 = Clock::now();
        for (Component* c : called) c->onFrame();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        frameSeconds += std::chrono::duration<double>(t1 - t0).count();
        loopSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load() - before) / n;
    state.counters["frame_ns_per_called"] = frameSeconds / n / steppers * 1e9;
    state.counters["loop_ns_per_called"] = loopSeconds / n / steppers * 1e9;
    state.counters["ratio"] = frameSeconds / loopSeconds;
}
BENCHMARK(BM_FrameAgainstPlainLoop)->Arg(0)->Arg(90000)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// A routine that loops instead of restarting: the scheduler's own cost.
class Looper : public Waiter {
public:
    Routine loop(double first) {
        co_await wait(first);
        for (;;) {
            ++ticks;
            co_await wait(period);
        }
    }
};

// `range(0)` waiting routines, 1,000 of which wake in each frame of 10 ms; `range(1)`
// picks the routine: 0 restarts itself by name, 1 loops.
void BM_RoutinesThousandWake(benchmark::State& state) {
    World world;
    const bool loops = state.range(1) == 1;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < state.range(0) / 10; ++i) {
        Object& o = world.createObject("W");
        for (int k = 0; k < 10; ++k) waiters.push_back(loops ? &o.add<Looper>() : &o.add<Waiter>());
    }
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        // Spread the wake-ups evenly over 100 frames.
        double frames = static_cast<double>(waiters.size()) / 1000.0;
        double offset = static_cast<double>(i % static_cast<std::size_t>(frames)) * 0.01 + 0.005;
        waiters[i]->period = frames * 0.01;
        if (loops) waiters[i]->startRoutine("loop", static_cast<Looper*>(waiters[i])->loop(offset));
        else waiters[i]->startRoutine("tick", waiters[i]->tick(offset));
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
BENCHMARK(BM_RoutinesThousandWake)->Args({10000, 0})->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMicrosecond);

// One world of restarting routines: `waiting` of them, 1,000 waking in each frame of 10 ms.
struct WaitingWorld {
    World world;
    std::vector<Waiter*> waiters;
    explicit WaitingWorld(int waiting) {
        for (int i = 0; i < waiting / 10; ++i) {
            Object& o = world.createObject("W");
            for (int k = 0; k < 10; ++k) waiters.push_back(&o.add<Waiter>());
        }
        const double frames = static_cast<double>(waiters.size()) / 1000.0;
        for (std::size_t i = 0; i < waiters.size(); ++i) {
            waiters[i]->period = frames * 0.01;
            waiters[i]->startRoutine("tick", waiters[i]->tick(static_cast<double>(i % static_cast<std::size_t>(frames)) * 0.01 + 0.005));
        }
        for (int i = 0; i < 300; ++i) world.frame(0.01);
    }
};

// The same 1,000 wake-ups a frame with 10,000 and with 100,000 routines waiting, side by
// side in one run: the cost of a frame must not grow with the routines that only wait.
// Each world runs a block of 100 frames (every routine of both wakes once) in turn.
// Goal: `ratio` (100,000 over 10,000) at most 1.2.
void BM_RoutinesWaitingSideBySide(benchmark::State& state) {
    WaitingWorld small(10000), large(100000);
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 100;
    bench::SideBySide times;
    long long before = bench::allocations.load();
    auto block = [](WaitingWorld& w) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) w.world.frame(0.01);
        return std::chrono::duration<double>(Clock::now() - t0).count() / kBlock;
    };
    for (auto _ : state) {
        double a = block(small), b = block(large);
        times.add(b, a);
        state.SetIterationTime(b);
    }
    double n = static_cast<double>(state.iterations());
    long long allocs = bench::allocations.load() - before;
    times.report(state, "waiting_100k", "waiting_10k");
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n / (2 * kBlock);
    if (allocs != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_RoutinesWaitingSideBySide)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
