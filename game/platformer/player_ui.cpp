// The score text, the shop cover and the key hint.
#include "game/platformer/player_ui.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/state/player_save_record.h"

namespace lompat {

// Connects small UI pieces to values kept in world records. The score text is rewritten each frame
// from the high score, while the shop cover and the key hint switch off their own object once
// their condition holds.
void playerUi::onActivate() { text = object().get<Text>(); }

void playerUi::onFrame() {
    if (iniSCORE) setText(text, TextLine().add("Score : ").add(world().record<PlayerSaveRecord>().highscoresave).view());
}

void playerUi::registerType(Registry& r) { r.component<playerUi>("playerUi").LOMPAT_FIELD(playerUi, iniSCORE); }

void playerShopUnlock::onActivate() {
    // Checked only on activation, so a visible cover stays until its object is activated again,
    // even if the score gets there meanwhile. Equality counts: 50 lifts a cover set to 50.
    if (world().record<PlayerSaveRecord>().highscoresave >= scoreharusberapa) object().setActive(false);
}

void playerShopUnlock::registerType(Registry& r) {
    r.component<playerShopUnlock>("playerShopUnlock").LOMPAT_FIELD(playerShopUnlock, scoreharusberapa);
}


void keyHint::onActivate() {
    if (shared().touchSeen) object().setActive(false);
}

void keyHint::onFrame() {
    if (world().input().touchCount() == 0) return;
    shared().touchSeen = true;
    object().setActive(false);
}

void keyHint::registerType(Registry& r) {
    r.component<keyHint>("keyHint");
    r.record<keyHint::Record>("keyHint").LOMPAT_FIELD(keyHint::Record, touchSeen);
}

}  // namespace lompat
