// Media components: animator parameters, light shadows, material floats, audio, paths.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/media/media.h"

namespace lompat {
namespace {

TEST(Media, AnimatorKeepsBoolsAndTriggersApart) {
    Animator a;
    EXPECT_FALSE(a.hasController());
    a.setBool("jump", true);
    a.setTrigger("dead");
    EXPECT_TRUE(a.getBool("jump"));
    // A trigger of this name is set, yet the bool lookup must not see it.
    EXPECT_FALSE(a.getBool("dead"));
    EXPECT_TRUE(a.isTriggerSet("dead"));
    a.resetTrigger("dead");
    EXPECT_FALSE(a.isTriggerSet("dead"));
    EXPECT_FALSE(a.getBool("never set"));
}

TEST(Media, LightShadowModesAndMaterialFloats) {
    Light l;
    EXPECT_EQ(l.shadows(), Shadows::None);
    l.setShadows(Shadows::Soft);
    EXPECT_EQ(l.shadowMode, "Soft");
    MeshRenderer m;
    // An unset float gives the caller's fallback; once set, the stored value is returned without
    // one.
    EXPECT_EQ(m.getFloat("_Hue", 0.5f), 0.5f);
    m.setFloat("_Hue", 0.25f);
    EXPECT_EQ(m.getFloat("_Hue"), 0.25f);
}

TEST(Media, AudioPlaysOnEachActivation) {
    World w;
    Object& o = w.createObject("Sound");
    AudioSource& a = o.add<AudioSource>();
    EXPECT_TRUE(a.isPlaying());
    o.setActive(false);
    EXPECT_FALSE(a.isPlaying());
    o.setActive(true);
    // One play came from adding the source to an active object, the second from switching the
    // object back on.
    EXPECT_EQ(a.plays(), 2);
}

struct PathCase {
    // False closes the loop: after 4 s, 8 units are covered, 6 to the last point and 2 of the
    // 4.472 straight back to the start, so x is 4 - 4 * 0.4472 = 2.211.
    bool pingPong;
    double seconds;
    Vec3 expected;
};

TEST(Media, PathMoverWalksItsPointsAtSteadySpeed) {
    // Points 0 -> (4,0,0) -> (4,0,2) from a start at (0,1,0), at 2 units a second.
    for (PathCase c : {PathCase{true, 1, {2, 1, 0}}, {true, 2.5, {4, 1, 1}}, {true, 4, {4, 1, 0}}, {true, 5, {2, 1, 0}},
                       {false, 4, {2.211146f, 1, 1.105573f}}, {false, 5, {0.422291f, 1, 0.211146f}}}) {
        World w;
        Object& o = w.newObject("Platform");
        o.transform().setLocalPosition({0, 1, 0});
        PathMover& m = o.add<PathMover>();
        // Flat x, y, z triples, taken as offsets from the start, so y stays 1.
        m.points = {0, 0, 0, 4, 0, 0, 4, 0, 2};
        m.speed = 2;
        m.pingPong = c.pingPong;
        w.wake(o);
        // Adding 0.5 rounds to the nearest frame; one frame lost to truncation would be 0.04
        // units, well past the tolerance.
        for (int i = 0; i < static_cast<int>(c.seconds / 0.02 + 0.5); ++i) w.frame(0.02);
        const Vec3 p = o.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.seconds;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3) << c.seconds;
    }
}

}  // namespace
}  // namespace lompat
