// Walking, facing, falling over and the boundary and exit contacts of street people.
#include "game/stall/street_walker.h"

#include <cmath>

#include "engine/core/contact.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"

namespace lompat {

void StreetWalker::findAnimator() { anim = object().getInChildren<Animator>(); }

// A walker without an Animator below it still moves and falls; only the animation flags are
// skipped.
void StreetWalker::setAnimBool(const char* name, bool on) {
    if (anim) anim->setBool(name, on);
}

void StreetWalker::healthStep() {
    // fallen_ makes this happen once, and raising darah later does not undo it. darah defaults to
    // 0, so a walker needs a positive value before its first healthStep.
    if (fallen_ || darah > 0) return;
    fallen_ = true;
    setAnimBool("run", false);
    setAnimBool("dead", true);
    speed = 0;
}

void StreetWalker::walkStep(bool mayWalk) {
    if (!mayWalk) {
        setAnimBool("jalan", false);
        speed = 0;
        return;
    }
    Transform& t = object().transform();
    // Uses the speed left by the previous call, so the first step after a stop covers no distance.
    // After that, a 0.02 s frame moves 0.04 units.
    const Vec3 p = moveTowards(t.position(), waypointTUJUAN, speed * static_cast<float>(world().time().deltaTime));
    t.setPosition(p);
    speed = 2;
    setAnimBool("jalan", true);
    // Yaw only: the body stays upright whatever the target's height.
    const float dx = waypointTUJUAN.x - p.x, dz = waypointTUJUAN.z - p.z;
    // With dx first, +z is 0 degrees and +x is 90. On the waypoint both are 0 and the last facing
    // is kept.
    if (dx != 0 || dz != 0) t.setRotation(angleAxis(glm::degrees(std::atan2(dx, dz)), vecUp()));
}

// Keeping the walker's own height makes the walk level and lets atWaypoint's exact comparison
// succeed.
void StreetWalker::aimAt(float x, float z) { waypointTUJUAN = Vec3{x, object().transform().position().y, z}; }

void StreetWalker::aimAt(const Object& target) {
    const Vec3 p = target.transform().position();
    aimAt(p.x, p.z);
}

float StreetWalker::planarDistance(Vec3 p) const {
    const Vec3 own = object().transform().position();
    return std::hypot(p.x - own.x, p.z - own.z);
}

void StreetWalker::setKinematic(bool on) {
    if (auto* body = object().get<Rigidbody>()) body->isKinematic = on;
}

void StreetWalker::onTriggerEnter(Collider& other) {
    if (other.compareTag("batas")) setKinematic(true);
    // Contact alone removes the walker, whether or not it has reached its waypoint.
    if (other.compareTag("EXIT")) world().destroy(object());
}

void StreetWalker::onTriggerExit(Collider& other) {
    if (other.compareTag("batas")) setKinematic(false);
}

}  // namespace lompat
