// The look pad's stick mechanics and how its ring's movement becomes rotation.
#include "game/input/look_pad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/state/player_save_record.h"

namespace lompat {

namespace {

// Turns a dragged finger into yaw and pitch steps for the referenced objects. A press puts the
// ring under the finger and works out the turn speed, drags pull the ring along, and the frame
// step turns the targets by the ring's movement since the frame before, until a release hides it.
// Drag and frame step meet only in the ring's anchoredPosition and istouchpadactive, so code that
// moves the ring otherwise must also reset lastMousePosition, or the view jumps.
Transform* transformOf(const ObjectRef& ref) {
    Object* o = ref.get();
    return o ? &o->transform() : nullptr;
}

// Multiplying on the right turns about the object's own axis, not its parent's. A null transform
// is skipped, so an empty reference is simply left out.
void turnAbout(Transform* t, float degrees, Vec3 ownAxis) {
    if (t) t->setLocalRotation(t->localRotation() * angleAxis(degrees, ownAxis));
}

void setPitch(Transform* t, float x) {
    if (!t) return;
    const Vec3 e = t->localEulerAngles();
    t->setLocalEulerAngles({x, e.y, e.z});
}

}  // namespace

RectTransform* JoystickROTATION::ring() const { return componentOf<RectTransform>(background); }
RectTransform* JoystickROTATION::knob() const { return componentOf<RectTransform>(handle); }

void JoystickROTATION::setHandleRange(float v) { handleRange = std::fabs(v); }
void JoystickROTATION::setDeadZone(float v) { deadZone = std::fabs(v); }

// Allowed are 0..60 and 320..360: 75 becomes 60 and 300 becomes 320. A 3 degree step cannot leap
// the gap between the limits, as 320 less 3 is 317, which goes back to 320.
float JoystickROTATION::clampPitch(float x) {
    if (x > kPitchUp && x < kPitchDown) return x < 180 ? kPitchUp : kPitchDown;
    return x;
}

void JoystickROTATION::onStart() {
    setHandleRange(handleRange);
    setDeadZone(deadZone);
    baseRect = object().get<RectTransform>();
    canvas = object().getInParent<Canvas>();
    if (!canvas) Log::line("The Joystick is not placed inside a canvas");
    if (RectTransform* r = ring()) r->pivot = {0.5f, 0.5f};
    if (RectTransform* k = knob()) {
        k->anchorMin = k->anchorMax = k->pivot = {0.5f, 0.5f};
        k->anchoredPosition = {0, 0};
    }
}

void JoystickROTATION::onDrag(PointerEvent& e) {
    // Canvases here draw straight onto the screen, never through a camera.
    cam = nullptr;
    RectTransform* r = ring();
    if (!canvas || !r) return;
    const Rect ringRect = r->screenRect();
    const Vec2 centre = ringRect.center();
    const Vec2 radius = ringRect.size() * 0.5f;
    const float scale = canvas->scaleFactor();
    if (radius.x <= 0 || radius.y <= 0) return;
    input = (e.position - centre) / (radius * scale);
    if (axisOptions == Horizontal) input.y = 0;
    if (axisOptions == Vertical) input.x = 0;
    const float m = glm::length(input);
    const Vec2 n = m > 1e-5f ? input / m : Vec2{0, 0};
    if (m > deadZone) {
        // The ring follows by the excess over the dead zone. With canvas scale 1, radius 100 and
        // deadZone 0.2, a finger 150 to the right gives m = 1.5 and moves the ring 130, leaving
        // the finger 20 from its centre. This needs the full m, so it comes before input is cut to
        // length 1.
        r->anchoredPosition += radius * n * (m - deadZone);
        if (r->anchoredPosition.x != 0) istouchpadactive = true;
    }
    if (m <= deadZone) input = {0, 0};
    else if (m > 1) input = n;
    if (RectTransform* k = knob()) k->anchoredPosition = handleRange * radius * input;
}

void JoystickROTATION::onPointerDown(PointerEvent& e) {
    onDrag(e);
    RectTransform* r = ring();
    if (!r || !baseRect) return;
    const Vec2 local = canvas ? baseRect->screenToLocal(e.position) : Vec2{0, 0};
    const Vec2 size = baseRect->screenRect().size();
    // Shifts the origin from the pad's pivot to the ring's anchor: on a 400 wide pad with pivot
    // 0.5 and ring anchor 0, a local x of -100 gives -100 - 0 + 200 = 100. It replaces any shift
    // onDrag has just made.
    r->anchoredPosition = local - r->anchorMax * size + baseRect->pivot * size;
    r->object().setActive(true);
    // Equal positions make the first movement 0, so placing the ring turns nothing.
    currentMousePosition = lastMousePosition = r->anchoredPosition;
    mouseDeltaPosition = {0, 0};
    // Read at each press, so a changed setting counts from the next one: base speed 2 with a saved
    // 5 gives 2 + 1 = 3.
    RotationSpeedtambahan = world().record<PlayerSaveRecord>().speedsensitivetambahan / 5;
    RotationSpeed = RotationSpeedawal + RotationSpeedtambahan;
}

void JoystickROTATION::onPointerUp(PointerEvent&) {
    if (RectTransform* r = ring()) r->object().setActive(false);
    istouchpadactive = false;
    input = {0, 0};
    if (RectTransform* k = knob()) k->anchoredPosition = {0, 0};
}

void JoystickROTATION::onFrame() {
    rotx = lastMousePosition.x;
    roty = currentMousePosition.x;
    if (!istouchpadactive) return;
    RectTransform* r = ring();
    if (!r) return;
    currentMousePosition = r->anchoredPosition;
    mouseDeltaPosition = currentMousePosition - lastMousePosition;

    turnAbout(transformOf(RotatableH), RotationSpeed * mouseDeltaPosition.x, vecUp());
    turnAbout(transformOf(RotatableH2), RotationSpeed * mouseDeltaPosition.x, vecUp());

    if (Transform* v = transformOf(RotatableV)) {
        const float a = mouseDeltaPosition.y * RotationSpeed;
        // With InvertedV and speed 0.2, a rise of 10 gives -2, and one of 20 gives -4, cut to -3.
        const float step = std::clamp(InvertedV ? -a : a, -kPitchStep, kPitchStep);
        turnAbout(v, step, vecRight());
        turnAbout(transformOf(RotatableV2), step, vecRight());
        if (ClampedV) {
            // RotatableV2 takes RotatableV's clamped pitch outright, so the two cannot drift apart
            // in pitch while ClampedV is on.
            const float x = clampPitch(v->localEulerAngles().x);
            setPitch(v, x);
            setPitch(transformOf(RotatableV2), x);
        }
    }
    lastMousePosition = currentMousePosition;
}

void JoystickROTATION::registerType(Registry& r) {
    using J = JoystickROTATION;
    r.component<J>("JoystickROTATION")
        .LOMPAT_FIELD(J, RotationSpeedawal)
        .LOMPAT_FIELD(J, RotationSpeed)
        .LOMPAT_FIELD(J, RotationSpeedtambahan)
        .LOMPAT_FIELD(J, istouchpadactive)
        .LOMPAT_FIELD(J, rotx)
        .LOMPAT_FIELD(J, roty)
        .LOMPAT_FIELD(J, RotatableH)
        .LOMPAT_FIELD(J, RotatableH2)
        .LOMPAT_FIELD(J, RotatableV)
        .LOMPAT_FIELD(J, RotatableV2)
        .LOMPAT_FIELD(J, InvertedV)
        .LOMPAT_FIELD(J, ClampedV)
        .LOMPAT_FIELD(J, currentMousePosition)
        .LOMPAT_FIELD(J, mouseDeltaPosition)
        .LOMPAT_FIELD(J, lastMousePosition)
        .LOMPAT_FIELD(J, handleRange)
        .LOMPAT_FIELD(J, deadZone)
        .LOMPAT_FIELD(J, axisOptions)
        .LOMPAT_FIELD(J, snapX)
        .LOMPAT_FIELD(J, snapY)
        .LOMPAT_FIELD(J, background)
        .LOMPAT_FIELD(J, handle)
        .LOMPAT_FIELD(J, input)
        .op("setHandleRange", &J::setHandleRange)
        .op("setDeadZone", &J::setDeadZone)
        .op("setAxisOptions", &J::setAxisOptions)
        .op("setSnapX", &J::setSnapX)
        .op("setSnapY", &J::setSnapY);
}

}  // namespace lompat
