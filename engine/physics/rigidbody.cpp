// Registration of the rigid-body components.
#include "engine/physics/rigidbody.h"

#include "engine/scene_io/registry.h"

namespace lompat {

void registerRigidbodies(Registry& r) {
    r.component<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("useGravity", &Rigidbody::useGravity)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag);
    r.component<Rigidbody2D>("Rigidbody2D")
        .field("velocity", &Rigidbody2D::velocity)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("isKinematic", &Rigidbody2D::isKinematic);
}

}  // namespace lompat
