// Collider components: shape data of an object. The physics bridge builds its bodies
// from them; the contact callbacks hand them to the other object's components.
#pragma once
#include <string>

#include "engine/core/contact.h"

namespace lompat {

class Registry;

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  // 0 x, 1 y, 2 z
};

class MeshCollider : public Collider {
public:
    std::string mesh;
    bool convex = false;
};

void registerColliders(Registry& registry);

}  // namespace lompat
