// The one list of the game's component families.
#include "game/register.h"

#include "game/ads/admob_full_setting.h"
#include "game/platformer/player_control_fps.h"
#include "game/platformer/player_ui.h"
#include "game/platformer/ui_text.h"
#include "game/stall/day_clock.h"
#include "game/stall/npc_pembeli.h"
#include "game/stall/player_inventory.h"
#include "game/stall/player_shop.h"
#include "game/stall/serving.h"
#include "game/stall/summon_npc.h"
#include "game/state/mainmenu.h"
#include "game/state/player_save.h"

namespace lompat {

void registerGame(Registry& r) {
    PlayerSave::registerType(r);
    ADMOBFULLSETTING::registerType(r);
    TEXTDEBUG::registerType(r);
    PlayerControlFps::registerType(r);
    UItext::registerType(r);
    UItexttimerscore::registerType(r);
    playerUi::registerType(r);
    playerShopUnlock::registerType(r);
    PlayerInventory::registerType(r);
    PlayerShop::registerType(r);
    SkinPlayer::registerType(r);
    UIjamsiangmalam::registerType(r);
    hsvcontrolmaterial::registerType(r);
    BowlTray::registerType(r);
    StallSeat::registerType(r);
    StockText::registerType(r);
    NPCpembeli::registerType(r);
    SummonNPC::registerType(r);
    NPCjalanbiasa::registerType(r);
    randomBAJUnpc::registerType(r);
    mainmenu::registerType(r);
}

}  // namespace lompat
