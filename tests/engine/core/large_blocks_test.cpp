// Large blocks start on a huge-page boundary; the block pool hands out cache-line blocks,
// takes them back for reuse and grows with what it holds; components come from it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/large_blocks.h"
#include "engine/core/world.h"

namespace lompat {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(LargeBlocks, ABlockOfAHugePageOrMoreStartsOnAHugePageAndHoldsAllItsBytes) {
    for (std::size_t bytes : {kHugePage, 3 * kHugePage + 100}) {
        void* p = allocateLarge(bytes);
        EXPECT_EQ(address(p) % kHugePage, 0u) << bytes;
        std::memset(p, 0x5a, bytes);  // every byte is the caller's (ASan checks it)
        releaseLarge(p);
    }
    void* small = allocateLarge(1000);
    EXPECT_EQ(address(small) % 16, 0u);
    std::memset(small, 1, 1000);
    releaseLarge(small);
    // A vector on them keeps its elements as usual.
    std::vector<int, LargeAllocator<int>> v;
    for (int i = 0; i < 1 << 20; ++i) v.push_back(i);
    EXPECT_EQ(address(v.data()) % kHugePage, 0u);
    EXPECT_EQ(v[123456], 123456);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the pool steps aside so that ASan sees every block
#else
constexpr bool kPooled = true;
#endif

TEST(BlockPool, BlocksStartOnACacheLineAndAReleasedOneIsTheNextOfItsClass) {
    BlockPool pool;
    std::vector<void*> held;
    for (std::size_t bytes : {1, 64, 65, 200, 4096}) {
        void* p = pool.allocate(bytes);
        if (kPooled) {
            EXPECT_EQ(address(p) % 64, 0u) << bytes;
        }
        std::memset(p, 7, bytes);
        held.push_back(p);
    }
    void* again = pool.allocate(100);
    pool.release(again, 100);
    void* reused = pool.allocate(128);  // the same class of 128 bytes
    if (kPooled) {
        EXPECT_EQ(reused, again);
    }
    pool.release(reused, 128);
    // Larger than the largest class: the heap's own.
    void* big = pool.allocate(5000);
    std::memset(big, 1, 5000);
    pool.release(big, 5000);
    const std::size_t sizes[] = {1, 64, 65, 200, 4096};
    for (std::size_t i = 0; i < held.size(); ++i) pool.release(held[i], sizes[i]);
}

TEST(BlockPool, AReserveMakesRoomInOneSlabAndASlabIsNeverSmallerThanThePool) {
    if (!kPooled) GTEST_SKIP() << "the pool steps aside under AddressSanitizer";
    BlockPool pool;
    pool.reserve(64, 1000);
    // The thousand reserved blocks are one slab: consecutive lines, in order.
    std::vector<char*> blocks;
    for (int i = 0; i < 1000; ++i) blocks.push_back(static_cast<char*>(pool.allocate(64)));
    for (int i = 1; i < 1000; ++i) ASSERT_EQ(blocks[i] - blocks[i - 1], 64) << i;
    // The next slab holds at least as many as the pool had: another thousand in a row.
    std::vector<char*> more;
    for (int i = 0; i < 1000; ++i) more.push_back(static_cast<char*>(pool.allocate(64)));
    for (int i = 1; i < 1000; ++i) ASSERT_EQ(more[i] - more[i - 1], 64) << i;
    for (char* p : blocks) pool.release(p, 64);
    for (char* p : more) pool.release(p, 64);
}

class Small : public Component {
public:
    int value = 0;
};
class Sized : public Small {
public:
    char room[300] = {};
};

TEST(BlockPool, ComponentsComeFromThePoolAndGoBackByTheirOwnSize) {
    if (!kPooled) GTEST_SKIP() << "the pool steps aside under AddressSanitizer";
    // Deleted through the base: the pool is told the derived size, so the block is the
    // next one of its class.
    std::unique_ptr<Component> a = std::make_unique<Sized>();
    void* where = a.get();
    EXPECT_EQ(address(where) % 64, 0u);
    a.reset();
    auto b = std::make_unique<Sized>();
    EXPECT_EQ(static_cast<void*>(b.get()), where);
    auto c = std::make_unique<Small>();
    EXPECT_NE(static_cast<void*>(c.get()), where);
    // And a world's objects carry them as before.
    World world;
    Object& o = world.createObject("O");
    o.add<Sized>().value = 4;
    EXPECT_EQ(o.get<Sized>()->value, 4);
}

}  // namespace
}  // namespace lompat
