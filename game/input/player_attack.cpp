// The mouse-look player's attacks: a volume on for a moment, then a pause before the next.
#include "game/input/player_attack.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "game/input/player_control.h"

namespace lompat {

// Runs the attacks through one gate: swing refuses while the player is dead or that kind is still
// recovering, otherwise it books the next ready time, requests the animation through the shared
// record and switches the volume on. A melee attack then leaves a named routine to switch its
// volume off again, while SHOOT spawns a missile instead. Keys and registered operations reach the
// same methods, so both obey the same pauses.
bool PlayerAttack::swing(Kind kind, const ObjectRef& volume, float recoverFor) {
    const auto* player = object().get<PlayerControl>();
    if (player && !player->hidup) return false;
    const double now = world().time().time;
    // Each kind has its own ready time: a light swing at 10.0 with recovery 0.35 blocks light
    // swings until 10.35, but not a heavy one.
    auto& ready = readyAt_[static_cast<std::size_t>(kind)];
    if (now < ready) return false;
    ready = now + recoverFor;
    world().record<PlayerControlRecord>().TEMBAKANIM = true;
    // Off and on again: a target already inside the volume is hit anew.
    if (Object* v = volume.get()) {
        v->setActive(false);
        v->setActive(true);
    }
    return true;
}

void PlayerAttack::ATTACK() {
    if (!swing(Light, HIT, recovery)) return;
    // An earlier routine still waiting would cut the new swing short: with hitTime 0.5 and
    // recovery 0.35 it would fire 0.15 seconds in.
    stopRoutine("hitOff");
    startRoutine("hitOff", hitOff());
}

void PlayerAttack::ATTACK2() {
    if (!swing(Heavy, HIT2, recovery2)) return;
    stopRoutine("hit2Off");
    startRoutine("hit2Off", hit2Off());
}

void PlayerAttack::JUMP_ATTACK() {
    if (!swing(Jump, JUMPATTACK, jumpRecovery)) return;
    if (auto* rb = object().get<Rigidbody>()) {
        Vec3 v = rb->velocity();
        // Set, not added, so a hop starts at the same speed whether the body was rising or
        // falling.
        v.y = jumpSpeed;
        rb->setVelocity(v);
    }
    stopRoutine("jumpOff");
    startRoutine("jumpOff", jumpOff());
}

// Along the heading only: looking down must not fire into the floor.
void PlayerAttack::SHOOT() {
    // MISSILE is tested first, so without one no recovery is booked and no animation requested.
    if (!MISSILE || !swing(Shoot, ObjectRef(), shootRecovery)) return;
    const Transform& t = object().transform();
    const Vec3 f = t.forward();
    const float yaw = std::atan2(f.x, f.z) * 57.2957795f;
    world().spawn(*MISSILE, t.position(), fromEuler({0, yaw, 0}));
}

Routine PlayerAttack::hitOff() {
    co_await wait(hitTime);
    setActive(HIT, false);
}

Routine PlayerAttack::hit2Off() {
    co_await wait(hitTime);
    setActive(HIT2, false);
}

Routine PlayerAttack::jumpOff() {
    // Half of 1.1 is 0.55 seconds, so the ring is off before the next jump attack is allowed.
    co_await wait(jumpRecovery * 0.5);
    setActive(JUMPATTACK, false);
}

void PlayerAttack::onFrame() {
    const Input& in = world().input();
    if (in.getKeyDown(Key::J)) ATTACK();
    if (in.getKeyDown(Key::K)) ATTACK2();
    if (in.getKeyDown(Key::Space)) JUMP_ATTACK();
    if (in.getKeyDown(Key::L)) SHOOT();
}

// Routines end with the object; the volumes must not stay on behind it.
void PlayerAttack::onDeactivate() {
    setActive(HIT, false);
    setActive(HIT2, false);
    setActive(JUMPATTACK, false);
}

void PlayerAttack::registerType(Registry& r) {
    r.component<PlayerAttack>("PlayerAttack")
        .LOMPAT_FIELD(PlayerAttack, HIT)
        .LOMPAT_FIELD(PlayerAttack, HIT2)
        .LOMPAT_FIELD(PlayerAttack, JUMPATTACK)
        .LOMPAT_FIELD(PlayerAttack, hitTime)
        .LOMPAT_FIELD(PlayerAttack, recovery)
        .LOMPAT_FIELD(PlayerAttack, recovery2)
        .LOMPAT_FIELD(PlayerAttack, jumpRecovery)
        .LOMPAT_FIELD(PlayerAttack, jumpSpeed)
        .LOMPAT_FIELD(PlayerAttack, MISSILE)
        .LOMPAT_FIELD(PlayerAttack, shootRecovery)
        .op("ATTACK", &PlayerAttack::ATTACK)
        .op("ATTACK2", &PlayerAttack::ATTACK2)
        .op("JUMP_ATTACK", &PlayerAttack::JUMP_ATTACK)
        .op("SHOOT", &PlayerAttack::SHOOT);
}

}  // namespace lompat
