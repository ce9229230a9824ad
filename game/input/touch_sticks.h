// The on-screen controls of the mouse-look player: the look stick (ControlAnalog), the
// move stick (ControlAnalogmove) and the swipe pad (ControlSwipe), and the shared control
// fields they write and PlayerControl reads. Each sits on a UI image, the pad, whose first
// child image is the knob; none moves anything itself.
#pragma once
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/input/player_control_record.h"

namespace lompat {

class Registry;
class Image;
class RectTransform;
struct PointerEvent;

// The shared control fields, owned by PlayerControl (which derives from this), so the
// sticks need not see the controller.
struct PlayerControlShared {
    using Record = PlayerControlRecord;

    static void registerRecord(Registry& registry);
};

// The drag routine the three controls share, and the two axis queries.
class TouchControl : public Component {
public:
    Image* bgImg = nullptr;
    Image* joystickImg = nullptr;
    Vec3 inputVector{0, 0, 0};

    void onActivate() override;
    // inputVector's x (z), or the platform's axis when that is exactly 0.
    float Horizontal() const;
    float Vertical() const;

    // The knob's offset from its rest point; (0, 0) without a knob.
    Vec2 knob() const;

protected:
    // scale: what the pad-relative point is multiplied by; divisor: the knob's travel is
    // the pad's size over it.
    TouchControl(float scale, float divisor) : scale_(scale), divisor_(divisor) {}
    // False when the point cannot be placed in the pad (no pad, or an empty one).
    bool drag(const PointerEvent& e);
    void rest();
    void placeKnob(Vec2 p);

private:
    RectTransform* padRect() const;
    float scale_, divisor_;
};

class ControlAnalog : public TouchControl {
public:
    ControlAnalog() : TouchControl(1.f, 1.5f) {}
    void onFrame() override;
    void onDeactivate() override;
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    static void registerType(Registry& registry);

private:
    void letGo();
    bool held_ = false;
    bool settling_ = false;  // let go: the next frame writes the speeds of the knob at rest
};

class ControlAnalogmove : public TouchControl {
public:
    ControlAnalogmove() : TouchControl(2.f, 1.3f) {}
    void onFrame() override;
    void onDeactivate() override;
    void onPointerDown(PointerEvent& e) override { onDrag(e); }
    void onDrag(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    static void registerType(Registry& registry);

private:
    void walkFromKnob();
};

class ControlSwipe : public TouchControl {
public:
    float xpos = 0, xposstart = 0;
    float ypos = 0, yposstart = 0;

    ControlSwipe() : TouchControl(1.f, 1.f) {}
    void onDeactivate() override;
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    static void registerType(Registry& registry);
};

}  // namespace lompat
