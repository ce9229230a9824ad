// The on-screen stick: axis values, dead zone, snapping, and the three kinds.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

// A 200 x 200 touch area at the screen centre holding a 100 x 100 pad.
struct Stick {
    // The default screen is 1280 x 720, so the area, and the pad and knob inside it, are centred
    // on (640, 360).
    World world;
    Joystick* stick;
    RectTransform* pad;
    RectTransform* knob;
    // The kind, pad and knob are set before onCreate() is called by hand, so the stick starts up
    // with its wiring in place.
    explicit Stick(const char* kind, bool separatePad = true) {
        Object& area = world.createObject("Area");
        area.add<RectTransform>().sizeDelta = {200, 200};
        Object& padObject = world.createObject("Pad", &area);
        pad = &padObject.add<RectTransform>();
        Object& knobObject = world.createObject("Knob", &padObject);
        knob = &knobObject.add<RectTransform>();
        stick = &area.add<Joystick>();
        stick->joystickType = kind;
        if (separatePad) stick->background = &padObject;
        stick->handle = &knobObject;
        stick->onCreate();
    }
    void press(float x, float y) { send(&Joystick::onPointerDown, x, y); }
    void drag(float x, float y) { send(&Joystick::onDrag, x, y); }
    void release() { send(&Joystick::onPointerUp, 0, 0); }
    // Calls the handler directly, without a router. The offset counts from the screen centre, so
    // press(25, 0) arrives at (665, 360), and the untouched default id makes press, drag and
    // release one pointer.
    void send(void (Joystick::*f)(PointerEvent&), float x, float y) {
        PointerEvent e;
        e.position = {640 + x, 360 + y};
        (stick->*f)(e);
    }
};

struct AxisCase {
    Vec2 offset;  // pixels from the pad centre; the pad radius is 50
    Vec2 expected;
};

TEST(Joystick, FixedStickReadsOffsetOverRadiusClampedToOne) {
    // The last two cases share a result: (30, 40) is exactly 50 long, and (300, 400) is cut back
    // along its own direction. Clamping each axis by itself would give (1, 1) there.
    for (AxisCase c : {AxisCase{{25, 0}, {0.5f, 0}}, {{0, -50}, {0, -1}}, {{200, 0}, {1, 0}}, {{30, 40}, {0.6f, 0.8f}},
                       {{300, 400}, {0.6f, 0.8f}}}) {
        Stick s("Fixed");
        s.press(c.offset.x, c.offset.y);
        EXPECT_NEAR(s.stick->horizontal(), c.expected.x, 1e-5);
        EXPECT_NEAR(s.stick->vertical(), c.expected.y, 1e-5);
        EXPECT_NEAR(s.knob->anchoredPosition.x, c.expected.x * 50, 1e-3);
        s.release();
        EXPECT_EQ(s.stick->horizontal(), 0);
        EXPECT_EQ(s.knob->anchoredPosition, (Vec2{0, 0}));
    }
}

// (5, 5) is about 7.1 pixels long, or 0.14 of the radius, which is under 0.2. Past the zone the
// value is not rescaled: 15 / 50 reads 0.3.
TEST(Joystick, DeadZoneReadsZero) {
    Stick s("Fixed");
    s.stick->deadZone = 0.2f;
    s.press(5, 5);
    EXPECT_EQ(s.stick->direction(), (Vec2{0, 0}));
    s.drag(15, 0);
    EXPECT_NEAR(s.stick->horizontal(), 0.3f, 1e-5);
}

struct SnapCase {
    float value, other, snapped;
};

TEST(Joystick, SnappingGivesWholeValuesInEightDirections) {
    // The last pairs lie on either side of 22.5 degrees from the other axis: 0.3 against 0.9 is
    // about 18 degrees and gives 0, 0.4 against 0.9 is about 24 and gives 1.
    for (SnapCase c : {SnapCase{0.5f, 0, 1}, {-0.2f, 0.1f, -1}, {0.5f, 0.5f, 1}, {0.3f, 0.9f, 0}, {0, 1, 0}, {0.4f, 0.9f, 1}})
        EXPECT_EQ(Joystick::snap(c.value, c.other), c.snapped) << c.value << ", " << c.other;
    Stick s("Fixed");
    s.stick->snapX = true;
    s.press(15, 45);
    EXPECT_EQ(s.stick->horizontal(), 0);
    EXPECT_NEAR(s.stick->vertical(), 0.9f, 1e-5);  // the other axis is not snapped
}

TEST(Joystick, FloatingPadJumpsToThePressAndBack) {
    Stick s("Floating");
    s.press(-300, -100);
    EXPECT_EQ(s.pad->screenRect().center(), (Vec2{340, 260}));
    EXPECT_EQ(s.stick->direction(), (Vec2{0, 0}));
    // The press put the pad centre under the finger, so 25 pixels to the right is half the radius.
    s.drag(-275, -100);
    EXPECT_NEAR(s.stick->horizontal(), 0.5f, 1e-5);
    s.release();
    EXPECT_EQ(s.pad->anchoredPosition, (Vec2{0, 0}));
}

TEST(Joystick, DynamicPadFollowsADragThatLeavesIt) {
    Stick s("Dynamic");
    s.press(0, 0);
    // The drag ends 100 pixels beyond the radius, so the pad centre moves by 100 to x 740.
    s.drag(150, 0);
    EXPECT_NEAR(s.stick->horizontal(), 1, 1e-5);
    EXPECT_NEAR(s.pad->screenRect().center().x, 640 + 100, 1e-3);
    s.drag(100, 0);  // back inside the moved pad
    EXPECT_NEAR(s.stick->horizontal(), 0, 1e-5);
}

TEST(Joystick, OnlyThePressingPointerSteers) {
    Stick s("Fixed");
    s.press(25, 0);
    PointerEvent other;
    other.id = 3;
    // Straight above the pad centre by a full radius: if this pointer steered, the stick would
    // read (0, 1).
    other.position = {640, 410};
    s.stick->onDrag(other);
    s.stick->onPointerUp(other);
    EXPECT_NEAR(s.stick->horizontal(), 0.5f, 1e-5);
    EXPECT_TRUE(s.stick->held());
}

}  // namespace
}  // namespace lompat
