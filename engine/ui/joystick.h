// The on-screen stick: a round pad that turns a press and drag into two axis values in
// -1..1. Fixed sticks stay put; floating ones jump to where the press lands; dynamic ones
// also follow a drag that leaves the pad.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class RectTransform;
struct PointerEvent;

enum class JoystickKind { Fixed, Floating, Dynamic };

class Joystick : public Component {
public:
    std::string joystickType = "Fixed";  // scene value: Fixed, Floating or Dynamic
    float handleRange = 1.f;              // handle travel, in pad radii
    float deadZone = 0.f;                 // inputs shorter than this read as 0
    float moveThreshold = 1.f;            // dynamic: how far the press may leave the pad
    bool snapX = false, snapY = false;    // the axis reads -1, 0 or 1
    ObjectRef background;                 // the pad; the stick's own rect when empty
    ObjectRef handle;                     // the knob that shows the input

    JoystickKind kind() const;
    // The axis values, snapped where the axis asks for it.
    float horizontal() const { return snapX ? snap(input_.x, input_.y) : input_.x; }
    float vertical() const { return snapY ? snap(input_.y, input_.x) : input_.y; }
    Vec2 direction() const { return input_; }
    bool held() const { return pointer_ != kNoPointer; }

    void onCreate() override;
    void onDeactivate() override;
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;

    // An axis snaps to its sign when the input points within 67.5 degrees of it, so the
    // eight compass directions read as whole values.
    static float snap(float value, float other);

private:
    static constexpr int kNoPointer = -1000;
    RectTransform* pad();
    void follow(Vec2 screen);
    void moveRect(RectTransform& rect, Vec2 screenCenter);
    void release();
    void placeKnob(Vec2 anchored);
    Vec2 input_{0, 0};
    Vec2 restPosition_{0, 0};
    int pointer_ = kNoPointer;
};

void registerJoystick(Registry& registry);

}  // namespace lompat
