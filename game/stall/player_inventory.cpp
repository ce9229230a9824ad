// Registration of the stall record.
#include "game/stall/player_inventory.h"

#include "engine/scene_io/registry.h"

namespace lompat {

PlayerInventory::Record PlayerInventory::shared;

void PlayerInventory::registerType(Registry& r) {
    r.component<PlayerInventory>("PlayerInventory");
    r.shared("PlayerInventory", "UANG", &shared.UANG);
    r.record("PlayerInventory", [] { shared = Record{}; });
}

}  // namespace lompat
