// HitFeedback: what a player sees and hears when an attack lands on this object. The first
// mesh renderer of the object or its children is drawn in `flashColor` for `flashTime`
// seconds (parts that take the renderer's colour turn that colour) and its object squashes
// by `squash` (wider and lower), easing back over the same time; a copy of `sound` is
// spawned where the object stands. Enemy and ObjectBisaDestroy call play() for each hit
// they count.
#pragma once
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;
class MeshRenderer;
class Template;

class HitFeedback : public Component {
public:
    Color flashColor{1, 0.3f, 0.25f};
    float flashTime = 0.15f;
    float squash = 0;
    const Template* sound = nullptr;
    int hits = 0;           // hits shown so far
    bool flashing = false;  // the flash colour is on

    void play();
    void onDeactivate() override;

    static void registerType(Registry& registry);

private:
    Routine fade();
    void show(float amount);  // 1 at the hit, 0 at rest
    MeshRenderer* shown_ = nullptr;
    Color restColor_{1, 1, 1};
    Vec3 restScale_{1, 1, 1};
    float left_ = 0;
};

}  // namespace lompat
