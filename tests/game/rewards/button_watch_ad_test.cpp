// The watch-ad button: off without a loaded rewarded ad, on once the offer has rested more
// than 30 s, as it was in between; a press asks for the rewarded ad and restarts the rest.
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/rewards/button_watch_ad.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace lompat {
namespace {

using testing::RewardsWorld;

struct Made {
    button_watch_ad* watch;
    Button* button;
};

Made watchButton(RewardsWorld& f) {
    Object& o = f.world->newObject("WatchAd");
    Button& b = o.add<Button>();
    auto& w = o.add<button_watch_ad>();
    f.world->wake(o);
    return {&w, &b};
}

TEST(ButtonWatchAd, TheButtonFollowsTheLoadedAdAndTheRest) {
    const struct {
        bool loaded;
        float rested;
        bool before, after;
    } cases[] = {
        {false, 45, true, false}, {false, 0, false, false},
        {true, 31, false, true},  {true, 60, false, true},
        {true, 30, false, false}, {true, 30, true, true},  // 30 s is not enough: kept
        {true, 10, true, true},   {true, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loaded " << c.loaded << ", rested " << c.rested << ", was " << c.before);
        RewardsWorld f;
        Made m = watchButton(f);
        f.frames(1);
        EXPECT_EQ(m.watch->btn, m.button);
        f.ads().REWARD_ISLOAD = c.loaded;
        f.ads().count_REWARD = c.rested;
        m.button->interactable = c.before;
        f.frames(1);
        EXPECT_EQ(m.button->interactable, c.after);
    }
}

TEST(ButtonWatchAd, AUseThatEarnsARewardShutsItUntilANewAdHasRestedAndOneThatEarnsNothingLeavesItOn) {
    RewardsWorld f;
    Made m = watchButton(f);
    auto& ads = f.ads();
    ads.REWARD_ISLOAD = true;
    ads.count_REWARD = 45;
    f.frames(1);
    ASSERT_TRUE(m.button->interactable);
    m.watch->WATCH_REWARD();
    EXPECT_TRUE(ads.SHOW_REWARD);
    EXPECT_EQ(ads.count_REWARD, 0);
    // Nothing earned (skipped): still loaded, still on.
    f.frames(1);
    EXPECT_TRUE(m.button->interactable);
    // Earned: the loaded flag drops, a new ad loads, 30 s of rest are not enough.
    ads.REWARD_ISLOAD = false;
    f.frames(1);
    EXPECT_FALSE(m.button->interactable);
    ads.REWARD_ISLOAD = true;
    ads.count_REWARD = 30;
    f.frames(1);
    EXPECT_FALSE(m.button->interactable);
    ads.count_REWARD = 30.5f;
    f.frames(1);
    EXPECT_TRUE(m.button->interactable);
}

}  // namespace
}  // namespace lompat
