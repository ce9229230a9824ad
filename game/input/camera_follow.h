// Camera followers: two that trail the runner on the ground plane with a spring-like lag,
// two that ease their rotation towards a target's, and CameraZoomInOut, pinch and wheel
// zoom and one-finger panning of an overhead orthographic camera.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class Camera;

// Both position followers: the runner is looked up once, 0.1 s after start.
class PositionFollower : public Component {
public:
    static constexpr double kSearchDelay = 0.1;

    Transform* player = nullptr;
    float offsetX = 0;
    float offsetZ = 0;
    float dampTime = 0;
    Vec3 velocity{0, 0, 0};
    ObjectRef player_go;

    void onStart() override;
    void onFrame() override;
    Routine mulaifollow();

protected:
    // What the search sets once it found the runner.
    virtual void found() {}
};

class FollowPosisiTarget : public PositionFollower {
public:
    bool endSEARCH = false;
    static void registerType(Registry& registry);

protected:
    void found() override { endSEARCH = true; }
};

class CameraTracksPlayer : public PositionFollower {
public:
    static void registerType(Registry& registry);
};

class RotationFollower : public Component {
public:
    ObjectRef target;
    float rotateSpeed = 9;

    void onFrame() override;
};

class FollowRotasiTarget : public RotationFollower {
public:
    static void registerType(Registry& registry);
};

class followtarget : public RotationFollower {
public:
    static void registerType(Registry& registry);
};

// Normalised linear interpolation along the shorter way, t clamped to 0..1.
Quat nlerp(Quat from, Quat to, float t);

class CameraZoomInOut : public Component {
public:
    static constexpr float kPinchScale = 0.01f;

    Vec3 touchStart{0, 0, 0};
    float zoomOutMin = 1;
    float zoomOutMax = 8;

    void onFrame() override;
    void zoom(float increment);

    static void registerType(Registry& registry);

private:
    Camera* mainCamera() const;
};

// The world point an orthographic camera shows at a screen point (pixels, origin
// bottom-left); a perspective camera gives its own position, as at zero depth.
Vec3 screenToWorldPoint(const Camera& camera, Vec2 screenPoint, Vec2 screenSize);

}  // namespace lompat
