// The engine's component families, registered in one place.
#include "engine/scene_io/engine_types.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui.h"

namespace lompat {

void registerEngine(Registry& registry) {
    registerUi(registry);
    registerColliders(registry);
    registerRigidbodies(registry);
}

}  // namespace lompat
