// Registration of the rigid-body components.
#include "engine/physics/rigidbody.h"

#include "engine/scene_io/registry.h"

namespace lompat {

// Registers the two rigid-body components by name with their fields. Rigidbody's velocity is not
// among them: it is private behind setVelocity(), which counts writes, while Rigidbody2D has a
// plain velocity field.
void registerRigidbodies(Registry& r) {
    r.component<Rigidbody>("Rigidbody")
        .LOMPAT_FIELD(Rigidbody, mass)
        .LOMPAT_FIELD(Rigidbody, isKinematic)
        .LOMPAT_FIELD(Rigidbody, useGravity)
        .LOMPAT_FIELD(Rigidbody, freezeRotation)
        .LOMPAT_FIELD(Rigidbody, drag)
        .LOMPAT_FIELD(Rigidbody, angularDrag);
    r.component<Rigidbody2D>("Rigidbody2D")
        .LOMPAT_FIELD(Rigidbody2D, velocity)
        .LOMPAT_FIELD(Rigidbody2D, gravityScale)
        .LOMPAT_FIELD(Rigidbody2D, isKinematic);
}

}  // namespace lompat
