// What contact callbacks receive: the other object's collider, or a collision record.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/watched.h"

namespace lompat {

// Base of the collider components. A trigger reports entries and exits; a solid collider
// reports collision starts. A disabled collider reports nothing.
class Collider : public Component {
public:
    static constexpr bool physicsTracked = true;  // the physics backend sees it go live and dead
    // Watched: the physics backend rebuilds a shape only after a watched field changed.
    Watched<Vec3> center{Vec3(0, 0, 0)};
    Watched<bool> isTrigger{false};
    // Contact filtering: the collider's layer (0 to 31) and the layers it touches or sees,
    // a bit each (all by default). Two colliders meet only when each one's layers hold the
    // other's layer, so a trigger that looks for one kind of object tests no others.
    Watched<int> layer{0};
    Watched<int> contactLayers{-1};

    const std::string& tag() const { return object().tag(); }
    bool compareTag(std::string_view t) const { return object().compareTag(t); }

    // The physics backend's record of this collider while it is live; null otherwise.
    void* physicsRecord() const { return physicsRecord_; }
    void setPhysicsRecord(void* record) { physicsRecord_ = record; }

private:
    void* physicsRecord_ = nullptr;
};

struct Collision {
    Collider* collider = nullptr;  // the other object's collider
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec3 relativeVelocity{0, 0, 0};

    Object& object() const { return collider->object(); }
    const std::string& tag() const { return collider->tag(); }
    bool compareTag(std::string_view t) const { return collider->compareTag(t); }
};

}  // namespace lompat
