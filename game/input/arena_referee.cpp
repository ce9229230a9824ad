// The arena round: targets counted at start, won on the last, lost on the player's death.
#include "game/input/arena_referee.h"

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "game/input/player_control.h"
#include "game/state/player_save_record.h"

namespace lompat {

void ArenaReferee::onStart() {
    world().record<PlayerSaveRecord>().jumlahMUSUH = world().countWithTag(targetTag);
    won = lost = false;
}

void ArenaReferee::onFrame() {
    if (won || lost) return;
    PlayerControl* p = componentOf<PlayerControl>(player);
    if (!p) return;
    if (!p->hidup) {
        lost = true;
    } else if (world().record<PlayerSaveRecord>().jumlahMUSUH <= 0) {
        won = true;
        p->VICTORY();
        // The round is over: a walker reaching the player now must not bring a game over.
        p->setEnabled(false);
    } else {
        return;
    }
    setActive(hud, false);
}

void ArenaReferee::registerType(Registry& r) {
    r.component<ArenaReferee>("ArenaReferee")
        .LOMPAT_FIELD(ArenaReferee, player)
        .LOMPAT_FIELD(ArenaReferee, hud)
        .LOMPAT_FIELD(ArenaReferee, targetTag)
        .LOMPAT_FIELD(ArenaReferee, won)
        .LOMPAT_FIELD(ArenaReferee, lost);
}

}  // namespace lompat
