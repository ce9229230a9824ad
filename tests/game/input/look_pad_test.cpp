// The look pad: the ring under the finger, the turn rate, the per-frame pitch limit and
// the pitch clamp.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "game/input/look_pad.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;

// The pad on the right half of a 1280 x 720 canvas, turning "Yaw" and "Yaw2" and pitching
// "Pitch" (and "Pitch2" when asked).
struct PadFixture : RunnerFixture {
    // Set when the level is built, so look() may be used only after start().
    ObjectRef pad;
    explicit PadFixture(float speed = 0.5f, bool secondPitch = false, bool inCanvas = true) {
        level.setUp = [=, this](World& w, PlayerControlFps&) {
            Object& canvas = w.newObject("Canvas");
            // Without the component the object still exists under the same name, so the path
            // "Canvas/Pad/Ring" holds in either case.
            if (inCanvas) canvas.add<Canvas>();
            auto& full = canvas.add<RectTransform>();
            full.anchorMin = {0, 0};
            full.anchorMax = {1, 1};
            full.sizeDelta = {0, 0};
            Object& p = w.newObject("Pad", &canvas);
            auto& rt = p.add<RectTransform>();
            // Stretched from half the canvas width to its right edge with no extra size, the pad
            // spans x 640 to 1280.
            rt.anchorMin = {0.5f, 0};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {0, 0};
            Object& ring = w.newObject("Ring", &p);
            auto& rr = ring.add<RectTransform>();
            rr.anchorMin = rr.anchorMax = {0, 0};
            // Gives the ring a radius of 80 pixels, the unit in which the dead zone test counts.
            rr.sizeDelta = {160, 160};
            ring.setActive(false);
            Object& knob = w.newObject("Knob", &ring);
            knob.add<RectTransform>().sizeDelta = {60, 60};
            auto& j = p.add<JoystickROTATION>();
            j.RotationSpeedawal = speed;
            j.RotatableH = &w.newObject("Yaw");
            j.RotatableH2 = &w.newObject("Yaw2");
            j.RotatableV = &w.newObject("Pitch");
            if (secondPitch) j.RotatableV2 = &w.newObject("Pitch2");
            j.background = &ring;
            j.handle = &knob;
            pad = &p;
        };
    }
    JoystickROTATION& look() { return *pad->get<JoystickROTATION>(); }
    PointerEvent at(float x, float y) {
        PointerEvent e;
        e.position = {x, y};
        return e;
    }
    // Calls the handler directly, past the input queue and the hit test, so positions outside the
    // pad or the screen are possible too.
    void press(float x, float y) {
        PointerEvent e = at(x, y);
        look().onPointerDown(e);
    }
    void drag(float x, float y) {
        PointerEvent e = at(x, y);
        look().onDrag(e);
    }
    void release() {
        PointerEvent e = at(0, 0);
        look().onPointerUp(e);
    }
    // Euler angles are read back from 0 up to 360, so a left turn of 10 comes out as 350;
    // signedAngle() brings it back to -10.
    float yaw(const char* name = "Yaw") { return world.find(name)->transform().localEulerAngles().y; }
    float pitch(const char* name = "Pitch") { return world.find(name)->transform().localEulerAngles().x; }
    Object& ring() { return *world.find("Canvas/Pad/Ring"); }
};

float signedAngle(float a) { return a > 180 ? a - 360 : a; }

TEST(LookPad, TheRingShowsUnderTheFingerAndHidesOnRelease) {
    PadFixture f;
    f.start();
    f.press(900, 300);
    EXPECT_TRUE(f.ring().activeSelf());
    EXPECT_EQ(screenCenter(f.ring()), (Vec2{900, 300}));
    // The press sets both positions to the finger, so the first frame sees no movement from
    // wherever an earlier touch ended.
    EXPECT_EQ(f.look().currentMousePosition, f.look().lastMousePosition);
    EXPECT_EQ(f.look().mouseDeltaPosition, (Vec2{0, 0}));
    f.release();
    EXPECT_FALSE(f.ring().activeSelf());
    EXPECT_FALSE(f.look().istouchpadactive);
    EXPECT_EQ(f.look().input, (Vec2{0, 0}));
    EXPECT_EQ(f.world.find("Canvas/Pad/Ring/Knob")->get<RectTransform>()->anchoredPosition, (Vec2{0, 0}));
}

TEST(LookPad, APressWithoutADragTurnsNothing) {
    PadFixture f;
    f.start();
    f.press(900, 300);
    f.run(0.2);
    EXPECT_NEAR(signedAngle(f.yaw()), 0, 1e-4);
    EXPECT_NEAR(signedAngle(f.pitch()), 0, 1e-4);
}

struct TurnCase {
    float base, sensitivity, dx;
};

TEST(LookPad, WithNoDeadZoneEachFrameTurnsByTheFingersMovementTimesTheRate) {
    // The rate is the base plus a fifth of the sensitivity: 0.2 + 10 / 5 = 2.2, so 10 pixels turn
    // 22 degrees and -15 turn -33. The largest turn, 150, stays below 180, where signedAngle()
    // would change its sign.
    for (TurnCase c : {TurnCase{0.5f, 0, 20}, {0.2f, 10, 10}, {0.2f, 10, -15}, {1, 0, 150}}) {
        SCOPED_TRACE(::testing::Message() << c.base << " + " << c.sensitivity << ", " << c.dx);
        PadFixture f(c.base);
        f.start();
        // Must be written before the press, which is when the rate is worked out.
        f.world.record<PlayerSaveRecord>().speedsensitivetambahan = c.sensitivity;
        f.press(900, 300);
        const float rate = c.base + c.sensitivity / 5;
        EXPECT_FLOAT_EQ(f.look().RotationSpeed, rate);
        EXPECT_FLOAT_EQ(f.look().RotationSpeedtambahan, c.sensitivity / 5);
        f.drag(900 + c.dx, 300);
        EXPECT_EQ(screenCenter(f.ring()), (Vec2{900 + c.dx, 300}));
        f.world.frame(0.02);
        EXPECT_TRUE(f.look().istouchpadactive);
        EXPECT_FLOAT_EQ(f.look().mouseDeltaPosition.x, c.dx);
        for (const char* name : {"Yaw", "Yaw2"}) EXPECT_NEAR(signedAngle(f.yaw(name)), rate * c.dx, 1e-3) << name;
        f.world.frame(0.02);  // no movement, no turn
        EXPECT_NEAR(signedAngle(f.yaw()), rate * c.dx, 1e-3);
    }
}

TEST(LookPad, TheRateIsFixedAtThePress) {
    PadFixture f(0.2f);
    f.start();
    f.press(900, 300);
    f.world.record<PlayerSaveRecord>().speedsensitivetambahan = 10;
    EXPECT_FLOAT_EQ(f.look().RotationSpeed, 0.2f);
    f.release();
    // The second press picks up the changed record: 0.2 + 10 / 5 = 2.2.
    f.press(900, 300);
    EXPECT_FLOAT_EQ(f.look().RotationSpeed, 2.2f);
}

TEST(LookPad, AFastFlickPitchesAtMostThreeDegreesAFrameUpPitchesDown) {
    PadFixture f(1, true);
    f.start();
    f.press(900, 300);
    f.drag(1000, 400);  // 100 up and 100 right in one frame
    f.world.frame(0.02);
    // At rate 1 the 100 pixels up would pitch by 100 degrees; the limit cuts this to 3. The yaw
    // has no such limit and takes its full 100.
    EXPECT_NEAR(signedAngle(f.pitch()), -3, 1e-3);
    EXPECT_NEAR(signedAngle(f.pitch("Pitch2")), -3, 1e-3);
    EXPECT_NEAR(signedAngle(f.yaw()), 100, 1e-3);
    f.look().InvertedV = false;
    f.drag(1000, 410);
    f.world.frame(0.02);
    // With InvertedV off the same upward movement pitches the other way: 10 is cut to 3, and -3 +
    // 3 = 0.
    EXPECT_NEAR(signedAngle(f.pitch()), 0, 1e-3);
}

TEST(LookPad, ThePitchStaysBetweenMinusFortyAndSixty) {
    // Pitch is an angle from 0 to 360, where 320 stands for -40. The forbidden range between 60
    // and 320 is split at 180: below it goes to 60, from 180 on to 320.
    for (float x : {0.f, 10.f, 60.f, 320.f, 359.f}) EXPECT_FLOAT_EQ(JoystickROTATION::clampPitch(x), x);
    for (float x : {60.5f, 70.f, 179.f}) EXPECT_FLOAT_EQ(JoystickROTATION::clampPitch(x), 60) << x;
    for (float x : {180.f, 300.f, 319.5f}) EXPECT_FLOAT_EQ(JoystickROTATION::clampPitch(x), 320) << x;

    // In play: pitching on past either limit stops there, and the second object takes the
    // same pitch while keeping its own yaw.
    PadFixture f(1, true);
    f.start();
    // The yaw given here must survive, so the pitch has to be written without overwriting the
    // object's other angles.
    f.world.find("Pitch2")->transform().setLocalEulerAngles({0, 30, 0});
    f.look().InvertedV = false;
    f.press(900, 100);
    // Each frame moves 10 pixels up and so earns the full 3 degrees: 40 frames ask for 120, twice
    // the limit of 60.
    for (int i = 0; i < 40; ++i) {
        f.drag(900, 110 + 10.f * i);
        f.world.frame(0.02);
    }
    EXPECT_NEAR(f.pitch(), 60, 1e-3);
    EXPECT_NEAR(f.pitch("Pitch2"), 60, 1e-3);
    EXPECT_NEAR(f.yaw("Pitch2"), 30, 1e-3);
    f.look().InvertedV = true;
    // From 60 down to -40 is 100 degrees, and 60 frames at 3 degrees ask for 180. The finger
    // starts above its last position of 500, so the direction of movement stays upward.
    for (int i = 0; i < 60; ++i) {
        f.drag(900, 520 + 10.f * i);
        f.world.frame(0.02);
    }
    EXPECT_NEAR(f.pitch(), 320, 1e-3);
}

TEST(LookPad, DeadZoneLetsTheRingTrailTheFinger) {
    PadFixture f(1);
    f.start();
    f.look().setDeadZone(-0.5f);  // stored as its size
    EXPECT_FLOAT_EQ(f.look().deadZone, 0.5f);
    f.press(900, 300);
    f.drag(1000, 300);  // 100 right: 1.25 radii, the ring follows to 0.5 radii behind
    // Half of the radius 80 is 40, so the ring ends at 1000 - 40 = 960.
    EXPECT_NEAR(screenCenter(f.ring()).x, 960, 1e-3);
    // 100 pixels are 1.25 radii, but the input is cut to length 1.
    EXPECT_EQ(f.look().input, (Vec2{1, 0}));
    // Measured from the ring's new centre this is 10 pixels, or 0.125 radii, and so inside the
    // 0.5.
    f.drag(970, 300);  // within the dead zone: no input, the ring stays
    EXPECT_EQ(f.look().input, (Vec2{0, 0}));
    EXPECT_NEAR(screenCenter(f.ring()).x, 960, 1e-3);
}

TEST(LookPad, AxisOptionsKeepOneAxis) {
    PadFixture f(1);
    f.start();
    f.look().setAxisOptions(JoystickROTATION::Horizontal);
    f.press(900, 300);
    // The vertical movement is the larger one, so a control that picked the stronger axis by
    // itself would fail here.
    f.drag(920, 340);
    EXPECT_EQ(f.look().input.y, 0);
    EXPECT_GT(f.look().input.x, 0);
}

TEST(LookPad, OutsideACanvasItSaysSoAndTurnsNothing) {
    // The log is shared by the whole process; without clearing it, a line left by an earlier test
    // could satisfy the search below.
    Log::clear();
    PadFixture f(1, false, false);
    f.start();
    EXPECT_NE(Log::joined().find("The Joystick is not placed inside a canvas"), std::string::npos);
    f.press(900, 300);
    // Inside a canvas these 50 pixels would turn the yaw by 50 degrees at rate 1.
    f.drag(950, 300);
    f.world.frame(0.02);
    EXPECT_NEAR(signedAngle(f.yaw()), 0, 1e-4);
}

}  // namespace
}  // namespace lompat
