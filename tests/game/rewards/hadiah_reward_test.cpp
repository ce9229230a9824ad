// The gift panel: +10 on activation, the coins into the one stored total on claim.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/ui.h"
#include "game/rewards/hadiah_reward.h"
#include "game/stall/player_inventory.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace lompat {
namespace {

using testing::RewardsWorld;

// Waking the panel sets the amount and its text, and the claim then adds it to the coin record and
// writes the new total to the store. The sum is held at INT_MAX instead of overflowing, so a total
// four below it gains only 4, while a negative total simply rises: -5 becomes 5.
TEST(HadiahReward, AClaimAddsTenToTheCoinTotalAndStoresItAtOnce) {
    const struct {
        int before, after;
    } cases[] = {{0, 10}, {35, 45}, {-5, 5}, {INT_MAX - 4, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        RewardsWorld f;
        f.world->record<InventoryRecord>().UANG = c.before;
        Object& panel = f.world->newObject("Gift");
        Text& amount = f.world->newObject("Amount", &panel).add<Text>();
        auto& gift = panel.add<HadiahReward>();
        gift.TOTALHADIAH = &amount.object();
        // A leftover value, to show that activation overwrites it.
        gift.randomcoin = 3;
        f.world->wake(panel);
        EXPECT_EQ(gift.randomcoin, 10);
        EXPECT_EQ(amount.text, "+10");
        gift.CLAIM_REWARD();
        EXPECT_EQ(f.world->record<InventoryRecord>().UANG, c.after);
        EXPECT_EQ(f.prefs().getInt("UANG", -1), c.after);
    }
}

TEST(HadiahReward, EachActivationShowsTheAmountAgainAndAnEmptyTextSlotIsSkipped) {
    RewardsWorld f;
    Object& panel = f.world->newObject("Gift");
    // Switched off before waking, so the first activation is the setActive(true) below.
    // TOTALHADIAH is left unset throughout.
    panel.setActive(false);
    auto& gift = panel.add<HadiahReward>();
    f.world->wake(panel);
    panel.setActive(true);
    EXPECT_EQ(gift.randomcoin, 10);
    gift.randomcoin = 0;
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(gift.randomcoin, 10);
    gift.CLAIM_REWARD();
    EXPECT_EQ(f.world->record<InventoryRecord>().UANG, 10);
}

}  // namespace
}  // namespace lompat
