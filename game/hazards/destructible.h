// What fills a course and reacts to the runner. ObjectBisaDestroy is a target the runner
// smashes: hits lower its health on a floating bar that faces the camera and make it
// bulge; at the end it falls apart, throws out coins, hides its linked objects and, three
// seconds later, goes and leaves one target fewer in PlayerSave's jumlahMUSUH.
// newAnimMeshRandom gives an object a random colour animation and sizes it by the level's
// difficulty; animatorDETECT runs an animation only while the runner is near.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Rigidbody;
class Animator;
class MeshRenderer;
class BoxCollider;
class CapsuleCollider;
class Template;

class ObjectBisaDestroy : public Component {
public:
    struct Hit {
        float damage;  // before DEFENSE
        bool bulge;
    };
    // What a contact with an attack volume of this tag does; none for other tags.
    static std::optional<Hit> hitFor(std::string_view tag);

    static constexpr float kDestroyedAt = 0.05f;
    static constexpr float kBulge = 4.f, kShrinkPerFrame = 0.25f;
    static constexpr float kBarGrowDistance = 60.f;  // the bar is twice its size this far away
    static constexpr float kBarHideBeyond = 35.f;    // past the hit's distance, the bar goes
    static constexpr double kGoneAfter = 3;

    float darah = 1;
    float DEFENSE = 5;
    Rigidbody* rb = nullptr;
    bool sekali = false;
    CapsuleCollider* mesh = nullptr;
    BoxCollider* box = nullptr;
    float sizesavex = 0, sizesavey = 0, sizesavez = 0;
    float sizex = 0, sizey = 0;
    ObjectRef TARGETDARAH;
    ObjectRef TARGETDARAHfull;
    bool sedangdiserang = false;
    float distanceplayer = 0;
    float distanceplayersize = 0;
    bool iniBOXCOLIDER = false;
    const Template* SummonCOIN = nullptr;
    bool bisasummoncoin = true;
    int berapakoin = 0;
    int jumlahkoin = 1;
    ObjectRef ikutDestroy_1, ikutDestroy_2;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    Routine DestroySEKARANG();

    bool destroyed() const { return darah <= kDestroyedAt; }

    static void registerType(Registry& registry);

private:
    void hit(const Hit& h);
    void followCamera();
    void destroyedStep();
    void throwCoin();
    Object* runner();
    ObjectRef runner_;
    bool counted_ = false;  // jumlahMUSUH lowered
};

class newAnimMeshRandom : public Component {
public:
    static constexpr int kColours = 20;
    static constexpr float kEasyGrow = 0.22f, kHardShrink = 0.3f;

    Animator* anim = nullptr;
    int randomnomor = 0;
    bool RandomMaterial = false;
    bool AddMeshCollider = false;
    MeshRenderer* mat = nullptr;
    std::string namamaterial;
    bool ini_EASYMODE_otomatis = false;
    bool ini_HARDMODE_otomatis = false;
    float sizeXawal = 0, sizeYawal = 0, sizeZawal = 0;
    float sizeXmode = 0, sizeYmode = 0, sizeZmode = 0;

    void onStart() override;
    static void registerType(Registry& registry);

private:
    // Stores the scale, then grows (sign 1) or shrinks (sign -1) it by `part` per axis.
    void resize(float part, float sign);
};

class animatorDETECT : public Component {
public:
    static constexpr float kRange = 80.f;

    Animator* anim = nullptr;
    ObjectRef player_go;
    float ANIMSPEED = 0;

    void onStart() override;
    void onFrame() override;
    static void registerType(Registry& registry);
};

}  // namespace lompat
