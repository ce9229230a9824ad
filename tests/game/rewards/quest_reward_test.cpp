// Play-time quests: the key, the claim button against the minutes played, the texts with
// and without internet, the colours of a done quest, and the claim.
#include <gtest/gtest.h>

#include "game/rewards/quest_reward.h"
#include "game/stall/player_inventory.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace lompat {
namespace {

using testing::RewardsWorld;

// The key is joined without a separator, so 2.5 minutes and 50 coins give "SAVE2.550", and whole
// minutes carry no decimal point. 16777217 is the first whole number a float cannot hold, so that
// row shows the amount is never passed through one.
TEST(QuestReward, TheKeyIsSaveThenTheMinutesInTheirShortestFormThenTheAmount) {
    const struct {
        float minutes;
        int amount;
        const char* key;
    } cases[] = {
        {5, 100, "SAVE5100"}, {2.5f, 50, "SAVE2.550"}, {15, 10, "SAVE1510"},
        {0.1f, 7, "SAVE0.17"}, {30, 16777217, "SAVE3016777217"}, {0, 0, "SAVE00"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestReward::questKey(c.minutes, c.amount), c.key);
}

struct QuestCase {
    const char* name;
    bool internet;
    int stored;          // under the quest's key; 0 for none
    float played;        // "menit_bermain"
    float minutes;       // the quest's
    bool claimable;
    const char* description;
};

TEST(QuestReward, TheClaimOpensOnceEnoughMinutesArePlayedAndOnlyWithInternet) {
    // A stored value counts as done from 100 up, so 99 still leaves the quest open. Lack of
    // internet comes before everything else: it shuts the button and replaces even the text of a
    // finished quest.
    const QuestCase cases[] = {
        {"short of the minutes", true, 0, 4.9f, 5, false, "Play the game for \n5 minutes"},
        {"exactly the minutes", true, 0, 5, 5, true, "Play the game for \n5 minutes"},
        {"more than enough", true, 0, 31, 30, true, "Play the game for \n30 minutes"},
        {"half minutes", true, 0, 2.5f, 2.5f, true, "Play the game for \n2.5 minutes"},
        {"99 is not done", true, 99, 10, 5, true, "Play the game for \n5 minutes"},
        {"done at 100", true, 100, 10, 5, false, "Quest complete"},
        {"claimed", true, 9999, 10, 5, false, "Quest complete"},
        {"no internet, done", false, 9999, 10, 5, false, "Need internet/wifi\nto load quest"},
        {"no internet, enough minutes", false, 0, 10, 5, false, "Need internet/wifi\nto load quest"},
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsWorld f;
        f.ads().INTERNETSUDAHAKTIF = c.internet;
        f.prefs().setFloat("menit_bermain", c.played);
        // For 0 nothing is written, so those rows cover a key that does not exist.
        if (c.stored) f.prefs().setInt(QuestReward::questKey(c.minutes, 20), c.stored);
        RewardsWorld::Quest q = f.quest(c.minutes, 20);
        // Starts as the opposite of what is expected, so the quest itself has to set it.
        q.claim->interactable = !c.claimable;
        f.frames(2);
        EXPECT_EQ(q.claim->interactable, c.claimable);
        EXPECT_EQ(q.description->text, c.description);
        EXPECT_EQ(q.amount->text, "20");
        // The stored value is read without internet too; only the display hides it.
        EXPECT_EQ(q.quest->save_complete_quest, c.stored);
    }
}

TEST(QuestReward, TheStoreIsReadEveryFrameSoMinutesPlayedMeanwhileOpenTheClaim) {
    RewardsWorld f;
    // 14 minutes played of the 15 needed, for an amount of 10.
    RewardsWorld::Quest q = f.onlineQuest(14, 15, 10);
    EXPECT_FALSE(q.claim->interactable);
    // Only the store changes; the card is not told, and must find the new value on its next frame.
    f.prefs().setFloat("menit_bermain", 15);
    f.frames(1);
    EXPECT_TRUE(q.claim->interactable);
    // The internet gone again (a new app run before its check answered): shut.
    f.ads().INTERNETSUDAHAKTIF = false;
    f.frames(1);
    EXPECT_FALSE(q.claim->interactable);
}

TEST(QuestReward, ADoneQuestGivesItsButtonTheSavedColoursWithATransparentDisabledOne) {
    RewardsWorld f;
    RewardsWorld::Quest q = f.onlineQuest(6, 5, 10);
    // The colours the button has at the start, which the quest keeps in cb.
    const Color normal{0.2f, 0.8f, 0.3f, 1}, pressed{0.1f, 0.5f, 0.2f, 1}, disabled{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(q.quest->cb.normalColor, normal);
    EXPECT_EQ(q.quest->cb.pressedColor, pressed);
    EXPECT_EQ(q.quest->cb.disabledColor, disabled);
    // Waiting or claimable: the button's colours are its own.
    q.claim->normalColor = Color{1, 0, 0, 1};
    // An open quest leaves the button alone, so the red set above survives the frame.
    f.frames(1);
    EXPECT_EQ(q.claim->normalColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(q.claim->disabledColor, disabled);
    q.quest->BUTTON_CLAIM_QUEST_REWARD();
    f.frames(1);
    // The red is replaced by the saved green: a done quest applies its own copy, not what the
    // button had last.
    EXPECT_EQ(q.claim->normalColor, normal) << "the set saved at start";
    EXPECT_EQ(q.claim->pressedColor, pressed);
    EXPECT_EQ(q.claim->disabledColor, (Color{0, 0, 0, 0}));
    // The done button is not interactable, so the disabled colour is the one drawn and the button
    // vanishes.
    EXPECT_EQ(q.claim->currentColor(), (Color{0, 0, 0, 0}));
}

TEST(QuestReward, AClaimStoresTheCompletionForGoodGrantsNothingAndIsSharedByTheSamePair) {
    RewardsWorld f;
    f.world->record<InventoryRecord>().UANG = 120;
    RewardsWorld::Quest q = f.onlineQuest(40, 2.5f, 50, "First");
    ASSERT_TRUE(q.claim->interactable);
    q.quest->BUTTON_CLAIM_QUEST_REWARD();
    // 9999 is above the limit of 100, so the quest reads as done from the next frame on.
    EXPECT_EQ(f.prefs().getInt("SAVE2.550", 0), 9999);
    EXPECT_EQ(q.quest->save_complete_quest, 9999);
    EXPECT_EQ(f.world->record<InventoryRecord>().UANG, 120) << "the reward comes from the button's other actions";
    f.frames(1);
    EXPECT_FALSE(q.claim->interactable);
    EXPECT_EQ(q.description->text, "Quest complete");
    // Another card of the same minutes and amount is done too; another amount is not.
    RewardsWorld::Quest same = f.quest(2.5f, 50, "Same"), other = f.quest(2.5f, 60, "Other");
    f.frames(1);
    EXPECT_EQ(same.description->text, "Quest complete");
    EXPECT_TRUE(other.claim->interactable);
    // And after a new app run.
    f.restart();
    // Set again for the new run, since without internet the claim would be shut whatever the store
    // says.
    f.ads().INTERNETSUDAHAKTIF = true;
    RewardsWorld::Quest later = f.quest(2.5f, 50);
    f.frames(1);
    EXPECT_EQ(later.quest->save_complete_quest, 9999);
    EXPECT_FALSE(later.claim->interactable);
}

}  // namespace
}  // namespace lompat
