// The engine's component families, registered in one place.
#include "engine/scene_io/engine_types.h"

#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"

namespace lompat {

void registerEngine(Registry& registry) {
    registerUi(registry);
    registerJoystick(registry);
    registerColliders(registry);
    registerRigidbodies(registry);
    registerMedia(registry);
}

}  // namespace lompat
