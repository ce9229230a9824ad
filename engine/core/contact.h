// What contact callbacks receive: the other object's collider, or a collision record.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

// Base of the collider components. A trigger reports entries and exits; a solid collider
// reports collision starts. A disabled collider reports nothing.
class Collider : public Component {
public:
    static constexpr bool physicsTracked = true;  // the physics backend sees it go live and dead
    Vec3 center{0, 0, 0};
    bool isTrigger = false;  // after center: the two share a cache line, read in every step

    const std::string& tag() const { return object().tag(); }
    bool compareTag(std::string_view t) const { return object().compareTag(t); }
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
