// The shared records of one app run: one instance of each record type, made on first use
// or by the registry at app start, gone with the world that holds them. A record type's
// slot is a number given to it once, so a lookup is an index, not a search.
#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace lompat {

class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The record of type R, at its app-start values when this store had none yet.
    template <class R>
    R& get() {
        const std::size_t i = slot<R>();
        if (i < slots_.size() && slots_[i]) return *static_cast<R*>(slots_[i].get());
        return fresh<R>();
    }
    // R back to its app-start values (the reference stays valid).
    template <class R>
    R& fresh() {
        const std::size_t i = slot<R>();
        if (i >= slots_.size()) slots_.resize(i + 1);
        if (slots_[i]) return *static_cast<R*>(slots_[i].get()) = R{};
        slots_[i] = Slot(new R{}, Drop{[](void* p) { delete static_cast<R*>(p); }});
        return *static_cast<R*>(slots_[i].get());
    }

private:
    struct Drop {
        void (*drop)(void*) = nullptr;
        void operator()(void* p) const { drop(p); }
    };
    using Slot = std::unique_ptr<void, Drop>;
    static std::size_t nextSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    // Numbered on first use (never during static initialisation: no record is reached then).
    template <class R>
    static std::size_t slot() {
        static const std::size_t index = nextSlot();
        return index;
    }

    std::vector<Slot> slots_;
};

}  // namespace lompat
