// The camera followers' lag and offsets, the rotation followers' easing, and the overhead
// camera's pinch, wheel and pan.
#include <gtest/gtest.h>

#include "game/input/camera_follow.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;

// Puts a follower or an overhead camera into the runner's level, moves its target or the fingers
// by hand, steps the world and compares the resulting position, rotation or view size with worked
// values. The two position followers share one set of typed tests and the two rotation followers
// another, so a change to one of a pair must keep the behaviour of both. The fixtures only store a
// setUp callback when constructed; the objects exist once start() has built the level, and their
// accessors may be used from then on.
template <class F>
struct FollowFixture : RunnerFixture {
    ObjectRef follower;
    explicit FollowFixture(Vec3 at, float damp) {
        // The position and the damping are captured by value because the constructor's parameters
        // are gone when the level is built. The captured this ties the callback to this fixture,
        // so the fixture must not be copied or moved before start().
        level.setUp = [=, this](World& w, PlayerControlFps&) {
            Object& o = w.newObject("Follower");
            o.transform().setPosition(at);
            o.add<F>().dampTime = damp;
            follower = &o;
        };
    }
    F& follow() { return *follower->get<F>(); }
    Vec3 at() { return follower->transform().position(); }
    // The runner moved without the runner's own steps (no look target).
    void moveRunner(Vec3 p) { player().transform().setPosition(p); }
};

template <class F>
class PositionFollowers : public ::testing::Test {};
using FollowerTypes = ::testing::Types<FollowPosisiTarget, CameraTracksPlayer>;
TYPED_TEST_SUITE(PositionFollowers, FollowerTypes);

TYPED_TEST(PositionFollowers, InertUntilTheRunnerIsFoundThenKeepsItsOffsetAndHeight) {
    FollowFixture<TypeParam> f({3, 9, -5}, 0.3f);
    f.start();
    f.moveRunner({0, 1.4f, 10});
    f.world.frame(0.02);
    EXPECT_EQ(f.at(), (Vec3{3, 9, -5}));  // before 0.1 s nothing happens
    f.run(0.1);
    // Found with the runner at z 10: offsets measured then.
    EXPECT_FLOAT_EQ(f.follow().offsetX, 3);
    // -5 - 10 = -15, and 3 - 0 = 3 for x. The follower already stands at its goal when it finds
    // the runner, so finding it causes no jump.
    EXPECT_FLOAT_EQ(f.follow().offsetZ, -15);
    EXPECT_EQ(f.follow().player_go.get(), &f.player());
    f.moveRunner({2, 30, 20});
    // Long enough against a damping time of 0.3 s to settle: x goes to 2 + 3 = 5 and z to 20 - 15
    // = 5.
    f.run(5);
    EXPECT_NEAR(f.at().x, 5, 1e-3);
    EXPECT_FLOAT_EQ(f.at().y, 9);  // never its own height
    EXPECT_NEAR(f.at().z, 5, 1e-3);
}

TYPED_TEST(PositionFollowers, LagsLikeACriticallyDampedSpring) {
    FollowFixture<TypeParam> f({0, 5, 0}, 0.3f);
    f.start();
    f.run(0.12);
    f.moveRunner({0, 1.4f, 10});
    // The velocity lives outside the loop because smoothDamp updates it from step to step;
    // starting each step from rest would give a different curve.
    Vec3 expected = f.at(), velocity{0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        f.world.frame(0.02);
        // The goal is the runner's x and z with the follower's own height 5. Both offsets are
        // zero, as the runner stood at x 0, z 0 during the search.
        expected = smoothDamp(expected, Vec3{0, 5, 10}, velocity, 0.3f, 0.02f);
        EXPECT_NEAR(f.at().z, expected.z, 1e-4);
    }
    // Guards against a follower that matches neither lag nor motion: after 0.2 s it has left the
    // start but is still short of the goal at 10.
    EXPECT_GT(f.at().z, 1);
    EXPECT_LT(f.at().z, 9);
}

TYPED_TEST(PositionFollowers, NoSmoothingReachesTheGoalAtOnce) {
    FollowFixture<TypeParam> f({0, 5, 0}, 0);
    f.start();
    // The search must be over before the runner moves, or the offsets would be measured at the new
    // place and the follower would have no way to go.
    f.run(0.12);
    f.moveRunner({4, 1.4f, 10});
    f.world.frame(0.02);
    EXPECT_NEAR(f.at().x, 4, 1e-3);
    EXPECT_NEAR(f.at().z, 10, 1e-3);
}

TYPED_TEST(PositionFollowers, StaysPutWithinOneUnitOfTheRunner) {
    FollowFixture<TypeParam> f({0, 2, 0}, 0.1f);  // exactly 1 above the runner
    f.start();
    f.run(0.12);
    f.moveRunner({0, 1, 0});
    // Moves the goal 5 units away while the runner stays 1 unit off, so the distance to the runner
    // is all that can hold the follower still.
    f.follow().offsetZ = 5;
    f.run(0.5);
    EXPECT_EQ(f.at(), (Vec3{0, 2, 0}));
    // The distance is now the root of 1 + 0.0001, about 1.00005. The goal lies at z -0.01 + 5 =
    // 4.99, so the first step goes towards positive z.
    f.moveRunner({0, 1, -0.01f});  // just past it: off towards the goal
    f.world.frame(0.02);
    EXPECT_GT(f.at().z, 0);
}

TYPED_TEST(PositionFollowers, WithoutARunnerNeverFollows) {
    FollowFixture<TypeParam> f({0, 5, 0}, 0.1f);
    f.start();
    // The tag is taken away before the search at 0.1 s, which therefore finds nobody.
    f.player().setTag("Untagged");
    f.run(0.5);
    // With the tag back and the runner 20 units off, a repeated search would find it and set the
    // follower moving.
    f.player().setTag("PLAYER");
    f.moveRunner({0, 1.4f, 20});
    f.run(0.5);
    EXPECT_EQ(f.at(), (Vec3{0, 5, 0}));
    EXPECT_EQ(f.follow().player, nullptr);
}

TEST(PositionFollowers, OnlyTheFirstSaysItsSearchEnded) {
    FollowFixture<FollowPosisiTarget> f({0, 5, 0}, 0.1f);
    f.start();
    EXPECT_FALSE(f.follow().endSEARCH);
    f.run(0.12);
    EXPECT_TRUE(f.follow().endSEARCH);
}

template <class F>
class RotationFollowers : public ::testing::Test {};
using RotationTypes = ::testing::Types<FollowRotasiTarget, followtarget>;
TYPED_TEST_SUITE(RotationFollowers, RotationTypes);

struct EaseCase {
    double dt;
    float fraction;
};

TYPED_TEST(RotationFollowers, EasesByFrameTimeTimesRateAndSnapsWhenSlow) {
    // The fraction is dt times the rate of 9: 0.05 * 9 = 0.45, and 0.5 * 9 = 4.5 is cut to 1, so a
    // slow frame lands on the goal and does not overshoot.
    for (EaseCase c : {EaseCase{1.0 / 60, 0.15f}, {0.05, 0.45f}, {1.0 / 9, 1}, {0.5, 1}}) {
        SCOPED_TRACE(c.dt);
        RunnerFixture f;
        f.level.setUp = [](World& w, PlayerControlFps&) {
            Object& goal = w.newObject("Goal");
            goal.transform().setEulerAngles({0, 90, 0});
            w.newObject("Follower").add<TypeParam>().target = &goal;
        };
        f.start();
        Object& o = *f.world.find("Follower");
        // Undoes any turn made during start(), so that the one measured frame begins at a known
        // rotation.
        o.transform().setRotation(quatIdentity());
        f.world.frame(c.dt);
        const Quat expected = nlerp(quatIdentity(), fromEuler({0, 90, 0}), c.fraction);
        EXPECT_NEAR(angleBetween(o.transform().rotation(), expected), 0, 0.05);
        EXPECT_FLOAT_EQ(o.get<TypeParam>()->rotateSpeed, 9);
    }
}

TEST(RotationFollowers, NlerpTakesTheShorterWayAndClamps) {
    // 10 and 350 degrees are 20 apart through 0, so halfway is 0; the long way round would give
    // 180.
    const Quat a = fromEuler({0, 10, 0}), b = fromEuler({0, 350, 0});
    EXPECT_NEAR(angleBetween(nlerp(a, b, 0.5f), quatIdentity()), 0, 1e-3);
    // -b is the same rotation as b with the opposite sign. Blending the raw components would take
    // the long way, so the sign has to be evened out first.
    EXPECT_NEAR(angleBetween(nlerp(a, -b, 0.5f), quatIdentity()), 0, 1e-3);
    EXPECT_NEAR(angleBetween(nlerp(a, b, 7), b), 0, 1e-3);
    EXPECT_NEAR(angleBetween(nlerp(a, b, -1), a), 0, 1e-3);
}

struct ZoomFixture : RunnerFixture {
    ObjectRef cam;
    ZoomFixture(float size = 5) {
        level.setUp = [=, this](World& w, PlayerControlFps&) {
            Object& c = w.newObject("Overview");
            c.setTag("MainCamera");
            c.transform().setPosition({0, 20, 0});
            // Pitched straight down, so the screen's right is world x and the screen's up is world
            // z; the pan tests rely on this.
            c.transform().setEulerAngles({90, 0, 0});
            auto& camera = c.add<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = size;
            c.add<CameraZoomInOut>();
            cam = &c;
        };
    }
    float size() { return cam->get<Camera>()->orthographicSize; }
    Vec3 at() { return cam->transform().position(); }
    void touch(int id, PointerPhase phase, Vec2 p) { world.input().queuePointer(id, phase, p); }
};

TEST(OverheadZoom, PinchAndWheelChangeTheSizeWithinTheLimits) {
    struct Case {
        float start;
        float spread;  // growth of the finger distance in one frame, pixels
        float wheel;
        float size;
    };
    // A pixel of spread takes off 0.01: 100 makes 5 into 4, and 1.5 would become 0.5 but stops at
    // 1. The wheel is subtracted as it comes: 5 + 0.1 = 5.1, and 7.95 + 0.1 stops at 8.
    for (Case c : {Case{5, 100, 0, 4}, {1.5f, 100, 0, 1}, {5, -200, 0, 7}, {5, 0, -0.1f, 5.1f}, {7.95f, 0, -0.1f, 8},
                   {5, 0, 0.3f, 4.7f}}) {
        SCOPED_TRACE(::testing::Message() << c.start << " spread " << c.spread << " wheel " << c.wheel);
        ZoomFixture f(c.start);
        f.start();
        if (c.spread != 0) {
            f.touch(0, PointerPhase::Down, {500, 360});
            f.touch(1, PointerPhase::Down, {700, 360});
            // The press gets a frame of its own, so the fingers' distance of 200 is the starting
            // value and does not count as a pinch.
            f.world.frame(0.02);
            const float sizeAfterPress = f.size();
            f.touch(0, PointerPhase::Move, {500 - c.spread / 2, 360});
            f.touch(1, PointerPhase::Move, {700 + c.spread / 2, 360});
            const Vec3 before = f.at();
            f.world.frame(0.02);
            EXPECT_FLOAT_EQ(sizeAfterPress, c.start);
            EXPECT_EQ(f.at(), before);  // no panning during a pinch
        } else {
            f.world.input().queueScroll(c.wheel);
            f.world.frame(0.02);
        }
        EXPECT_NEAR(f.size(), c.size, 1e-4);
    }
}

TEST(OverheadZoom, OneFingerPanKeepsTheGrabbedPointUnderIt) {
    ZoomFixture f(4);
    f.start();
    const Vec2 screen = Canvas::screenSize();
    Camera& camera = *f.cam->get<Camera>();
    f.touch(0, PointerPhase::Down, {640, 360});
    f.world.frame(0.02);
    // Read before the finger moves, while the camera still stands where the press found it.
    const Vec3 grabbed = screenToWorldPoint(camera, {640, 360}, screen);
    EXPECT_EQ(f.cam->get<CameraZoomInOut>()->touchStart, grabbed);
    f.touch(0, PointerPhase::Move, {740, 300});
    f.world.frame(0.02);
    const Vec3 under = screenToWorldPoint(camera, {740, 300}, screen);
    EXPECT_NEAR(distance(under, grabbed), 0, 1e-3);
    // 100 pixels at 8 units over 720 pixels, looking straight down.
    EXPECT_NEAR(f.at().x, -100 * 8.f / 720, 1e-3);
}

TEST(OverheadZoom, TheMouseButtonPansAsAFingerDoes) {
    ZoomFixture f(4);
    f.start();
    f.touch(-1, PointerPhase::Down, {640, 360});
    f.world.frame(0.02);
    f.touch(-1, PointerPhase::Move, {640, 460});
    f.world.frame(0.02);
    // The finger went 100 pixels up, so the camera goes about 1.11 units towards negative z, and
    // the ground follows the pointer.
    EXPECT_NEAR(f.at().z, -100 * 8.f / 720, 1e-3);
}

TEST(OverheadZoom, WithoutAMainCameraNothingHappens) {
    ZoomFixture f(4);
    f.start();
    // Taken away after start(), so the component has to look for its camera when it needs it; a
    // camera kept from start() would still zoom.
    f.cam->setTag("Untagged");
    f.world.input().queueScroll(1);
    f.world.frame(0.02);
    f.cam->get<CameraZoomInOut>()->zoom(2);
    EXPECT_FLOAT_EQ(f.size(), 4);
}

}  // namespace
}  // namespace lompat
