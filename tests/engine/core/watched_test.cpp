// Watched fields: read as their value, and counted only when a write changes them.
#include "engine/core/watched.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/math.h"

namespace lompat {
namespace {

TEST(Watched, OnlyAChangeIsCounted) {
    Watched<float> radius{0.5f};
    Watched<Vec3> size{Vec3(1, 1, 1)};
    Watched<std::string> mesh;
    // The rows share the three fields and run in order, each starting from what the last one left.
    // "The same vector" counts 0 only because the row before it wrote (1, 3, 1). By the last row
    // radius is already 2, yet writable() still counts 1: handing out the address is what counts.
    struct Case {
        const char* what;
        void (*write)(Watched<float>&, Watched<Vec3>&, Watched<std::string>&);
        std::uint64_t counted;
    } cases[] = {
        {"the same value", [](auto& r, auto&, auto&) { r = 0.5f; }, 0},
        {"a new value", [](auto& r, auto&, auto&) { r = 2.f; }, 1},
        {"a vector in braces", [](auto&, auto& s, auto&) { s = {1, 3, 1}; }, 1},
        {"the same vector", [](auto&, auto& s, auto&) { s = Vec3(1, 3, 1); }, 0},
        {"a name", [](auto&, auto&, auto& m) { m = "plane"; }, 1},
        {"a copy of an equal field", [](auto& r, auto&, auto&) { r = Watched<float>(2.f); }, 0},
        {"an address handed out", [](auto& r, auto&, auto&) { *r.writable() = 2.f; }, 1},
    };
    for (const auto& c : cases) {
        // The counter belongs to the class, not to one field, so a row is judged by the difference
        // around its write.
        const std::uint64_t before = WatchedWrites::count();
        c.write(radius, size, mesh);
        EXPECT_EQ(WatchedWrites::count() - before, c.counted) << c.what;
    }
    const float r = radius;
    EXPECT_EQ(r, 2.f);
    EXPECT_EQ(size.get(), Vec3(1, 3, 1));
    EXPECT_EQ(mesh.get(), "plane");
    EXPECT_TRUE(radius > 1.f);
}

}  // namespace
}  // namespace lompat
