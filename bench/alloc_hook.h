// Counts the heap allocations of the whole process through operator new (C code, Mesa
// included, allocates through malloc and is not seen), so a benchmark can show a steady frame
// allocates nothing, and the bytes live on the heap with their peak, so one can bound the
// memory a task takes. Include in exactly one source file of a benchmark binary.
#pragma once
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <execinfo.h>
#include <new>
#include <unistd.h>

#include <benchmark/benchmark.h>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long long> allocations{0};
// While set, each allocation writes its call stack to stderr (resolve the addresses with
// addr2line): what a benchmark that fails on allocations runs to find them.
inline bool traceAllocs = false;
inline thread_local bool inTrace = false;
inline void trace() {
    if (!traceAllocs || inTrace) return;
    inTrace = true;
    void* frames[40];
    const int n = backtrace(frames, 40);
    static constexpr char kMark[] = "== allocation\n";
    if (write(2, kMark, sizeof kMark - 1) > 0) backtrace_symbols_fd(frames, n, 2);
    inTrace = false;
}
inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};
// The peak from here on starts at what is live now.
inline void resetPeak() { peakBytes.store(liveBytes.load()); }
inline void noteAllocated(void* p) {
    const auto size = static_cast<long long>(malloc_usable_size(p));
    long long live = liveBytes.fetch_add(size) + size;
    for (long long peak = peakBytes.load(); live > peak && !peakBytes.compare_exchange_weak(peak, live);) {
    }
}
inline void release(void* p) {
    if (p) liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

// Times `step` (one frame; it counts `frames`) and fails the benchmark when a timed frame
// allocated.
template <class Step>
void timeSteadyFrames(benchmark::State& state, const long long& frames, Step step) {
    const long long before = allocations.load();
    const long long first = frames;
    for (auto _ : state) step();
    const long long allocs = allocations.load() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(frames > first ? frames - first : 1);
    if (allocs != 0) state.SkipWithError("a steady frame allocated");
}
}

void* operator new(std::size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    bench::trace();
    if (void* p = std::malloc(n ? n : 1)) {
        bench::noteAllocated(p);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { bench::release(p); }
void operator delete[](void* p) noexcept { bench::release(p); }
void operator delete(void* p, std::size_t) noexcept { bench::release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::release(p); }
