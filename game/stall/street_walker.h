// StreetWalker: what the buying customer and the passer-by share. Both walk straight
// at 2 units per second towards a point, turn about y to face it, fall over once their
// health runs out, go kinematic inside a "batas" boundary and vanish at the "EXIT".
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene_io/registry.h"

namespace lompat {

class Animator;

class StreetWalker : public Component {
public:
    int darah = 0;
    float speed = 0;
    bool bisajalan = false;
    Vec3 waypointTUJUAN{0, 0, 0};

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    void findAnimator();
    // Once darah reaches 0 or less: "run" off, "dead" on, standing still.
    void healthStep();
    // A step of speed x frame time towards the waypoint when it may walk; lands exactly
    // on the waypoint when closer than one step.
    void walkStep(bool mayWalk);
    // The waypoint becomes the target's x and z at the walker's own height.
    void aimAt(const Object& target);
    void aimAt(float x, float z);
    bool atWaypoint() const { return object().transform().position() == waypointTUJUAN; }
    // Distance to a point in the ground plane, as the walker only ever moves in it.
    float planarDistance(Vec3 p) const;
    void setKinematic(bool on);
    void setAnimBool(const char* name, bool on);

    template <class T>
    static TypeBuilder<T>& walkerFields(TypeBuilder<T>& type) {
        return type.field("darah", &StreetWalker::darah)
            .field("speed", &StreetWalker::speed)
            .field("bisajalan", &StreetWalker::bisajalan)
            .field("waypointTUJUAN", &StreetWalker::waypointTUJUAN);
    }

    Animator* anim = nullptr;

private:
    bool fallen_ = false;
};

}  // namespace lompat
