// JoystickROTATION: a look pad. A finger put down anywhere on the pad's area shows a ring
// under it that trails the finger; the ring's movement from frame to frame turns objects
// about their vertical axis (yaw, unlimited) and their horizontal axis (pitch, at most
// 3 degrees a frame, clamped).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class RectTransform;
class Canvas;
class Camera;

class JoystickROTATION : public Component {
public:
    enum AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
    static constexpr float kPitchStep = 3;
    static constexpr float kPitchUp = 60, kPitchDown = 320;

    float RotationSpeedawal = 0;
    float RotationSpeed = 0;
    float RotationSpeedtambahan = 0;
    bool istouchpadactive = false;
    float rotx = 0, roty = 0;
    ObjectRef RotatableH, RotatableH2, RotatableV, RotatableV2;
    bool InvertedV = true;
    bool ClampedV = true;
    Vec2 currentMousePosition{0, 0}, mouseDeltaPosition{0, 0}, lastMousePosition{0, 0};
    float handleRange = 1;
    float deadZone = 0;
    int axisOptions = Both;
    bool snapX = false, snapY = false;
    ObjectRef background, handle;
    RectTransform* baseRect = nullptr;
    Canvas* canvas = nullptr;
    Camera* cam = nullptr;
    Vec2 input{0, 0};

    float HandleRange() const { return handleRange; }
    void setHandleRange(float v);
    float DeadZone() const { return deadZone; }
    void setDeadZone(float v);
    int AxisOptionsValue() const { return axisOptions; }
    void setAxisOptions(int v) { axisOptions = v; }
    bool SnapX() const { return snapX; }
    void setSnapX(bool v) { snapX = v; }
    bool SnapY() const { return snapY; }
    void setSnapY(bool v) { snapY = v; }

    void onStart() override;
    void onFrame() override;
    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;

    // The pitch angle (0..360) the clamp leaves: strictly between 60 and 320 it goes to the
    // nearer limit's side of 180.
    static float clampPitch(float x);

    static void registerType(Registry& registry);

private:
    RectTransform* ring() const;
    RectTransform* knob() const;
};

}  // namespace lompat
