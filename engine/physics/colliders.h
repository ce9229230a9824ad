// Collider components: shape data of an object. The physics bridge builds its bodies
// from them; the contact callbacks hand them to the other object's components.
#pragma once
#include <string>

#include "engine/core/contact.h"

namespace lompat {

class Registry;

// The shape fields are watched (see Collider): a change is built at the next step.
class BoxCollider : public Collider {
public:
    Watched<Vec3> size{Vec3(1, 1, 1)};
};

class SphereCollider : public Collider {
public:
    Watched<float> radius{0.5f};
};

class CapsuleCollider : public Collider {
public:
    Watched<float> radius{0.5f};
    Watched<float> height{2.f};
    Watched<int> direction{1};  // 0 x, 1 y, 2 z
};

class MeshCollider : public Collider {
public:
    Watched<std::string> mesh;
    Watched<bool> convex{false};
};

void registerColliders(Registry& registry);

}  // namespace lompat
