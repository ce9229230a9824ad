// The look stick, the move stick and the swipe pad: what a press, a drag, a release and
// the following frame write into the shared control fields.
#include <gtest/gtest.h>

#include "tests/game/input/input_fixture.h"

namespace lompat {
namespace {

using testing::InputFixture;
using Shared = PlayerControlShared;

// The pad is 256 units wide, so a press 90 to the right gives a knob x of 90 / 256 * 256 / 1.5 =
// 60 and a speed of 60 / 80 = 0.75. A flag needs more than 2 knob units on its axis, and each axis
// is judged alone, so a diagonal press sets two.
struct LookCase {
    float dx, dy;          // press, from the pad's centre
    Vec2 knob;             // where the knob goes: the point over the pad's size, times 256 / 1.5
    bool right, left, up, down;
    float speedX, speedY;  // the next frame's speeds: knob x / 80, knob y / 90
};

TEST(LookStick, PressPlacesTheKnobSetsItsFlagsAndTheNextFrameItsSpeeds) {
    // The knob's furthest reach, about 170.67, met when the input vector has length 1. A press at
    // 1000 would give 1000 / 256, about 3.9, so it is cut back to 1 and the speed stops at about
    // 2.13.
    const float edge = InputFixture::kPad / 1.5f;
    const LookCase cases[] = {
        {0, 0, {0, 0}, false, false, false, false, 0, 0},
        {3, 0, {2, 0}, false, false, false, false, 2.f / 80, 0},  // exactly 2 units: no flag
        {-3, 3, {-2, 2}, false, false, false, false, -2.f / 80, 2.f / 90},
        {4.5f, -4.5f, {3, -3}, true, false, false, true, 3.f / 80, -3.f / 90},
        {90, -67.5f, {60, -45}, true, false, false, true, 0.75f, -0.5f},
        {-30, 60, {-20, 40}, false, true, true, false, -0.25f, 40.f / 90},
        {1000, 0, {edge, 0}, true, false, false, false, edge / 80, 0},  // far beyond the edge: length 1
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.dx << ", " << c.dy);
        InputFixture f;
        f.start([](World& w) { InputFixture::pad<ControlAnalog>(w); });
        PointerEvent e = InputFixture::at(c.dx, c.dy);
        f.control<ControlAnalog>().onPointerDown(e);
        EXPECT_NEAR(f.knob().x, c.knob.x, 1e-4);
        EXPECT_NEAR(f.knob().y, c.knob.y, 1e-4);
        EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikananslow, 1);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().KANAN, c.right);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().KIRI, c.left);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().ATAS, c.up);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().BAWAH, c.down);
        // The press has set the flags; the speeds come from the knob when a frame runs, so they
        // are checked only after one.
        f.frames(1);
        EXPECT_NEAR(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, c.speedX, 1e-5);
        EXPECT_NEAR(f.world.record<PlayerControlRecord>().SpeedUpatasbawah, c.speedY, 1e-5);
    }
}

TEST(LookStick, ReleaseClearsTheFlagsAtOnceAndTheSpeedsTheNextFrame) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlAnalog>(w); });
    auto& stick = f.control<ControlAnalog>();
    PointerEvent e = InputFixture::at(90, 90);
    stick.onPointerDown(e);
    f.frames(2);  // held still off-centre: the same speeds every frame
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0.75f);
    stick.onPointerUp(e);
    EXPECT_EQ(stick.inputVector, (Vec3{0, 0, 0}));
    EXPECT_EQ(f.knob(), (Vec2{0, 0}));
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().KANAN || f.world.record<PlayerControlRecord>().ATAS);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0.75f);
    f.frames(1);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpatasbawah, 0);
}

TEST(LookStick, AStickHiddenWhileHeldLetsGo) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlAnalog>(w); });
    PointerEvent e = InputFixture::at(90, 90);
    f.control<ControlAnalog>().onPointerDown(e);
    f.frames(1);
    // No frame runs after this, so the hiding itself must clear the flags and both speeds. A
    // release, by contrast, leaves the speeds to the next frame.
    f.world.find("Pad")->setActive(false);
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().KANAN || f.world.record<PlayerControlRecord>().ATAS);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpatasbawah, 0);
}

// Horizontal() and Vertical() give the keyboard's axes while the stick's own input is zero. D and
// S are never let go, so the later 64 / 256 = 0.25 and 32 / 256 = 0.125 show that a stick off its
// centre wins over held keys.
TEST(TouchControls, APressOnTheCentreLeavesTheAxesToThePlatform) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlAnalog>(w); });
    auto& stick = f.control<ControlAnalog>();
    PointerEvent e = InputFixture::at(0, 0);
    stick.onPointerDown(e);
    f.world.input().queueKey(Key::D, true);
    f.world.input().queueKey(Key::S, true);
    f.frames(1);
    EXPECT_EQ(stick.inputVector, (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);
    EXPECT_FLOAT_EQ(stick.Vertical(), -1);
    PointerEvent off = InputFixture::at(64, 32);
    stick.onDrag(off);
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.25f);
    EXPECT_FLOAT_EQ(stick.Vertical(), 0.125f);
}

TEST(TouchControls, APadThatCannotPlaceThePointIgnoresIt) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlAnalog>(w); });
    // Only the width is zero, but the point is dropped as a whole: the knob stays put on both
    // axes, no flag is set, and SpeedUpkirikananslow keeps its 0 where a placed press writes 1.
    f.world.find("Pad")->get<RectTransform>()->sizeDelta = {0, 256};
    PointerEvent e = InputFixture::at(90, 90);
    f.control<ControlAnalog>().onPointerDown(e);
    EXPECT_EQ(f.knob(), (Vec2{0, 0}));
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().KANAN);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikananslow, 0);
}

// Walking needs strictly more than 20 knob units on an axis, so 20 stands still and 20.5 walks. Up
// is forward, and a diagonal such as 30, -30 sets back and right together.
struct MoveCase {
    Vec2 knob;
    bool forward, back, left, right;
};

TEST(MoveStick, WalkFlagsFollowTheKnobEveryFrameBeyondTwentyUnits) {
    const MoveCase cases[] = {
        {{0, 0}, false, false, false, false},
        {{20, 0}, false, false, false, false},  // exactly 20: no walking
        {{20.5f, 0}, false, false, false, true},
        {{-21, 0}, false, false, true, false},
        {{0, 25}, true, false, false, false},
        {{0, -20}, false, false, false, false},
        {{30, -30}, false, true, false, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "knob " << c.knob.x << ", " << c.knob.y);
        InputFixture f;
        f.start([](World& w) { InputFixture::pad<ControlAnalogmove>(w); });
        // The knob is put in place without a press, which shows that the walk flags are read from
        // its position and not from the stick's input vector.
        f.setKnob(c.knob);
        f.frames(1);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().gerakmaju, c.forward);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().gerakmundur, c.back);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().gerakkiri, c.left);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().gerakkanan, c.right);
    }
}

// A quarter of the width, 64 / 256 = 0.25, is doubled to 0.5, so the pad's own edge, half the
// width from its centre, gives 1. The knob goes to 0.5 * 256 / 1.3, about 98.5, well past the 20
// units that walking needs.
TEST(MoveStick, DoublesThePointAndWalksUntilTheFrameAfterRelease) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlAnalogmove>(w); });
    auto& stick = f.control<ControlAnalogmove>();
    PointerEvent e = InputFixture::at(InputFixture::kPad / 4, 0);  // a quarter of the width
    stick.onPointerDown(e);
    EXPECT_FLOAT_EQ(stick.inputVector.x, 0.5f);
    EXPECT_NEAR(f.knob().x, 0.5f * InputFixture::kPad / 1.3f, 1e-4);
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().gerakkanan);  // not before the next frame
    f.frames(1);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().gerakkanan);
    stick.onPointerUp(e);
    EXPECT_EQ(f.knob(), (Vec2{0, 0}));
    f.frames(1);
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().gerakkanan);
    // Dragged far off and hidden while held: nothing walks on into the next scene.
    PointerEvent far = InputFixture::at(0, 900);
    stick.onPointerDown(far);
    f.frames(1);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().gerakmaju);
    f.world.find("Pad")->setActive(false);
    EXPECT_FALSE(f.world.record<PlayerControlRecord>().gerakmaju);
}

// An axis counts only beyond 8 units, and its speed is then a full 1 or -1 whatever the distance,
// so 9 and 900 give the same. No swipe here writes 0.3 or -0.4, so an axis left alone can be told
// apart: 9, 0 turns x into 1 and keeps y at -0.4.
struct SwipeCase {
    float dx, dy;
    bool right, left, up, down;
    float speedX, speedY;  // after the drag, from 0.3 and -0.4 before it
};

TEST(SwipePad, ASwipeBeyondEightUnitsSetsItsFlagAndAUnitSpeed) {
    const SwipeCase cases[] = {
        {5, -3, false, false, false, false, 0.3f, -0.4f},  // within 8: speeds stay
        {8, -8, false, false, false, false, 0.3f, -0.4f},  // exactly 8: still within
        {9, 0, true, false, false, false, 1, -0.4f},
        {-9, 0, false, true, false, false, -1, -0.4f},
        {0, 40, false, false, true, false, 0.3f, 1},
        {20, 20, true, false, true, false, 1, 1},  // a diagonal sets two
        {-30, -12, false, true, false, true, -1, -1},
        {900, 0, true, false, false, false, 1, -0.4f},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "swipe to " << c.dx << ", " << c.dy);
        InputFixture f;
        f.start([](World& w) { InputFixture::pad<ControlSwipe>(w); });
        f.world.record<PlayerControlRecord>().SpeedUpkirikanan = 0.3f;
        f.world.record<PlayerControlRecord>().SpeedUpatasbawah = -0.4f;
        // All four start true, so an expected false proves that the pad cleared the flag. Swipes
        // within 8 units do this too, although they leave the speeds as they were.
        f.world.record<PlayerControlRecord>().KANAN = f.world.record<PlayerControlRecord>().KIRI = f.world.record<PlayerControlRecord>().ATAS = f.world.record<PlayerControlRecord>().BAWAH = true;
        auto& pad = f.control<ControlSwipe>();
        PointerEvent down = InputFixture::at(0, 0);
        pad.onPointerDown(down);
        PointerEvent drag = InputFixture::at(c.dx, c.dy);
        pad.onDrag(drag);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().KANAN, c.right);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().KIRI, c.left);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().ATAS, c.up);
        EXPECT_EQ(f.world.record<PlayerControlRecord>().BAWAH, c.down);
        EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, c.speedX);
        EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpatasbawah, c.speedY);
        EXPECT_FLOAT_EQ(pad.xpos, f.knob().x);
        EXPECT_FLOAT_EQ(pad.ypos, f.knob().y);
        EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikananslow, 1);
    }
}

// Both look controls in one scene: the look stick at rest writes no speeds over the
// swipe's, and once more 0 when it is let go.
TEST(SwipePad, ItsUnitSpeedHoldsNextToALookStickAtRest) {
    InputFixture f;
    f.start([](World& w) {
        InputFixture::pad<ControlSwipe>(w);
        Object& look = w.newObject("Look");
        look.add<RectTransform>().sizeDelta = {InputFixture::kPad, InputFixture::kPad};
        // With the look stick's centre at 0, -300, the later press at -90, -300 lies 90 to its
        // left: the knob goes to -60 and the speed becomes -60 / 80 = -0.75.
        look.get<RectTransform>()->anchoredPosition = {0, -300};
        look.add<Image>();
        w.newObject("Knob", &look).add<RectTransform>();
        w.find("Look/Knob")->add<Image>();
        look.add<ControlAnalog>();
    });
    PointerEvent swipe = InputFixture::at(20, 0);
    f.control<ControlSwipe>().onPointerDown(swipe);
    // Several frames, because a resting look stick that wrote its 0 would wipe out the swipe's 1
    // in the first of them.
    f.frames(3);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 1);
    auto& look = *f.world.find("Look")->get<ControlAnalog>();
    PointerEvent press = InputFixture::at(-90, -300);
    look.onPointerDown(press);
    f.frames(1);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, -0.75f);
    look.onPointerUp(press);
    f.frames(1);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0);
    f.control<ControlSwipe>().onDrag(swipe);
    f.frames(2);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 1);
}

// Release zeroes both speeds at once, without waiting for a frame, and stores its point in
// xposstart and yposstart. Whoever reads the flags afterwards still sees the last direction. The
// knob sits at the pressed point itself, 30, 20, without the scaling that the two sticks apply.
TEST(SwipePad, EveryPressMeasuresFromTheCentreAndReleaseStopsTheTurn) {
    InputFixture f;
    f.start([](World& w) { InputFixture::pad<ControlSwipe>(w); });
    auto& pad = f.control<ControlSwipe>();
    PointerEvent e = InputFixture::at(30, 20);
    pad.onPointerDown(e);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().KANAN && f.world.record<PlayerControlRecord>().ATAS);
    EXPECT_EQ(Log::lines().back(), "atas");
    pad.onPointerUp(e);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpkirikanan, 0);
    EXPECT_FLOAT_EQ(f.world.record<PlayerControlRecord>().SpeedUpatasbawah, 0);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().KANAN && f.world.record<PlayerControlRecord>().ATAS);  // the flags keep their last values
    EXPECT_FLOAT_EQ(pad.xposstart, 30);
    EXPECT_FLOAT_EQ(pad.yposstart, 20);
    EXPECT_EQ(f.knob(), (Vec2{30, 20}));  // the knob and the input stay where they were
    EXPECT_FLOAT_EQ(pad.inputVector.x, 30 / InputFixture::kPad);
    // The next press starts from the centre again, not from where the last one let go.
    PointerEvent again = InputFixture::at(12, 0);
    // From the centre, 12 is past the 8 units to the right. From the 30 stored by the release it
    // would be 12 - 30 = -18, a swipe to the left, and KANAN would be false.
    pad.onPointerDown(again);
    EXPECT_FLOAT_EQ(pad.xposstart, 0);
    EXPECT_TRUE(f.world.record<PlayerControlRecord>().KANAN);
}

}  // namespace
}  // namespace lompat
