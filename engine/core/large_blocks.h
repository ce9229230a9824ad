// Memory for what many routines or objects reach into at random.
// - Large blocks: one of 2 MiB or more starts on a 2 MiB boundary and is offered to the
//   system as transparent huge pages, so that reaching into it costs one translation entry
//   for each 2 MiB instead of one for each 4 KiB (a table of 100,000 entries no longer
//   misses the TLB on nearly every look). Smaller ones are plain heap blocks.
// - BlockPool: size classes of 64 B to 4 KiB carved from slabs that grow with the pool (so
//   a large pool sits in a few large blocks); freed blocks go back to their class, never
//   to the heap. Main thread only: no lock. Under AddressSanitizer it steps aside (every
//   block from the heap) so that a use after free is still caught.
// Everything comes from operator new, so the heap's counters and checkers see it.
#pragma once
#include <array>
#include <cstddef>
#include <new>

namespace lompat {

void* allocateLarge(std::size_t bytes);
void releaseLarge(void* p) noexcept;

// A standard allocator over allocateLarge, for vectors that can grow large.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
    T* allocate(std::size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { releaseLarge(p); }
    template <class U>
    bool operator==(const LargeAllocator<U>&) const noexcept { return true; }
};

class BlockPool {
public:
    // Blocks start on a cache line, so one of n lines spans exactly n lines.
    void* allocate(std::size_t bytes);
    void release(void* p, std::size_t bytes) noexcept;
    // Room for `count` more blocks of `bytes` without growing.
    void reserve(std::size_t bytes, std::size_t count);

private:
    static constexpr std::size_t kClasses = 7;
    struct FreeNode {
        FreeNode* next;
    };
    struct SizeClass {
        FreeNode* free = nullptr;
        std::size_t freeCount = 0;
        std::size_t total = 0;  // blocks in its slabs
    };
    void grow(std::size_t c, std::size_t blocks);
    std::array<SizeClass, kClasses> classes_{};
};

}  // namespace lompat
