// The gift panel: its amount on activation, the coins on claim.
#include "game/rewards/hadiah_reward.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/stall/player_inventory.h"

namespace lompat {

// Each activation sets the amount back to kCoins, whatever randomcoin held before, and shows it as
// "+10"; a claim then adds that same amount to the coin total shared across the stall.
void HadiahReward::onActivate() {
    randomcoin = kCoins;
    setText(componentOf<Text>(TOTALHADIAH), TextLine().add("+").add(randomcoin).view());
}

void HadiahReward::CLAIM_REWARD() {
    // addCoins adds with a clamp and stores UANG at once, so the claim needs no save of its own.
    PlayerInventory::addCoins(world(), randomcoin);
}

void HadiahReward::registerType(Registry& r) {
    using H = HadiahReward;
    r.component<H>("HadiahReward")
        .LOMPAT_FIELD(H, TOTALHADIAH)
        .LOMPAT_FIELD(H, randomcoin)
        .LOMPAT_FIELD(H, randomgacha)
        .op("CLAIM_REWARD", &H::CLAIM_REWARD);
}

}  // namespace lompat
