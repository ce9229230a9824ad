// Timed routines: C++20 coroutines owned by a component and woken by the scheduler.
//
//   Routine PlayerSave::waktuberjalan() { co_await wait(1); ...; }
//   startRoutine("waktuberjalan", waktuberjalan());
//
// A routine runs at once up to its first wait. Waits count game time; the scheduler keeps
// them on a timing wheel (buckets of 1/128 s over 64 s, a heap beyond), so a frame costs
// what the routines that wake cost, not what the waiting ones do. Coroutine frames
// come from a size-class pool, so a routine that restarts itself every second allocates
// nothing once the pool is warm; reserve() warms it ahead for routines that run in
// many copies at once.
#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/large_blocks.h"

namespace lompat {

class Component;
class Scheduler;

// A routine name: a string literal, so the name outlives every routine that carries it.
struct RoutineName {
    template <std::size_t N>
    consteval RoutineName(const char (&text)[N]) : view(text, N - 1) {}
    std::string_view view;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        // The bytes of this routine's frame (its size class in the pool).
        std::uint32_t frameBytes = lastFrameBytes;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
        // Set by operator new just before the frame's promise is made (main thread only).
        static inline std::uint32_t lastFrameBytes = 0;
    };

    // Puts frames for `count` routines of `frameBytes` each in the pool ahead of need, so
    // that many starting at once take none from the heap. Frames stay in the pool.
    static void reserveFrames(std::size_t frameBytes, std::size_t count);

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await wait(s): s seconds of game time; wait(0) resumes in the next frame.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }

// co_await waitUntilDone(x): resumes in the first frame in which x.done() is true.
template <class T>
struct WaitDone {
    const T* target;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
template <class T>
WaitDone<T> waitUntilDone(const T& target) {
    return WaitDone<T>{&target};
}

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait. Returns false when it ended before waiting.
    bool start(Component& owner, std::string_view name, Routine routine);
    // Ends every instance of `name` on `owner`; a running one ends at its next wait.
    void stop(Component& owner, std::string_view name);
    void stopAll(Component& owner);
    int count(const Component& owner, std::string_view name) const;
    std::size_t running() const { return live_; }
    // Room for `count` more routines like `sample` running at once (frames, slots and
    // waits), so that starting them allocates nothing. The sample is dropped unrun.
    void reserve(Routine sample, std::size_t count);

    // Step 8 of the frame: resumes, once, each routine whose wait has ended.
    void resumeDue(double now, std::uint64_t frame);

    // Used by the awaiters.
    void waitSeconds(std::uint32_t slot, double seconds);
    void waitPolled(std::uint32_t slot, const void* target, bool (*test)(const void*));
    void finished(std::uint32_t slot);
    void failed(std::uint32_t slot, const char* what);

    // The time and frame the awaiters stamp their waits with.
    void setClock(double now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::string_view name;
        std::uint32_t generation = 0;
        std::uint32_t prev = kNone, next = kNone;  // the owner's list
        bool stopped = false;
        bool running = false;
        bool inUse = false;
    };
    struct Wake {
        double time;
        std::uint64_t order;
        std::uint64_t frame;
        std::uint32_t slot;
        std::uint32_t generation;
        // Where the routine lives, so the ones about to wake can be fetched early.
        void* routineFrame;
        Component* owner;
    };
    struct Polled {
        std::uint32_t slot;
        std::uint32_t generation;
        const void* target;
        bool (*test)(const void*);
    };

    std::uint32_t allocate(Component& owner, std::string_view name);
    void release(std::uint32_t slot);
    void cancel(std::uint32_t slot);
    void resume(std::uint32_t slot);
    void push(const Wake& w);
    void collectDue(double now);
    void sweepBucket(std::uint32_t bucket, double until);
    // The routine a wait was made for is still the one in that slot.
    bool current(std::uint32_t slot, std::uint32_t generation) const {
        return slots_[slot].inUse && slots_[slot].generation == generation;
    }

    static constexpr double kBucketsPerSecond = 128;
    static constexpr std::uint64_t kBuckets = 8192;
    static constexpr std::uint32_t kChunkWaits = 31;
    // Waits of a bucket sit in a chain of chunks from one pool: contiguous to sweep, and
    // no allocation once the pool has grown to the most routines ever waiting. A stopped
    // routine's wait stays until its bucket is swept and is skipped then.
    struct Chunk {
        std::uint32_t next = kNone;
        std::uint32_t count = 0;
        Wake waits[kChunkWaits];
    };

    // Slots and chunks are read at random by the routines that wake: large blocks.
    std::vector<Slot, LargeAllocator<Slot>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Bucket b % kBuckets: the first chunk of the waits that end in [b, b+1) / 128 s.
    std::vector<std::uint32_t> wheel_;
    std::vector<std::uint32_t> wheelTail_;  // its last chunk, where new waits go
    std::vector<Chunk, LargeAllocator<Chunk>> chunks_;
    std::vector<std::uint32_t> freeChunks_;
    std::uint64_t cursor_ = 0;              // first bucket not yet emptied
    std::vector<Wake> far_;                 // min-heap of waits beyond the wheel
    std::vector<Wake> nextFrame_;           // wait(0): the next frame, whatever the time
    std::vector<Wake> due_;
    std::vector<Polled> polled_;
    std::vector<Polled> polledDue_;
    std::uint64_t order_ = 0;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t live_ = 0;
};

template <class T>
void WaitDone<T>::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.scheduler->waitPolled(p.slot, target, [](const void* t) { return static_cast<const T*>(t)->done(); });
}

}  // namespace lompat
