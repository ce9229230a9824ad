// Registration of the collider components.
#include "engine/physics/colliders.h"

#include "engine/scene_io/registry.h"

namespace lompat {
namespace {
// The fields every collider has, after which its shape's own come.
template <class T>
TypeBuilder<T> collider(Registry& r, const char* name) {
    TypeBuilder<T> b = r.component<T>(name);
    // These come from the base class, so they are named through Collider whatever T is.
    b.LOMPAT_FIELD(Collider, isTrigger).LOMPAT_FIELD(Collider, layer).LOMPAT_FIELD(Collider, contactLayers);
    // The caller goes on with this builder, chaining the shape's own fields onto the component
    // begun here.
    return b;
}
}  // namespace

void registerColliders(Registry& r) {
    collider<BoxCollider>(r, "BoxCollider").LOMPAT_FIELD(Collider, center).LOMPAT_FIELD(BoxCollider, size);
    collider<SphereCollider>(r, "SphereCollider").LOMPAT_FIELD(Collider, center).LOMPAT_FIELD(SphereCollider, radius);
    collider<CapsuleCollider>(r, "CapsuleCollider")
        .LOMPAT_FIELD(Collider, center)
        .LOMPAT_FIELD(CapsuleCollider, radius)
        .LOMPAT_FIELD(CapsuleCollider, height)
        .LOMPAT_FIELD(CapsuleCollider, direction);
    // A mesh inherits center from Collider too, but it is not registered for it; that is why each
    // other shape adds center itself instead of getting it from collider().
    collider<MeshCollider>(r, "MeshCollider").LOMPAT_FIELD(MeshCollider, mesh).LOMPAT_FIELD(MeshCollider, convex);
}

}  // namespace lompat
