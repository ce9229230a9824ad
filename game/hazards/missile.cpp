// The effect that fires a projectile and the projectile's launch and thrust.
#include "game/hazards/missile.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"

namespace lompat {

void summonneweffect::onActivate() {
    speedtambahan = kLaunchSpeed;
    if (!misile) return;
    const Transform& t = object().transform();
    Object& copy = world().spawn(*misile, t.position(), t.rotation());
    if (auto* body = copy.get<Rigidbody>()) body->setVelocity(copy.transform().forward() * static_cast<float>(kLaunchSpeed));
}

void summonneweffect::registerType(Registry& r) {
    r.component<summonneweffect>("summonneweffect")
        .LOMPAT_FIELD(summonneweffect, misile)
        .LOMPAT_FIELD(summonneweffect, speedtambahan);
}

void misileScript::onStart() {
    bisajalan = true;
    rb = object().get<Rigidbody>();
    // Replaces whatever the launcher gave in the same frame.
    if (rb) rb->setVelocity(object().transform().up() * static_cast<float>(kecepatanmisilekeatas));
    startRoutine("Nonaktif", Nonaktif());
}

void misileScript::onFrame() {
    if (!bisajalan || !rb) return;
    const float push = static_cast<float>(kecepatanmisile) * static_cast<float>(world().time().deltaTime);
    rb->setVelocity(rb->velocity() + object().transform().forward() * push);
}

Routine misileScript::Nonaktif() {
    co_await wait(berapadetik);
    bisajalan = false;
}

void misileScript::registerType(Registry& r) {
    using M = misileScript;
    r.component<M>("misileScript")
        .LOMPAT_FIELD(M, kecepatanmisile)
        .LOMPAT_FIELD(M, kecepatanmisilekeatas)
        .LOMPAT_FIELD(M, berapadetik)
        .LOMPAT_FIELD(M, bisajalan);
}

// The one struck has its own contact in the same step, so removing this object at the end
// of the frame takes nothing from it.
void GoneOnImpact::onCollisionEnter(Collision&) { world().destroy(object()); }

void GoneOnImpact::registerType(Registry& r) { r.component<GoneOnImpact>("GoneOnImpact"); }

}  // namespace lompat
