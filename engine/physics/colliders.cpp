// Registration of the collider components.
#include "engine/physics/colliders.h"

#include "engine/scene_io/registry.h"

namespace lompat {

void registerColliders(Registry& r) {
    r.component<BoxCollider>("BoxCollider").LOMPAT_FIELD(Collider, isTrigger).LOMPAT_FIELD(Collider, center).LOMPAT_FIELD(BoxCollider, size);
    r.component<SphereCollider>("SphereCollider").LOMPAT_FIELD(Collider, isTrigger).LOMPAT_FIELD(Collider, center).LOMPAT_FIELD(SphereCollider, radius);
    r.component<CapsuleCollider>("CapsuleCollider")
        .LOMPAT_FIELD(Collider, isTrigger)
        .LOMPAT_FIELD(Collider, center)
        .LOMPAT_FIELD(CapsuleCollider, radius)
        .LOMPAT_FIELD(CapsuleCollider, height)
        .LOMPAT_FIELD(CapsuleCollider, direction);
    r.component<MeshCollider>("MeshCollider").LOMPAT_FIELD(Collider, isTrigger).LOMPAT_FIELD(MeshCollider, mesh).LOMPAT_FIELD(MeshCollider, convex);
}

}  // namespace lompat
