// The one list of the game's component families.
#include "game/register.h"

#include "game/ads/admob_full_setting.h"
#include "game/platformer/player_control_fps.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"

namespace lompat {

void registerGame(Registry& r) {
    PlayerSave::registerType(r);
    ADMOBFULLSETTING::registerType(r);
    TEXTDEBUG::registerType(r);
    PlayerControlFps::registerType(r);
    PlayerInventory::registerType(r);
}

}  // namespace lompat
