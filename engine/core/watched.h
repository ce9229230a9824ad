// Watched<T>: a public component field whose changes are counted in one process-wide
// counter, so an observer (the physics bridge) can tell that no watched field changed
// anywhere since it last looked without reading each one. Reads convert to the value;
// writes go through assignment, or through writable() for code that writes by address.
#pragma once
#include <cstdint>
#include <utility>

namespace lompat {

class WatchedWrites {
public:
    // Grows by one at every change of a watched field (and every writable() hand-out).
    static std::uint64_t count() { return count_; }

private:
    template <class T> friend class Watched;
    inline static std::uint64_t count_ = 0;
};

template <class T>
class Watched {
public:
    Watched() = default;
    Watched(const T& value) : value_(value) {}  // NOLINT: a field starts from a plain value
    Watched(const Watched& other) : value_(other.value_) {}
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            ++WatchedWrites::count_;
        }
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as the value
    const T& get() const { return value_; }
    // The value's address for a writer that goes through memory (the registry's field
    // access): counted as a change, whether or not it writes.
    T* writable() {
        ++WatchedWrites::count_;
        return &value_;
    }

private:
    T value_{};
};

}  // namespace lompat
