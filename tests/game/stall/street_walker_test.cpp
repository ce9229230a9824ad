// What customers and passers-by share: the boundary, the exit and falling over; and the
// passer-by's walk to the exit.
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/stall/street_fixture.h"

namespace lompat {
namespace {

using testing::StreetFixture;

// Runs the shared street rules against a customer and a passer-by, then follows a passer-by alone
// to the exit. Each shared case builds its walker inside a fresh StreetFixture, so nothing carries
// over from one walker to the other. The tests act through the fixture's enter and leave calls or
// by changing the walker's health, and step the world where the effect needs a frame.
struct WalkerCase {
    const char* what;
    std::function<StreetWalker&(StreetFixture&)> make;
};

// The written return type makes each lambda hand back a reference to the walker in the world; a
// deduced one would be a plain value.
const WalkerCase kWalkers[] = {
    {"customer", [](StreetFixture& f) -> StreetWalker& { return f.customer(); }},
    {"passer-by", [](StreetFixture& f) -> StreetWalker& { return f.passerBy(); }},
};

TEST(StreetWalker, TheBoundaryMakesTheBodyKinematicUntilLeft) {
    for (const WalkerCase& w : kWalkers) {
        SCOPED_TRACE(w.what);
        StreetFixture f;
        StreetWalker& walker = w.make(f);
        Rigidbody& body = *walker.object().get<Rigidbody>();
        f.enter(walker, *f.boundary);
        EXPECT_TRUE(body.isKinematic);
        f.leave(walker, *f.boundary);
        EXPECT_FALSE(body.isKinematic);
    }
}

TEST(StreetWalker, TheExitTriggerDestroysItAtTheEndOfTheFrame) {
    for (const WalkerCase& w : kWalkers) {
        SCOPED_TRACE(w.what);
        StreetFixture f;
        // The reference turns false once the object is gone, so it can be checked after the
        // destruction.
        ObjectRef ref = w.make(f).object().ref();
        f.enter(*ref->get<StreetWalker>(), *f.seatSurface);  // another tag: nothing
        f.world.frame(0.02);
        ASSERT_TRUE(ref);
        f.enter(*ref->get<StreetWalker>(), *f.exit);
        EXPECT_TRUE(ref);
        f.world.frame(0.02);
        EXPECT_FALSE(ref);
    }
}

TEST(StreetWalker, FallsOverOnceWhenHealthRunsOut) {
    for (const WalkerCase& w : kWalkers) {
        SCOPED_TRACE(w.what);
        StreetFixture f;
        StreetWalker& walker = w.make(f);
        Animator& anim = StreetFixture::animator(walker);
        // Set beforehand so that the later check can see the fall clear it.
        anim.setBool("run", true);
        f.world.frame(0.02);
        EXPECT_FALSE(anim.getBool("dead"));
        walker.darah = 0;
        f.world.frame(0.02);
        EXPECT_TRUE(anim.getBool("dead"));
        EXPECT_FALSE(anim.getBool("run"));
        // Cleared by hand: a second fall would set it again in the next frame.
        anim.setBool("dead", false);
        walker.darah = -1;
        f.world.frame(0.02);
        EXPECT_FALSE(anim.getBool("dead"));  // only the first time
    }
}

TEST(PasserBy, WalksToTheExitAtItsOwnHeightAndStopsThereWithoutTouchingTheCount) {
    StreetFixture f;
    // With the height ignored the exit is (-4, 0, 3) away, 5 units, so at speed 2 the walk takes
    // 2.5 seconds.
    f.exit->object().transform().setPosition({-4, 3, 3});
    NPCjalanbiasa& p = f.passerBy({0, 1, 0});
    EXPECT_EQ(p.targetlokasipembeli.get(), &f.exit->object());
    f.world.frame(0.02);
    EXPECT_TRUE(p.bisajalan);
    EXPECT_EQ(p.waypointTUJUAN, (Vec3{-4, 1, 3}));
    f.run(1);
    EXPECT_TRUE(StreetFixture::animator(p).getBool("jalan"));
    EXPECT_FLOAT_EQ(p.speed, 2);
    // 0.98 seconds at speed 2 cover 1.96 of the 5 units, so x is -4 * 1.96 / 5 = -1.568.
    EXPECT_NEAR(StreetFixture::position(p).x, -4 * (2 * 0.98f) / 5, 1e-4);  // the first frame only aims
    EXPECT_NEAR(p.object().transform().forward().x, -0.8f, 1e-5);
    f.run(2);
    EXPECT_EQ(StreetFixture::position(p), (Vec3{-4, 1, 3}));
    EXPECT_FALSE(p.bisajalan);
    f.world.frame(0.02);
    EXPECT_FALSE(StreetFixture::animator(p).getBool("jalan"));
    EXPECT_FLOAT_EQ(p.speed, 0);
    EXPECT_EQ(f.world.record<InventoryRecord>().jumlahPEMBELI, 0);
}

}  // namespace
}  // namespace lompat
