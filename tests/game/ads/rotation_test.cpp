// The unit ladders, their step-back, the keyword steps and the secondary placement ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/game/ads/serving_fixture.h"

namespace lompat {
namespace {

using testing::Serving;
using R = ADMOBFULLSETTING::Record;

// Moves the manager's counters, units, keywords and placements one step at a time and reads back
// the shared Record and its debug text. Serving starts a manager and clears that text, so values
// are written into the Record after it is built. Most tests set a counter by hand to reach a state
// at once; the others script a failing network answer and run frames, so that the failure path
// moves the counters itself. Several tests compare the whole debug text, which makes the exact log
// wording part of what they hold.
TEST(Ladders, EachCounterPicksItsRung) {
    Serving s;
    Serving::ladders();
    // Member pointers name the ladder, its counter and the unit it writes, so one loop serves
    // three formats. Counter 0 picks the main unit, k picks backup k - 1, and values past the last
    // backup stay on it: interstitials stop at 8, rewarded ads at 6 and banners at 5.
    struct Case {
        void (ADMOBFULLSETTING::*ladder)();
        int R::*counter;
        std::string R::*unit;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {&ADMOBFULLSETTING::interLadder, &R::interval_inter_backup, &R::InterAdUnitID, 0, "ca-app-i0"},
        {&ADMOBFULLSETTING::interLadder, &R::interval_inter_backup, &R::InterAdUnitID, 1, "ca-app-i1"},
        {&ADMOBFULLSETTING::interLadder, &R::interval_inter_backup, &R::InterAdUnitID, 7, "ca-app-i7"},
        {&ADMOBFULLSETTING::interLadder, &R::interval_inter_backup, &R::InterAdUnitID, 8, "ca-app-i8"},
        {&ADMOBFULLSETTING::interLadder, &R::interval_inter_backup, &R::InterAdUnitID, 40, "ca-app-i8"},
        {&ADMOBFULLSETTING::rewardLadder, &R::interval_reward_backup, &R::RewardAdUnitID, 5, "ca-app-r5"},
        {&ADMOBFULLSETTING::rewardLadder, &R::interval_reward_backup, &R::RewardAdUnitID, 6, "ca-app-r6"},
        {&ADMOBFULLSETTING::rewardLadder, &R::interval_reward_backup, &R::RewardAdUnitID, 11, "ca-app-r6"},
        {&ADMOBFULLSETTING::bannerLadder, &R::interval_banner_backup, &R::BannerAdUnitID, 4, "ca-app-b4"},
        {&ADMOBFULLSETTING::bannerLadder, &R::interval_banner_backup, &R::BannerAdUnitID, 5, "ca-app-b5"},
        {&ADMOBFULLSETTING::bannerLadder, &R::interval_banner_backup, &R::BannerAdUnitID, 9, "ca-app-b5"},
    };
    for (const Case& c : cases) {
        R& r = Serving::rec();
        // This text is no rung name, so a ladder that wrote nothing would fail the first check.
        r.*c.unit = "unchanged";
        r.*c.counter = c.value;
        (s.m->*c.ladder)();
        EXPECT_EQ(r.*c.unit, c.expected) << c.value;
        // A negative counter leaves the unit alone.
        r.*c.counter = -1;
        (s.m->*c.ladder)();
        EXPECT_EQ(r.*c.unit, c.expected) << c.value;
    }
}

TEST(Ladders, StepBackGoesToTheMainUnitAndTwoRungsDown) {
    // Without the switch the counter drops by two only from 2 upwards; at 1 or 0 neither the
    // counter nor the unit changes and nothing is logged. With the switch any of the tried
    // counters above zero goes to 0 in one step, 7 as well as 1.
    struct Case {
        bool straightToZero;
        int before, after;
        bool toMain;
        const char* line;
    };
    const Case cases[] = {
        {false, 5, 3, true, "interval_inter_backup -2 =3 timpa keoriginal"},
        {false, 2, 0, true, "interval_inter_backup -2 =0 timpa keoriginal"},
        {false, 1, 1, false, nullptr},
        {false, 0, 0, false, nullptr},
        {true, 7, 0, true, "interval_admob_backup_langsungNOL=true inter 0"},
        {true, 1, 0, true, "interval_admob_backup_langsungNOL=true inter 0"},
    };
    for (const Case& c : cases) {
        Serving s;
        Serving::ladders();
        R& r = Serving::rec();
        r.interval_admob_backup_langsungNOL = c.straightToZero;
        r.interval_inter_backup = c.before;
        // Neither the main unit nor the rung of any counter in the table, so it is plain whether
        // the step wrote the unit.
        r.InterAdUnitID = "ca-app-i4";
        // The argument affects the wording of the straight-to-zero line: false writes "inter 0",
        // true writes "inter0", as the next test checks.
        s.m->stepBackInter(false);
        EXPECT_EQ(r.interval_inter_backup, c.after) << c.before;
        EXPECT_EQ(r.InterAdUnitID, c.toMain ? "ca-app-i0" : "ca-app-i4") << c.before;
        if (c.line) EXPECT_EQ(r.Debugtext, c.line);
        else EXPECT_EQ(r.Debugtext, "");
    }
}

TEST(Ladders, StepBackLinesOfEachFormat) {
    struct Case {
        // std::function lets the table hold plain member functions next to the lambda, which is
        // needed because stepBackInter takes an argument.
        std::function<void(ADMOBFULLSETTING&)> step;
        int R::*counter;
        bool straightToZero;
        const char* line;
    };
    const Case cases[] = {
        {[](ADMOBFULLSETTING& a) { a.stepBackInter(true); }, &R::interval_inter_backup, true, "interval_admob_backup_langsungNOL=true inter0"},
        {&ADMOBFULLSETTING::stepBackReward, &R::interval_reward_backup, true, "interval_admob_backup_langsungNOL=true reward 0"},
        {&ADMOBFULLSETTING::stepBackReward, &R::interval_reward_backup, false, "interval_reward_backup -2 =2 timpa keoriginal"},
        {&ADMOBFULLSETTING::stepBackBanner, &R::interval_banner_backup, true, "interval_admob_backup_langsungNOL=true banner 0"},
        {&ADMOBFULLSETTING::stepBackBanner, &R::interval_banner_backup, false, "\n interval_banner_backup -2 :2"},
    };
    for (const Case& c : cases) {
        Serving s;
        R& r = Serving::rec();
        r.interval_admob_backup_langsungNOL = c.straightToZero;
        // From 4 the two-rung step ends on 2, the number in the expected lines; with the switch
        // on, the start value does not show.
        r.*c.counter = 4;
        c.step(*s.m);
        EXPECT_EQ(r.Debugtext, c.line);
    }
}

TEST(Ladders, AfterAStepBackTheNextFailureJumpsBackToTheCounter) {
    Serving s;
    Serving::ladders();
    R& r = Serving::rec();
    // Stepping back from 5 leaves the counter at 3 and the unit at the main one. The next request
    // therefore asks for i0, and when it fails the re-request takes the rung of the counter as it
    // stands, i3, rather than climbing from i1.
    r.interval_inter_backup = 5;
    s.m->stepBackInter(false);
    EXPECT_EQ(r.InterAdUnitID, "ca-app-i0");
    s.sims().anyUnit.load.kind = SimAnswer::Kind::Fail;
    // Marks the end of the calls recorded so far, so start-up calls cannot enter the comparison.
    std::size_t from = s.sims().calls().size();
    s.m->req_ADMOB_INTER();
    // One frame delivers the failure of i0 and sends the re-request; more frames would let that
    // one fail too and lengthen the list.
    s.f.frames(1);
    EXPECT_EQ(s.units("primary.loadInterstitial ", from), (std::vector<std::string>{"ca-app-i0", "ca-app-i3"}));
}

std::string keywords(int n, const char* stem) { return std::string(stem) + std::to_string(n); }

// Gives each test a started manager with ten interstitial keywords, k1 to k10, five banner
// keywords, b1 to b5, and the keyword switch on. The lists are filled in SetUp because the Serving
// member has finished its start-up by then.
struct Keywords : ::testing::Test {
    Serving s;
    void SetUp() override {
        R& r = Serving::rec();
        for (int k = 0; k < 10; ++k) r.hpk_inter[static_cast<std::size_t>(k)] = keywords(k + 1, "k");
        for (int k = 0; k < 5; ++k) r.hpk_banner[static_cast<std::size_t>(k)] = keywords(k + 1, "b");
        r.HPK_ADREQUEST = true;
    }
};

TEST_F(Keywords, HybridChangesOnEveryFailureAndServesTheTenthTwice) {
    R& r = Serving::rec();
    r.HPK_ADREQUEST_HYBRID = true;
    std::vector<std::string> used;
    // Thirteen steps go through one full cycle of eleven and two steps into the next: step 11
    // repeats k10, and step 12 starts again at k1.
    for (int k = 0; k < 13; ++k) {
        s.m->keywordStepInterReward();
        used.push_back(r.FULL_HPK_inter);
    }
    EXPECT_EQ(used, (std::vector<std::string>{"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k10", "k1", "k2"}));
    EXPECT_TRUE(s.logged("\n ganti hpk inter & reward k10 \n\n ganti hpk inter & reward k10 \n\n ganti hpk inter & reward k1 \n"));
}

TEST_F(Keywords, HybridWithANegativeCounterHoldsTheKeyword) {
    R& r = Serving::rec();
    r.HPK_ADREQUEST_HYBRID = true;
    r.FULL_HPK_inter = "held";
    // The steps at -2 and -1 log the counter and leave the keyword; the third step finds 0 and
    // picks k1, so a counter of -n holds the keyword for n steps.
    r.interval_hpk_hybrid = -2;
    s.m->keywordStepInterReward();
    s.m->keywordStepInterReward();
    EXPECT_EQ(r.FULL_HPK_inter, "held");
    EXPECT_EQ(r.Debugtext,
              "\n interval hybrid hpk inter & reward adrequest=-2held \n\n interval hybrid hpk inter & reward adrequest=-1held \n");
    s.m->keywordStepInterReward();
    EXPECT_EQ(r.FULL_HPK_inter, "k1");
}

TEST_F(Keywords, AllAtOnceOrOnlyTheFirstOrNone) {
    // With the main switch off, the all-at-once switch has no effect: the keyword stays and
    // nothing is logged.
    struct Case {
        bool on, all;
        const char* keyword;
        const char* line;
    };
    const Case cases[] = {
        {true, true, "k1\nk2\nk3\nk4\nk5\nk6\nk7\nk8\nk9\nk10", "\n ALL hpk inter & reward adrequest=k1\nk2\nk3\nk4\nk5\nk6\nk7\nk8\nk9\nk10 \n"},
        {true, false, "k1", "\n hanya 1 hpk inter & reward adrequest=k1 \n"},
        {false, true, "before", ""},
    };
    for (const Case& c : cases) {
        R& r = Serving::rec();
        // One manager serves the three rows, so the text and the keyword are put back before each
        // step.
        r.Debugtext.clear();
        r.FULL_HPK_inter = "before";
        r.HPK_ADREQUEST = c.on;
        r.HPK_ADREQUEST_ALL = c.all;
        s.m->keywordStepInterReward();
        EXPECT_EQ(r.FULL_HPK_inter, c.keyword);
        EXPECT_EQ(r.Debugtext, c.line);
    }
}

TEST_F(Keywords, HybridBannerKeywordsChangeOnEverySecondRequest) {
    R& r = Serving::rec();
    r.HPK_ADREQUEST_HYBRID = true;
    std::vector<std::string> used;
    // The first request only counts and leaves the keyword empty; requests 2, 4, 6, 8 and 10 bring
    // b1 to b5. Request 12 would be the next change but still gives b5, so the last keyword gets
    // an extra turn before any wrap.
    for (int k = 0; k < 12; ++k) {
        s.m->bannerKeywordAtRequest();
        used.push_back(r.FULL_HPK_banner);
    }
    EXPECT_EQ(used, (std::vector<std::string>{"", "b1", "b1", "b2", "b2", "b3", "b3", "b4", "b4", "b5", "b5", "b5"}));
    EXPECT_TRUE(s.logged("\n interval hybrid hpk banner adrequest=0 \n\n ganti hpk banner b1 \n"));
}

TEST_F(Keywords, ABannerFailureMovesOnWhateverTheSwitches) {
    R& r = Serving::rec();
    // Turned off on purpose: the request-time steps depend on the switches, while the failure step
    // must not.
    r.HPK_ADREQUEST = false;
    r.FULL_HPK_banner = "b1";
    std::vector<std::string> used;
    // Six failures starting from b1 pass the end of the five keywords and go one beyond the wrap.
    // Unlike the hybrid steps, no keyword is served twice in a row.
    for (int k = 0; k < 6; ++k) {
        s.m->bannerKeywordAtFailure();
        used.push_back(r.FULL_HPK_banner);
    }
    EXPECT_EQ(used, (std::vector<std::string>{"b2", "b3", "b4", "b5", "b1", "b2"}));
    EXPECT_TRUE(contains(r.Debugtext, "\n Banner failed  to load\n ganti hpk banner b1 \n\n Banner failed  to load\n ganti hpk banner b2 \n"));
}

TEST(PlacementRing, TwentyReloadsThenTheNextPlacementWithoutALoad) {
    Serving s;
    s.secondaryLive();
    R& r = Serving::rec();
    r.UNITYADSinter = true;
    // Just this placement fails, so a load of the next one would be recorded under its own name
    // and not be mixed up with the retries.
    s.sims().scriptFor("Interstitial_Android").load.kind = SimAnswer::Kind::Fail;
    s.m->INTER_SHOW_UNITYADS_ONLY();  // not ready: loads the current placement
    // More frames than the 21 failures need, so a reload too many would show up in the count.
    s.f.frames(30);
    auto loads = s.units("secondary.load ");
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "Interstitial_Android"), 21);  // the first load and 20 reloads
    // The failure that finds the count at 20 moves the number from 0 to 1 and clears the count
    // instead of reloading. The log line with "error 19" belongs to the last reload.
    EXPECT_EQ(s.m->nomor_unityadsinter, 1);
    EXPECT_EQ(s.m->refresh_unityinter_error, 0);
    EXPECT_EQ(r._unityadsinterAdUnitId_UTAMA, "Interstitial_Android2");
    EXPECT_EQ(s.calls("secondary.load Interstitial_Android2"), 0);
    EXPECT_TRUE(s.logged("\n unityads inter 0 error 19 reload Interstitial_Android"));
}

TEST(PlacementRing, FromTheLastNumberBackToTheFirstWithTheCountStillHigh) {
    struct Case {
        int number, errors;
        int numberAfter, errorsAfter;
        const char* current;
    };
    // The wrap from 3 to 0 keeps the count at 20, so the next failure of placement 0 moves on at
    // once, without the usual reloads. The third row is exactly that state: 0 with 20 errors
    // becomes 1 with 0 errors.
    const Case cases[] = {
        {2, 20, 3, 0, "Interstitial_Android2_backup"},
        {3, 20, 0, 20, "Interstitial_Android"},
        {0, 20, 1, 0, "Interstitial_Android2"},
    };
    for (const Case& c : cases) {
        Serving s;
        R& r = Serving::rec();
        s.m->nomor_unityadsinter = c.number;
        s.m->refresh_unityinter_error = c.errors;
        // The current placement has to agree with the number, because a report for any other
        // placement is dropped and the step would not happen.
        r._unityadsinterAdUnitId_UTAMA = s.m->unityInterPlacement(c.number);
        s.m->onSecondaryFailedToLoad(r._unityadsinterAdUnitId_UTAMA, 3, "no fill");
        EXPECT_EQ(s.m->nomor_unityadsinter, c.numberAfter) << c.number;
        EXPECT_EQ(s.m->refresh_unityinter_error, c.errorsAfter) << c.number;
        EXPECT_EQ(r._unityadsinterAdUnitId_UTAMA, c.current) << c.number;
        // Moving on only changes which placement is current; the load is left to a later request.
        EXPECT_EQ(s.calls("secondary.load"), 0);
        // A failure report for a placement that is not current is ignored.
        s.m->onSecondaryFailedToLoad("Interstitial_Android1_backup", 3, "no fill");
        // The name used above belongs to number 2, which is current in none of the rows after
        // their step.
        EXPECT_EQ(s.m->nomor_unityadsinter, c.numberAfter) << c.number;
    }
}

}  // namespace
}  // namespace lompat
