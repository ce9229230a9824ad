// The on-screen stick.
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {

// Turns one pointer's press and drag into a 2D input and moves the pad and knob to show it. A
// press claims the stick by storing its pointer id; follow() then works out input_ from the pad's
// current rectangle, on the press and on that pointer's drags, and release() resets the stick on
// pointer up or deactivation. onCreate has to run while the pad is at its rest place, since
// release() sends a moved pad back there.
JoystickKind Joystick::kind() const {
    if (joystickType == "Floating") return JoystickKind::Floating;
    if (joystickType == "Dynamic") return JoystickKind::Dynamic;
    return JoystickKind::Fixed;
}

float Joystick::snap(float value, float other) {
    // Without this, two zero inputs would get past the length test (0 < 0 is false) and read as
    // -1. For 0.3 against 0.9 the length is 0.95 and the limit 0.36, so that axis reads 0.
    if (value == 0) return 0;
    const float length = std::sqrt(value * value + other * other);
    constexpr float kCos67_5 = 0.38268343f;
    if (std::fabs(value) < length * kCos67_5) return 0;
    return value > 0 ? 1.f : -1.f;
}

RectTransform* Joystick::pad() {
    Object* o = background ? background.get() : &object();
    return o->get<RectTransform>();
}

void Joystick::onCreate() {
    if (joystickType != "Fixed" && joystickType != "Floating" && joystickType != "Dynamic")
        Log::line(std::string("Joystick on ").append(object().path()).append(": unknown joystickType \"")
                      .append(joystickType).append("\", using Fixed"));
    if (RectTransform* r = pad()) restPosition_ = r->anchoredPosition;
}

void Joystick::onDeactivate() { release(); }

void Joystick::moveRect(RectTransform& rect, Vec2 screenCenter) {
    rect.anchoredPosition += screenCenter - rect.screenRect().center();
}

void Joystick::onPointerDown(PointerEvent& e) {
    // The first pointer keeps the stick; a second finger is ignored until the release.
    if (held()) return;
    pointer_ = e.id;
    RectTransform* r = pad();
    // Moved before follow() measures the pad, so the input starts at zero under the finger.
    if (r && kind() != JoystickKind::Fixed && background) moveRect(*r, e.position);
    follow(e.position);
}

void Joystick::onDrag(PointerEvent& e) {
    if (e.id == pointer_) follow(e.position);
}

void Joystick::onPointerUp(PointerEvent& e) {
    if (e.id == pointer_) release();
}

void Joystick::follow(Vec2 screen) {
    RectTransform* r = pad();
    if (!r) return;
    Rect rect = r->screenRect();
    const Vec2 radius = rect.size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 offset = (screen - rect.center()) / radius;
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With a radius of 50, a threshold of 1 and a finger 80 pixels right of the centre, the offset
    // is 1.6: the pad moves 30 pixels and the offset becomes 1.
    if (kind() == JoystickKind::Dynamic && background && length > moveThreshold) {
        // The pad trails the finger so the stick stays at the edge of its travel.
        const Vec2 excess = offset / length * (length - moveThreshold) * radius;
        moveRect(*r, rect.center() + excess);
        offset = offset / length * moveThreshold;
        length = moveThreshold;
    }
    if (length > 1) {
        offset /= length;
        length = 1;
    }
    // Values past the dead zone are not rescaled: with a dead zone of 0.2, a length of 0.25 still
    // reads 0.25.
    input_ = length < deadZone ? Vec2{0, 0} : offset;
    placeKnob(input_ * radius * handleRange);
}

void Joystick::placeKnob(Vec2 anchored) {
    if (Object* h = handle.get())
        if (auto* hr = h->get<RectTransform>()) hr->anchoredPosition = anchored;
}

void Joystick::release() {
    pointer_ = kNoPointer;
    input_ = Vec2{0, 0};
    placeKnob(Vec2{0, 0});
    if (kind() != JoystickKind::Fixed && background)
        if (RectTransform* r = pad()) r->anchoredPosition = restPosition_;
}

void registerJoystick(Registry& r) {
    r.component<Joystick>("Joystick")
        .LOMPAT_FIELD(Joystick, joystickType)
        .LOMPAT_FIELD(Joystick, handleRange)
        .LOMPAT_FIELD(Joystick, deadZone)
        .LOMPAT_FIELD(Joystick, moveThreshold)
        .LOMPAT_FIELD(Joystick, snapX)
        .LOMPAT_FIELD(Joystick, snapY)
        .LOMPAT_FIELD(Joystick, background)
        .LOMPAT_FIELD(Joystick, handle);
}

}  // namespace lompat
