// Routine scheduler and the coroutine-frame pool.
#include "engine/core/routine.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "engine/core/assert.h"
#include "engine/core/component.h"
#include "engine/core/free_index.h"
#include "engine/core/log.h"

namespace lompat {
namespace {

// Coroutine frames; routines live on the main thread only.
BlockPool framePool;

bool before(const auto& a, const auto& b) {
    // True when b wakes first: the std heap functions keep the "largest" on top.
    return a.time != b.time ? a.time > b.time : a.order > b.order;
}

constexpr double kTimeEpsilon = 1e-9;
// How far ahead of the routine it resumes the scheduler fetches the next ones.
constexpr std::size_t kAhead = 32;
constexpr std::size_t kLine = 64;

// Names are string literals: the same literal is usually the same pointer.
bool sameName(std::string_view a, std::string_view b) { return (a.data() == b.data() && a.size() == b.size()) || a == b; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    lastFrameBytes = static_cast<std::uint32_t>(size);
    return framePool.allocate(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept { framePool.release(p, size); }

void Routine::reserveFrames(std::size_t frameBytes, std::size_t count) { framePool.reserve(frameBytes, count); }

void Routine::promise_type::unhandled_exception() noexcept {
    const char* what = "unknown error";
    std::string text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = e.what();
        what = text.c_str();
    } catch (...) {
    }
    if (scheduler) scheduler->failed(slot, what);
}

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.scheduler) p.scheduler->finished(p.slot);
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.scheduler->waitSeconds(p.slot, seconds);
}

Scheduler::Scheduler() : wheel_(kBuckets, kNone), wheelTail_(kBuckets, kNone) { due_.reserve(1024); }

Scheduler::~Scheduler() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].inUse && !slots_[i].running) cancel(i);
}

std::uint32_t Scheduler::allocate(Component& owner, std::string_view name) {
    std::uint32_t index = takeFree(slots_, freeSlots_);
    Slot& s = slots_[index];
    LOMPAT_ASSERT(!s.inUse, "a routine slot on the free list is still in use (released twice?)");
    s.owner = &owner;
    s.name = name;
    s.stopped = false;
    s.running = false;
    s.inUse = true;
    s.prev = kNone;
    s.next = owner.firstRoutine_;
    if (s.next != kNone) slots_[s.next].prev = index;
    owner.firstRoutine_ = index;
    ++live_;
    return index;
}

void Scheduler::release(std::uint32_t index) {
    LOMPAT_ASSERT(index < slots_.size(), "a routine slot index out of range");
    Slot& s = slots_[index];
    LOMPAT_ASSERT(s.inUse, "a routine slot released that is not in use (released twice?)");
    if (s.prev != kNone) slots_[s.prev].next = s.next;
    else s.owner->firstRoutine_ = s.next;
    if (s.next != kNone) slots_[s.next].prev = s.prev;
    s.handle = {};
    s.owner = nullptr;
    s.inUse = false;
    ++s.generation;  // stale heap entries now miss
    freeSlots_.push_back(index);
    --live_;
}

bool Scheduler::start(Component& owner, std::string_view name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return false;
    std::uint32_t index = allocate(owner, name);
    slots_[index].handle = h;
    h.promise().scheduler = this;
    h.promise().slot = index;
    std::uint32_t generation = slots_[index].generation;
    resume(index);
    return current(index, generation);
}

void Scheduler::resume(std::uint32_t index) {
    LOMPAT_ASSERT(index < slots_.size() && slots_[index].inUse && slots_[index].handle, "a routine resumed from a slot not in use");
    slots_[index].running = true;
    std::uint32_t generation = slots_[index].generation;
    Routine::Handle h = slots_[index].handle;  // slots_ may grow while it runs
    h.resume();
    // The routine may have ended (slot released, maybe reused) while it ran.
    if (slots_[index].generation == generation) slots_[index].running = false;
}

void Scheduler::cancel(std::uint32_t index) {
    Routine::Handle h = slots_[index].handle;
    release(index);
    if (h) h.destroy();
}

void Scheduler::stop(Component& owner, std::string_view name) {
    for (std::uint32_t i = owner.firstRoutine_; i != kNone;) {
        std::uint32_t next = slots_[i].next;
        if (sameName(slots_[i].name, name)) {
            if (slots_[i].running) slots_[i].stopped = true;
            else cancel(i);
        }
        i = next;
    }
}

void Scheduler::stopAll(Component& owner) {
    for (std::uint32_t i = owner.firstRoutine_; i != kNone;) {
        std::uint32_t next = slots_[i].next;
        if (slots_[i].running) slots_[i].stopped = true;
        else cancel(i);
        i = next;
    }
}

void Scheduler::reserve(Routine sample, std::size_t count) {
    Routine::Handle h = sample.release();
    if (!h) return;
    const std::size_t bytes = h.promise().frameBytes;
    h.destroy();
    Routine::reserveFrames(bytes, count);
    // Entries beyond the released ones must fit without the vector growing.
    auto room = [](auto& items, std::size_t released, std::size_t needed) {
        if (released + (items.capacity() - items.size()) < needed) items.reserve(items.size() + needed - released);
    };
    room(slots_, freeSlots_.size(), count);
    freeSlots_.reserve(slots_.capacity());
    // At worst each wait opens a chunk of its own bucket.
    room(chunks_, freeChunks_.size(), std::min<std::size_t>(count, kBuckets) + count / kChunkWaits + 1);
    freeChunks_.reserve(chunks_.capacity());
    for (auto* waits : {&due_, &nextFrame_})
        if (waits->capacity() < count) waits->reserve(count);
}

int Scheduler::count(const Component& owner, std::string_view name) const {
    int n = 0;
    for (std::uint32_t i = owner.firstRoutine_; i != kNone; i = slots_[i].next)
        if (sameName(slots_[i].name, name) && !slots_[i].stopped) ++n;
    return n;
}

namespace {
std::uint64_t bucketOf(double time, double perSecond) { return time <= 0 ? 0 : static_cast<std::uint64_t>(time * perSecond); }
}  // namespace

void Scheduler::push(const Wake& w) {
    std::uint64_t b = std::max(bucketOf(w.time, kBucketsPerSecond), cursor_);
    if (b < cursor_ + kBuckets) {
        // Appended at the tail, so a bucket keeps its waits in the order they began.
        std::uint32_t& head = wheel_[b % kBuckets];
        std::uint32_t& tail = wheelTail_[b % kBuckets];
        if (tail == kNone || chunks_[tail].count == kChunkWaits) {
            std::uint32_t c = takeFree(chunks_, freeChunks_);
            chunks_[c].next = kNone;
            chunks_[c].count = 0;
            if (tail == kNone) head = c;
            else chunks_[tail].next = c;
            tail = c;
        }
        Chunk& chunk = chunks_[tail];
        chunk.waits[chunk.count++] = w;
    } else {
        far_.push_back(w);
        std::push_heap(far_.begin(), far_.end(), [](const Wake& a, const Wake& c) { return before(a, c); });
    }
}

void Scheduler::waitSeconds(std::uint32_t index, double seconds) {
    LOMPAT_ASSERT(index < slots_.size() && slots_[index].inUse, "a wait from a routine slot not in use");
    Slot& s = slots_[index];
    if (s.stopped) {
        s.running = false;
        cancel(index);
        return;
    }
    Wake w{now_ + std::max(0.0, seconds), order_++, frame_, index, s.generation, s.handle.address(), s.owner};
    if (seconds <= kTimeEpsilon) nextFrame_.push_back(w);
    else push(w);
}

void Scheduler::waitPolled(std::uint32_t index, const void* target, bool (*test)(const void*)) {
    LOMPAT_ASSERT(index < slots_.size() && slots_[index].inUse, "a wait from a routine slot not in use");
    Slot& s = slots_[index];
    if (s.stopped) {
        s.running = false;
        cancel(index);
        return;
    }
    polled_.push_back(Polled{index, s.generation, target, test});
}

void Scheduler::finished(std::uint32_t index) { cancel(index); }

void Scheduler::failed(std::uint32_t index, const char* what) {
    LOMPAT_ASSERT(index < slots_.size() && slots_[index].inUse, "an error reported from a routine slot not in use");
    const Slot& s = slots_[index];
    std::string line = "routine ";
    line += s.name;
    line += " of ";
    line += s.owner ? s.owner->typeName() : std::string_view("?");
    line += " ended by an error: ";
    line += what;
    Log::line(line);
}

void Scheduler::collectDue(double now) {
    auto cmp = [](const Wake& a, const Wake& b) { return before(a, b); };
    double until = now + kTimeEpsilon;
    std::uint64_t last = bucketOf(until, kBucketsPerSecond);
    // After a long jump every bucket is due once; then the wheel starts again at `last`.
    std::uint64_t visits = std::min<std::uint64_t>(last - std::min(last, cursor_) + 1, kBuckets);
    for (std::uint64_t k = 0; k < visits; ++k) sweepBucket(static_cast<std::uint32_t>((cursor_ + k) % kBuckets), until);
    cursor_ = std::max(cursor_, last);
    // Waits beyond the wheel move onto it as it turns, or are due themselves.
    while (!far_.empty() && bucketOf(far_.front().time, kBucketsPerSecond) < cursor_ + kBuckets) {
        std::pop_heap(far_.begin(), far_.end(), cmp);
        Wake w = far_.back();
        far_.pop_back();
        if (w.time <= until) due_.push_back(w);
        else push(w);
    }
}

void Scheduler::sweepBucket(std::uint32_t bucket, double until) {
    std::uint32_t head = wheel_[bucket];
    if (head == kNone) return;
    // Keep the waits that are still to come, packed from the front of the same chain.
    std::uint32_t write = head, written = 0;
    for (std::uint32_t read = head; read != kNone; read = chunks_[read].next) {
        for (std::uint32_t k = 0, n = chunks_[read].count; k < n; ++k) {
            Wake w = chunks_[read].waits[k];
            // Stale waits (stopped routines) are dropped at resume time, where the slot
            // is read anyway; sweeping touches only the chunks.
            if (w.time <= until) {
                due_.push_back(w);
                continue;
            }
            if (written == kChunkWaits) {
                chunks_[write].count = kChunkWaits;
                write = chunks_[write].next;
                written = 0;
            }
            chunks_[write].waits[written++] = w;
        }
    }
    std::uint32_t rest = chunks_[write].next;
    chunks_[write].next = kNone;
    chunks_[write].count = written;
    wheelTail_[bucket] = write;
    for (; rest != kNone; rest = chunks_[rest].next) freeChunks_.push_back(rest);
    if (written == 0) {  // only possible when nothing was kept
        freeChunks_.push_back(head);
        wheel_[bucket] = kNone;
        wheelTail_[bucket] = kNone;
    }
}

void Scheduler::resumeDue(double now, std::uint64_t frame) {
    setClock(now, frame);
    due_.clear();
    std::size_t kept = 0;
    for (const Wake& w : nextFrame_) {
        if (w.frame < frame) due_.push_back(w);
        else nextFrame_[kept++] = w;  // set this very frame
    }
    nextFrame_.resize(kept);
    collectDue(now);
    // Earliest wait first; equal times in the order they were set. Buckets keep that order
    // already in the usual case, where the check is all it costs.
    auto earlier = [](const Wake& a, const Wake& b) { return before(b, a); };
    if (!std::is_sorted(due_.begin(), due_.end(), earlier)) std::sort(due_.begin(), due_.end(), earlier);

    polledDue_.clear();
    for (std::size_t i = 0; i < polled_.size();) {
        const Polled& p = polled_[i];
        bool stale = !current(p.slot, p.generation);
        if (stale || p.test(p.target)) {
            if (!stale) polledDue_.push_back(p);
            polled_[i] = polled_.back();
            polled_.pop_back();
        } else {
            ++i;
        }
    }

    for (std::size_t i = 0; i < due_.size(); ++i) {
        // The routines that wake are cold in memory: fetch a few ahead, each object's
        // first two cache lines (frames start on a line; slots and owners may straddle).
        if (i + kAhead < due_.size()) {
            const Wake& ahead = due_[i + kAhead];
            const char* slot = reinterpret_cast<const char*>(&slots_[ahead.slot]);
            __builtin_prefetch(slot);
            __builtin_prefetch(slot + sizeof(Slot) - 1);
            for (const void* p : {static_cast<const void*>(ahead.routineFrame), static_cast<const void*>(ahead.owner)}) {
                __builtin_prefetch(p);
                __builtin_prefetch(static_cast<const char*>(p) + kLine);
            }
        }
        if (current(due_[i].slot, due_[i].generation)) resume(due_[i].slot);
    }
    for (const Polled& p : polledDue_)
        if (current(p.slot, p.generation)) resume(p.slot);
}

}  // namespace lompat
