// Registration of the collider components.
#include "engine/physics/colliders.h"

#include "engine/scene_io/registry.h"

namespace lompat {

void registerColliders(Registry& r) {
    r.component<BoxCollider>("BoxCollider").field("isTrigger", &Collider::isTrigger).field("center", &Collider::center).field("size", &BoxCollider::size);
    r.component<SphereCollider>("SphereCollider").field("isTrigger", &Collider::isTrigger).field("center", &Collider::center).field("radius", &SphereCollider::radius);
    r.component<CapsuleCollider>("CapsuleCollider")
        .field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    r.component<MeshCollider>("MeshCollider").field("isTrigger", &Collider::isTrigger).field("mesh", &MeshCollider::mesh).field("convex", &MeshCollider::convex);
}

}  // namespace lompat
