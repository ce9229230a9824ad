// PlayerControl: the mouse-look player. It walks on the ground plane by the four walk
// flags (the move stick, or W, A, S, D), looks around with a yaw and pitch smoothed over
// the last requested angles (the look stick and the swipe pad), plays its attack
// animations, dies on touching an "ENEMY", and spawns its game-over or victory panel.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/input/touch_sticks.h"

namespace lompat {

class Registry;
class Animator;
class Template;

class PlayerControl : public Component, public PlayerControlShared {
public:
    // This app run's control fields.
    Record& shared() const { return world().record<Record>(); }
    static constexpr float kWalkSpeed = 3.f;  // units a second per walk flag

    const Template* PANELGAMEOVER = nullptr;
    const Template* PANELWIN = nullptr;
    float minimumX = -360, maximumX = 360;
    float minimumY = -30, maximumY = 30;
    float rotationX = 0, rotationY = 0;
    std::vector<float> rotArrayX, rotArrayY;
    float rotAverageX = 0, rotAverageY = 0;
    float frameCounter = 20;
    Quat originalRotation = quatIdentity();
    Animator* anim = nullptr;
    bool hidup = true;
    Quat yQuaternion = quatIdentity(), xQuaternion = quatIdentity();
    bool sekali = true;

    void onCreate() override;
    void onActivate() override;
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(Collision& collision) override;

    void VICTORY();
    void SIAPTEMBAK();
    void TEMBAK();

    // The angle modulo 360 (keeping its sign), then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    static void registerType(Registry& registry);

private:
    void keys();
    void turn();
    void smooth();
    void animate();
    void walk();
    // "siapattack" is one parameter used both as a bool and as a trigger.
    void setReady(bool on);
    void spawnHere(const Template* t);
};

}  // namespace lompat
