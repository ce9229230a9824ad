// Enemy: the hopping walker of the courses. It waits until the runner touches its trigger
// or an attack hits it, then chases the runner, hopping, until its hit points run out,
// plays its death and goes two seconds later. EnemyAnimator drives a creature's
// animation: a speed by difficulty, an attack repeated near the runner, frozen far away.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class Animator;
class Rigidbody;

class Enemy : public Component {
public:
    // Hop and chase figures of the walker.
    static constexpr float kChaseSpeed = 2.f;
    static constexpr float kArrived = 1.f;
    static constexpr float kTurnPerFrame = 10.f;  // degrees a frame, whatever the frame rate
    static constexpr int kBigHopMin = 9, kBigHopMax = 14;
    static constexpr float kSmallHop = 3.f;
    static constexpr double kHopEvery = 3;

    Animator* anim = nullptr;
    int darah = 0;
    int darahawal = 0;
    ObjectRef wayPoint;
    ObjectRef target;  // whose orientation the walker turns to
    Vec3 wayPointPos{0, 0, 0};
    float speed = 0;
    int randomposisi = 0;
    float randomX = 0, randomZ = 0;
    bool sekalimati = true;
    bool bisajalan = false;
    Rigidbody* rigid = nullptr;
    Vec3 jump{0, 2, 0};
    bool bisaloncat = false;

    void onActivate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collision& collision) override;

    // Sends the walker to a random point far out in the level.
    void RANDOMPOSISI();
    // The scene's way to start the comeback routine.
    void startRespawn();

    Routine BISAJALAN();
    Routine JUMP();
    Routine isdead();
    Routine respawntime();

    static void registerType(Registry& registry);

private:
    void chaseStep(float distanceToGoal);
    void moveToGoal();
    void setAnimBool(const char* name, bool on);
    void hop(float times);
};

// Ours: a walker that falls into a course's ravine (the trigger tagged "jurang" that
// catches the runner) leaves play there, instead of falling for as long as the level lasts.
class LostInRavine : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    static void registerType(Registry& r);
};

class EnemyAnimator : public Component {
public:
    static constexpr float kAttackRange = 50.f;
    static constexpr int kAttackDelayMax = 4;
    static constexpr float kSpeedSpread = 0.35f;

    ObjectRef player_go;
    Animator* anim = nullptr;
    bool level1 = false, level2 = false, level3 = false, level4 = false, level5 = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Routine attack();

    // The playback speed the level flags give, the highest set winning; 0 when none is set.
    static float levelSpeed(bool l1, bool l2, bool l3, bool l4, bool l5);

    static void registerType(Registry& registry);
};

}  // namespace lompat
