// The objects around a course's checkpoints: markers that register the checkpoint
// positions and hide once reached, the coin reward panel, numbered health pickups and
// score coins.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class Template;
class Animator;
class SphereCollider;
class Rigidbody;
class Random;

class logicOBJECT : public Component {
public:
    // A stored state of 100 means reached; above this it counts as reached at start.
    static constexpr int kReachedAbove = 50;
    static constexpr float kAnimationRange = 55;

    bool iniCHECKPOINT = false;
    ObjectRef checkpointOBJ;
    Animator* anim = nullptr;
    SphereCollider* sphere = nullptr;
    ObjectRef player_go;
    int savecheckpoint = 1;
    int nomorposisi = 0;
    Vec3 posisinya{0, 0, 0};

    void onActivate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    // "save" + scene + the marker's x, y and z now.
    const std::string& stateKey();

    static void registerType(Registry& registry);

private:
    void setOpen(bool open);
    std::string key_;
    Vec3 keyPosition_{0, 0, 0};
};

class Reward_Checkpoint : public Component {
public:
    ObjectRef TOTALHADIAH;
    int randomgacha = 0, randomcoin = 0, tambahancoin = 0, jumlahcoin = 0;

    void onActivate() override;
    void CLAIM_REWARD();

    // The coins of a draw of 1 to 99; 93 keeps `current`; never 0.
    static int coinsFor(int gacha, int current, Random& random);

    static void registerType(Registry& registry);
};

class DarahObject : public Component {
public:
    int iniNOMOBERAPAR = 0;
    ObjectRef checkpoint;
    const Template* suaraCHECKPOINT = nullptr;

    void onActivate() override;
    void onFrame() override;
    void onCollisionEnter(Collision& collision) override;

    static void registerType(Registry& registry);

private:
    std::string key_;
};

class checkpoint : public Component {
public:
    bool scorepoint = false;
    Rigidbody* rigid = nullptr;

    void onActivate() override;
    void onTriggerEnter(Collider& other) override;

    static void registerType(Registry& registry);

private:
    void jump();
};

}  // namespace lompat
