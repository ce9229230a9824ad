// Large blocks (2 MiB aligned and advised for huge pages, with the heap block's own
// address kept just before the block) and the block pool over them.
#include "engine/core/large_blocks.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lompat {
namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHeader = 16;  // keeps the block 16-byte aligned
constexpr std::size_t kLine = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPool = false;
#else
constexpr bool kPool = true;
#endif

std::uintptr_t alignUp(std::uintptr_t v, std::size_t to) { return (v + to - 1) / to * to; }
constexpr std::size_t classSize(std::size_t c) { return std::size_t{64} << c; }
int classOf(std::size_t size, std::size_t classes) {
    for (std::size_t c = 0; c < classes; ++c)
        if (size <= classSize(c)) return static_cast<int>(c);
    return -1;
}
// A first slab of at least 16 KiB, and at least 8 blocks.
std::size_t firstSlab(std::size_t c) { return std::max<std::size_t>(8, 16384 / classSize(c)); }
}  // namespace

void* allocateLarge(std::size_t bytes) {
    const bool huge = bytes >= kHugePage;
    const std::size_t slack = huge ? kHugePage + kHeader : kHeader;
    char* raw = static_cast<char*>(::operator new(bytes + slack));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + kHeader;
    char* block = raw + ((huge ? alignUp(start, kHugePage) : start) - reinterpret_cast<std::uintptr_t>(raw));
    reinterpret_cast<char**>(block)[-1] = raw;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Advice only: where huge pages are off or short, the block stays on small pages.
    if (huge) madvise(block, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
    return block;
}

void releaseLarge(void* p) noexcept {
    if (p) ::operator delete(reinterpret_cast<char**>(p)[-1]);
}

// Adds at least `blocks` blocks to class c, and at least as many as it has. Slabs are kept
// for the whole process.
void BlockPool::grow(std::size_t c, std::size_t blocks) {
    SizeClass& k = classes_[c];
    const std::size_t size = classSize(c);
    blocks = std::max(blocks, k.total);
    auto* raw = static_cast<char*>(allocateLarge(size * blocks + kLine));
    char* first = raw + (kLine - reinterpret_cast<std::uintptr_t>(raw) % kLine) % kLine;
    k.total += blocks;
    for (std::size_t i = blocks; i-- > 0;) {
        auto* n = reinterpret_cast<FreeNode*>(first + i * size);
        n->next = k.free;
        k.free = n;
    }
    k.freeCount += blocks;
}

void* BlockPool::allocate(std::size_t bytes) {
    const int c = kPool ? classOf(bytes, kClasses) : -1;
    if (c < 0) return ::operator new(bytes);
    SizeClass& k = classes_[static_cast<std::size_t>(c)];
    if (!k.free) grow(static_cast<std::size_t>(c), firstSlab(static_cast<std::size_t>(c)));
    FreeNode* n = k.free;
    k.free = n->next;
    --k.freeCount;
    return n;
}

void BlockPool::release(void* p, std::size_t bytes) noexcept {
    const int c = kPool ? classOf(bytes, kClasses) : -1;
    if (c < 0) {
        ::operator delete(p);
        return;
    }
    SizeClass& k = classes_[static_cast<std::size_t>(c)];
    auto* n = static_cast<FreeNode*>(p);
    n->next = k.free;
    k.free = n;
    ++k.freeCount;
}

void BlockPool::reserve(std::size_t bytes, std::size_t count) {
    const int c = kPool ? classOf(bytes, kClasses) : -1;
    if (c < 0) return;
    SizeClass& k = classes_[static_cast<std::size_t>(c)];
    if (k.freeCount < count) grow(static_cast<std::size_t>(c), count - k.freeCount);
}

}  // namespace lompat
