// Pools kept in a vector with a list of released indices: a slot is reused before the
// vector grows, so a pool that has reached its size takes nothing more from the heap.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/assert.h"

namespace lompat {

// An index of `pool` that is free: a released one, or a new element at the end.
template <class T, class A>
std::uint32_t takeFree(std::vector<T, A>& pool, std::vector<std::uint32_t>& released) {
    if (!released.empty()) {
        std::uint32_t index = released.back();
        released.pop_back();
        LOMPAT_ASSERT(index < pool.size(), "a released index beyond its pool");
        return index;
    }
    pool.emplace_back();
    return static_cast<std::uint32_t>(pool.size() - 1);
}

}  // namespace lompat
