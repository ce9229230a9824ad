// The daily calendar's cards: their state from the day count and the stored claims, a
// claim, the last card's restart, and the day count the ad manager keeps.
#include <gtest/gtest.h>

#include "engine/platform/os.h"
#include "game/rewards/daily_reward.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace lompat {
namespace {

using testing::RewardsWorld;
using testing::TaggedTemplate;

struct CardCase {
    int dayCount, day, stored;
    bool locked, marked, claimable;
};

TEST(DailyReward, ACardOpensOnItsDayAndShowsItsStoredClaim) {
    const CardCase cases[] = {
        // day count 3: cards 1-3 open (the claimed one marked), 4 and up locked
        {3, 1, 100, false, true, false},
        {3, 2, 0, false, false, true},
        {3, 3, 0, false, false, true},
        {3, 4, 0, true, false, false},
        {3, 20, 0, true, false, false},
        // a claim stored for a day still ahead stays hidden behind the lock
        {3, 5, 100, true, false, false},
        // any stored value but 0 counts as claimed
        {3, 2, 7, false, true, false},
        {0, 1, 0, true, false, false},
        {20, 20, 0, false, false, true},
        {25, 19, 100, false, true, false},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "day count " << c.dayCount << ", card " << c.day << ", stored " << c.stored);
        RewardsWorld f;
        f.prefs().setInt(DailyReward::claimKey(c.day), c.stored);
        f.ads().SAVE_Tanggal = c.dayCount;
        RewardsWorld::Card card = f.card(c.day);
        f.frames(1);
        EXPECT_EQ(card.lock->activeSelf(), c.locked);
        EXPECT_EQ(card.received->activeSelf(), c.marked);
        EXPECT_EQ(card.claim->interactable, c.claimable);
        EXPECT_EQ(card.reward->SAVE_CLAIM, c.stored);
        EXPECT_NE(card.reward->img, nullptr);
    }
}

TEST(DailyReward, AClaimStoresTheDayAsksForAnInterstitialAndGivesItsRewardOnce) {
    RewardsWorld f;
    TaggedTemplate gift("Gift");
    f.ads().SAVE_Tanggal = 2;
    RewardsWorld::Card card = f.card(2, &gift);
    f.frames(1);
    ASSERT_TRUE(card.claim->interactable);
    card.reward->AMBIL_REWARD();
    EXPECT_TRUE(f.ads().SHOW_INTER);
    EXPECT_EQ(f.prefs().getInt("SAVE_CLAIM2", -1), 100);
    EXPECT_EQ(card.reward->SAVE_CLAIM, 100);
    EXPECT_EQ(gift.copies, 1);
    EXPECT_TRUE(card.received->activeSelf());
    EXPECT_FALSE(card.claim->interactable);
    EXPECT_EQ(f.prefs().getInt("SAVE_CLAIM1", -1), -1) << "only its own day";
    // The calendar opened again: the card is claimed.
    f.restart();
    f.ads().SAVE_Tanggal = 2;
    RewardsWorld::Card again = f.card(2, &gift);
    f.frames(1);
    EXPECT_TRUE(again.received->activeSelf());
    EXPECT_FALSE(again.claim->interactable);
}

TEST(DailyReward, TheLastCardClearsEveryDayAndStoresDayOneWhileTheCountInMemoryStays) {
    RewardsWorld f;
    TaggedTemplate gift("Gift");
    for (int day = 1; day <= 20; ++day) f.prefs().setInt(DailyReward::claimKey(day), 100);
    f.prefs().setInt("SAVE_Tanggal", 20);
    f.ads().SAVE_Tanggal = 20;
    f.prefs().setInt(DailyReward::claimKey(20), 0);
    RewardsWorld::Card last = f.card(20, &gift);
    f.frames(1);
    ASSERT_TRUE(last.claim->interactable);
    last.reward->AMBIL_REWARD_TERAKHIR();
    EXPECT_TRUE(f.ads().SHOW_INTER);
    for (int day = 1; day <= 20; ++day) EXPECT_EQ(f.prefs().getInt(DailyReward::claimKey(day), -1), 0) << day;
    EXPECT_EQ(f.prefs().getInt("SAVE_Tanggal", -1), 1);
    EXPECT_EQ(f.ads().SAVE_Tanggal, 20);
    EXPECT_EQ(last.reward->SAVE_CLAIM, 0);
    EXPECT_EQ(gift.copies, 0) << "the last card gives no reward of its own";
    EXPECT_TRUE(last.received->activeSelf());
    EXPECT_FALSE(last.claim->interactable);
    // A calendar opened again before the next app start still counts 20 days.
    RewardsWorld::Card reopened = f.card(7, &gift);
    f.frames(1);
    EXPECT_FALSE(reopened.lock->activeSelf());
    EXPECT_TRUE(reopened.claim->interactable);
    // The next start reads the stored count: day 1 is open, day 2 locked.
    f.restart();
    EXPECT_EQ(f.ads().SAVE_Tanggal, 1);
    RewardsWorld::Card second = f.card(2, &gift);
    f.frames(1);
    EXPECT_TRUE(second.lock->activeSelf());
}

// The ad manager counts days on which the app started: a day without a start adds nothing,
// a second start on the same day neither, and each new day spawns the calendar.
TEST(DailyReward, TheDayCountIsTheDaysTheAppStartedNotCalendarDays) {
    struct Start {
        Date date;
        int count;
        int calendars;  // spawned by this start
    };
    const Start starts[] = {
        {{2026, 3, 1}, 1, 1},
        {{2026, 3, 1}, 1, 0},
        {{2026, 3, 4}, 2, 1},  // two days missed
        {{2026, 3, 5}, 3, 1},
        {{2027, 1, 1}, 4, 1},
    };
    RewardsWorld f;
    TaggedTemplate calendar("Calendar");
    Date today;
    f.platform.os().setClock([&] { return today; });
    for (const Start& s : starts) {
        SCOPED_TRACE(s.date.text());
        today = s.date;
        f.restart();
        const int before = calendar.copies;
        Object& o = f.world->newObject("AdManager");
        auto& manager = o.add<ADMOBFULLSETTING>();
        manager.AKTIF_DAILY_REWARD = true;
        manager.PANEL_DAILY_CHECK_REWARD = &calendar;
        f.world->wake(o);
        f.frames(1);
        EXPECT_EQ(f.ads().SAVE_Tanggal, s.count);
        EXPECT_EQ(f.prefs().getInt("SAVE_Tanggal", -1), s.count);
        EXPECT_EQ(f.prefs().getString("SAVE_Tanggal_string"), s.date.text());
        EXPECT_EQ(calendar.copies - before, s.calendars);
    }
    // After the missed days the second card is open and the third still locked.
    f.ads().SAVE_Tanggal = 2;
    RewardsWorld::Card second = f.card(2), third = f.card(3);
    f.frames(1);
    EXPECT_TRUE(second.claim->interactable);
    EXPECT_TRUE(third.lock->activeSelf());
}

}  // namespace
}  // namespace lompat
