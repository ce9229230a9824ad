// Projectiles. summonneweffect sits on an effect and fires one copy of its projectile
// template straight ahead each time the effect is activated. misileScript sits on the
// projectile: thrown upwards at launch, then pushed along its own forward direction for
// a set time, after which physics alone moves it. Neither reacts to contacts or removes
// the projectile; the scene gives it a lifetime, and GoneOnImpact ends it at its first
// collision (a shot that strikes once, rather than lingering where it hit).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Rigidbody;
class Template;

class summonneweffect : public Component {
public:
    static constexpr int kLaunchSpeed = 30;

    const Template* misile = nullptr;
    int speedtambahan = kLaunchSpeed;

    void onActivate() override;
    static void registerType(Registry& registry);
};

class misileScript : public Component {
public:
    Rigidbody* rb = nullptr;
    int kecepatanmisile = 0;        // forward push, units per second squared
    int kecepatanmisilekeatas = 0;  // upward launch speed
    float berapadetik = 0;          // how long the push lasts
    bool bisajalan = true;

    void onStart() override;
    void onFrame() override;
    Routine Nonaktif();
    static void registerType(Registry& registry);
};

class GoneOnImpact : public Component {
public:
    void onCollisionEnter(Collision& collision) override;
    static void registerType(Registry& registry);
};

}  // namespace lompat
