// Interstitials and rewarded ads: the primary requests and their hand-over to the backup
// path, the backup paths, hybrid alternation, the secondary listener and the rewards.
#include <gtest/gtest.h>

#include "tests/game/ads/serving_fixture.h"

namespace lompat {
namespace {

using testing::Serving;
using R = ADMOBFULLSETTING::Record;

// Sends requests and shows through the manager and checks the calls the simulators recorded, the
// flags in the shared Record and the debug text. A request is recorded at once, but its answer
// arrives in a later frame, sets a ready flag or starts a retry, and a show then uses up that
// flag; closing callbacks need further frames. This is why the tests step frames between request,
// show and check. Primary retries that run out hand over to the backup path, which starts and
// loads the secondary network. Unit scripts must be set before the load they should affect.
TEST(PrimaryRequests, OneKeywordAndTheNpaExtra) {
    Serving s;
    R& r = Serving::rec();
    r.InterAdUnitID = "ca-app-i";
    r.RewardAdUnitID = "ca-app-r";
    // One keyword field feeds both formats: the rewarded request below carries the interstitial
    // keyword as well.
    r.FULL_HPK_inter = "runner game";
    r.npaValue = 0;
    s.m->req_ADMOB_INTER();
    s.m->req_ADMOB_REWARD();
    EXPECT_EQ(s.calls("primary.loadInterstitial ca-app-i keyword=runner game npa=0"), 1);
    EXPECT_EQ(s.calls("primary.loadRewarded ca-app-r keyword=runner game npa=0"), 1);
    // No frame has run yet, so the exact text covers the requests alone and no answer is mixed in.
    EXPECT_EQ(r.Debugtext, "\n adrequest addkeywordrunner game\n request admob reward \nreward adrequest addkeywordrunner game");
    s.f.frames(1);
    EXPECT_TRUE(r.admob_inter_isload && r.REWARD_ISLOAD);
    ASSERT_TRUE(s.m->interstitial && s.m->rewardedAd);
    // A new request drops the ad it replaces.
    s.m->req_ADMOB_INTER();
    // The old ad is destroyed as soon as the new request is made, before any answer to it arrives.
    EXPECT_EQ(s.calls("primary.destroy ca-app-i"), 1);
    EXPECT_TRUE(s.logged("\n admob inter destroy sebelum load"));
}

TEST(PrimaryRequests, ElevenImmediateRequestsThenTheBackupPath) {
    // The unit repeats at the start because the first request uses the current unit, and the first
    // retry runs the ladder with counter 0, which is the main unit again. At the other end,
    // counters 8, 9 and 10 all give i8, while rewarded counters 6 to 10 all give r6.
    struct Case {
        bool reward;
        const char* call;
        std::vector<std::string> units;
    };
    const Case cases[] = {
        {false, "primary.loadInterstitial ",
         {"ca-app-i0", "ca-app-i0", "ca-app-i1", "ca-app-i2", "ca-app-i3", "ca-app-i4", "ca-app-i5", "ca-app-i6", "ca-app-i7",
          "ca-app-i8", "ca-app-i8", "ca-app-i8"}},
        {true, "primary.loadRewarded ",
         {"ca-app-r0", "ca-app-r0", "ca-app-r1", "ca-app-r2", "ca-app-r3", "ca-app-r4", "ca-app-r5", "ca-app-r6", "ca-app-r6",
          "ca-app-r6", "ca-app-r6", "ca-app-r6"}},
    };
    for (const Case& c : cases) {
        Serving s;
        Serving::ladders();
        R& r = Serving::rec();
        // Both counters start at 0, so the retries use counters 0 to 10 and the hand-over happens
        // at 11, the number in the log lines below.
        r.interval_inter_backup = r.interval_reward_backup = 0;
        s.sims().anyUnit.load = SimAnswer{SimAnswer::Kind::Fail, "No fill", 0};
        if (c.reward) s.m->req_ADMOB_REWARD();
        else s.m->req_ADMOB_INTER();
        // Twelve failures fit into 20 frames with room to spare, so a thirteenth request would be
        // caught.
        s.f.frames(20);
        // The first request and 11 re-requests (counter 0 to 10), then the twelfth
        // failure hands over: the secondary network is started as a backup.
        EXPECT_EQ(s.units(c.call), c.units) << c.call;
        // The hand-over leaves the miss count at 5, a value at which the backup path no longer
        // asks the primary network again.
        EXPECT_EQ(c.reward ? s.m->refresh_admobreward : s.m->refresh_admobinter, 5);
        EXPECT_EQ(s.calls("secondary.initialize"), 1);
        EXPECT_TRUE(s.m->BACKUP_ADS_LOADED);
        EXPECT_TRUE(s.logged(c.reward ? "\n interval reward backup:11 reward ganti ke adunit backup admob ca-app-r6"
                                      : "interval_inter_backup=11 inter ganti ke adunit backup admob ca-app-i8"));
        EXPECT_TRUE(contains(Log::joined(), c.reward ? "Rewarded ad failed to load an ad with error : No fill"
                                                     : "interstitial ad failed to load an ad with error : No fill"));
    }
}

TEST(BackupInter, ThreeMissesReRequestThenPrepareThenShowTheSecondary) {
    Serving s;
    R& r = Serving::rec();
    r.ADMOBinter = true;
    r.InterAdUnitID = "ca-app-i";
    // A silent network gives neither an ad nor a failure. With failures, the retry ladder would
    // add primary loads of its own and spoil the counts below.
    s.sims().anyUnit.load.kind = SimAnswer::Kind::Silent;  // the primary never fills
    // Gives this placement the default answer, so it fills although the other units stay silent.
    s.sims().scriptFor("Interstitial_Android").load = SimAnswer{};
    s.m->INTER_SHOW();
    // The first miss just asks the primary network again; the secondary one is not touched yet.
    EXPECT_EQ(s.calls("primary.loadInterstitial"), 1);
    EXPECT_EQ(s.calls("secondary."), 0);
    EXPECT_TRUE(s.logged("\n void INTER_SHOW\n void REQ_BACKUP_INTER\n adrequest addkeyword\n admob inter failed0load tapi di request ulang"
                         "\n  admob inter not ready loaded - req backup inter"));
    s.m->INTER_SHOW();
    // The second miss does both: it repeats the primary request and starts the secondary network,
    // so an ad can be ready by the third.
    EXPECT_EQ(s.calls("primary.loadInterstitial"), 2);
    EXPECT_EQ(s.calls("secondary.initialize"), 1);
    EXPECT_TRUE(s.m->BACKUP_ADS_LOADED);
    s.f.frames(2);  // started, and the placement it loads on completion is there
    EXPECT_TRUE(r.unityads_inter_isreadytoshow);
    // Cleared so that the exact comparison below sees the third show request alone.
    r.Debugtext.clear();
    s.m->INTER_SHOW();
    // The third miss finds the count at 2 and makes no further primary request; it shows the ready
    // secondary ad, and the show takes the ready flag down.
    EXPECT_EQ(s.calls("primary.loadInterstitial"), 2);
    EXPECT_EQ(s.calls("secondary.show Interstitial_Android"), 1);
    EXPECT_FALSE(r.unityads_inter_isreadytoshow);
    EXPECT_EQ(r.Debugtext, "\n void INTER_SHOW\n void REQ_BACKUP_INTER\n refresh_admobinter =2\n unityads inter 0 show"
                           "\n admob inter failed load tapi tidak di request ulang tapi REQ BACKUP ADS"
                           "\n  admob inter not ready loaded - req backup inter");
    // The fallback keeps the placement, so its completion reloads it and resets the interval.
    r.detik_interval = 30;
    // The frames let the show finish. The interval was set to 30 beforehand, so the 0 can only
    // come from the reset.
    s.f.frames(3);
    EXPECT_EQ(r.detik_interval, 0.f);
    EXPECT_TRUE(s.logged("\n request interval inter unityadsInterstitial_Android"));
}

// A primary load that fails past the ladder's end hands over to the backup, which only
// loads: a secondary ad that is ready already waits for the next show request.
TEST(BackupAfterTheLadder, AFailedLoadNeverShowsAReadySecondaryAd) {
    for (bool reward : {false, true}) {
        SCOPED_TRACE(reward ? "rewarded" : "interstitial");
        Serving s;
        Serving::ladders();
        R& r = Serving::rec();
        // At 11 the retries are used up, so the first failure goes straight to the hand-over with
        // no re-request in between.
        r.interval_inter_backup = r.interval_reward_backup = 11;
        // At 5 the backup path does not ask the primary network again, so the failed load cannot
        // start another round.
        s.m->refresh_admobinter = s.m->refresh_admobreward = 5;
        s.sims().anyUnit.load = SimAnswer{SimAnswer::Kind::Fail, "No fill", 0};
        // The two secondary placements need answers of their own, or the failing answer set for
        // any unit would apply to them too.
        s.sims().scriptFor("Interstitial_Android").load = SimAnswer{};
        s.sims().scriptFor("Rewarded_Android").load = SimAnswer{};
        s.secondaryLive();
        s.sims().secondary().load("Interstitial_Android");
        s.sims().secondary().load("Rewarded_Android");
        s.f.frames(1);
        // Both ads must be ready first; otherwise the absence of a show below would prove nothing.
        ASSERT_TRUE(r.unityads_inter_isreadytoshow && r.unityads_reward_isready);
        r.Debugtext.clear();
        if (reward) s.m->req_ADMOB_REWARD();
        else s.m->req_ADMOB_INTER();
        s.f.frames(2);
        EXPECT_EQ(s.calls("secondary.show"), 0);
        EXPECT_EQ(s.sims().showing(), nullptr);
        // Still ready, so the hand-over has used up neither ad, and the miss count also stays
        // where it was.
        EXPECT_TRUE(r.unityads_inter_isreadytoshow && r.unityads_reward_isready);
        EXPECT_EQ(reward ? s.m->refresh_admobreward : s.m->refresh_admobinter, 5);
        EXPECT_TRUE(s.logged(reward ? "\n void REQ_BACKUP_REWARD\n admob reward failed load tapi tidak di request ulang"
                                    : "\n void REQ_BACKUP_INTER\n refresh_admobinter =5"
                                      "\n admob inter failed load tapi tidak di request ulang"));
        // A show request still shows it.
        if (reward) s.m->REQ_BACKUP_REWARD();
        else s.m->REQ_BACKUP_INTER();
        // Same state, other entry: called directly instead of after a failed load, the backup
        // method does show the ad. This proves that the quiet hand-over was a choice of path and
        // not a lack of something to show.
        EXPECT_EQ(s.calls(reward ? "secondary.show Rewarded_Android" : "secondary.show Interstitial_Android"), 1);
    }
}

TEST(Hybrid, SecondaryPrimarySecondary) {
    Serving s;
    R& r = Serving::rec();
    s.m->iklan_HYBRID_INTER = true;
    r.ADMOBinter = true;
    r.InterAdUnitID = "ca-app-i";
    s.secondaryLive();
    SecondaryAdNetwork& net = s.sims().secondary();
    // Both networks get an ad before the first turn, so the order of the shows comes from the
    // alternation and not from which ad happened to be ready.
    s.m->req_ADMOB_INTER();
    net.load(r._unityadsinterAdUnitId_UTAMA);
    s.f.frames(1);
    ASSERT_TRUE(r.admob_inter_isload && r.unityads_inter_isreadytoshow);

    // Start-up and loading calls lie before this mark; just the shows after it are collected.
    std::size_t from = s.sims().calls().size();
    s.m->INTER_SHOW();
    // Lets the show close and its callbacks run before the next turn, since the change of
    // placement and the reload hang on them.
    s.f.frames(3);
    s.m->INTER_SHOW();
    s.f.frames(3);
    net.load(r._unityadsinterAdUnitId_UTAMA);  // the next placement became current after the first show
    s.f.frames(1);
    ASSERT_TRUE(r.unityads_inter_isreadytoshow);
    s.m->INTER_SHOW();
    std::vector<std::string> shows;
    for (std::size_t i = from; i < s.sims().calls().size(); ++i)
        if (contains(s.sims().calls()[i], ".show ")) shows.push_back(s.sims().calls()[i]);
    EXPECT_EQ(shows, (std::vector<std::string>{"secondary.show Interstitial_Android", "primary.show ca-app-i",
                                               "secondary.show Interstitial_Android2"}));
    // Three turns leave 1 and not 3, so the counter does not simply add up: it goes back during
    // the round and stands at 1 after a secondary show.
    EXPECT_EQ(s.m->hybridinterval, 1);
    EXPECT_TRUE(s.logged("\n hybridinterval +1"));
    EXPECT_TRUE(s.logged("\n hybrid admob inter show"));
}

// The primary network never serves a "unityads" unit (a barred app, or a page naming the
// secondary network): hybrid turns all go to the secondary network.
TEST(Hybrid, ASecondaryUnitGivesEveryTurnToTheSecondaryNetwork) {
    // Both rows use the same unit name and differ in the barred flag, so the outcome is shown to
    // be the same with and without the bar.
    for (bool barred : {true, false}) {
        SCOPED_TRACE(barred ? "barred" : "secondary unit");
        Serving s;
        R& r = Serving::rec();
        s.m->iklan_HYBRID_INTER = true;
        r.KEBANNED = barred;
        r.InterAdUnitID = "unityads";
        r.UNITYADSinter = true;
        s.secondaryLive();
        for (int k = 0; k < 4; ++k) {
            // The current placement is read anew each turn because each show moves it on. Four
            // turns walk the ring of four placements once, in the order of the expected list.
            s.sims().secondary().load(r._unityadsinterAdUnitId_UTAMA);
            s.f.frames(1);
            ASSERT_TRUE(r.unityads_inter_isreadytoshow);
            s.m->INTER_SHOW();
            s.f.frames(3);
        }
        EXPECT_EQ(s.units("secondary.show "), (std::vector<std::string>{"Interstitial_Android", "Interstitial_Android2",
                                                                         "Interstitial_Android1_backup",
                                                                         "Interstitial_Android2_backup"}));
        // The bare prefix covers loads and shows alike, so the primary network is not even asked
        // for an ad.
        EXPECT_EQ(s.calls("primary."), 0);
    }
}

TEST(Hybrid, AnIdOfNeitherNetworkShowsNothing) {
    Serving s;
    R& r = Serving::rec();
    s.m->iklan_HYBRID_INTER = true;
    // Both formats are switched on and the ready flag is raised below, so the unit name is the one
    // thing that keeps an ad from showing.
    r.ADMOBinter = r.UNITYADSinter = true;
    r.InterAdUnitID = "some-other-id";
    r.unityads_inter_isreadytoshow = true;
    std::size_t before = s.sims().calls().size();
    // A non-zero start makes the reset visible: a show request clears this error count even when
    // it shows nothing.
    s.m->refresh_unityinter_error = 7;
    // Two requests, so that both sides of the alternation are tried with the unknown id.
    s.m->INTER_SHOW();
    s.m->INTER_SHOW();
    EXPECT_EQ(s.sims().calls().size(), before);
    EXPECT_EQ(r.Debugtext, "\n void INTER_SHOW\n void INTER_SHOW");
    EXPECT_EQ(s.m->refresh_unityinter_error, 0);
}

TEST(PrimaryInter, ClosedStepsBackReRequestsAndResetsTheInterval) {
    // A show that fails to open has to leave the manager in the same state as one that was watched
    // and closed, or no new ad would be on its way.
    struct Case {
        UnitScript::Show show;
        const char* console;
    };
    const Case cases[] = {
        {UnitScript::Show::Watched, "Interstitial ad full screen content closed."},
        {UnitScript::Show::Failed, "Interstitial ad failed to open full screen content with error : simulated show failure"},
    };
    for (const Case& c : cases) {
        Serving s;
        Serving::ladders();
        R& r = Serving::rec();
        r.ADMOBinter = true;
        // From 5 the step back gives counter 3 and the main unit, so the second load asks for i0
        // and not for i5 or i3. The order matters: the unit is changed before the new request
        // reads it.
        r.interval_inter_backup = 5;
        r.InterAdUnitID = "ca-app-i5";
        s.sims().anyUnit.show = c.show;
        s.m->req_ADMOB_INTER();
        s.f.frames(1);
        r.detik_interval = 55;
        s.m->refresh_admobinter = 1;
        s.m->INTER_SHOW();
        // Checked before any frame runs, so it is the show itself that clears the miss count, not
        // the closing callback.
        EXPECT_EQ(s.m->refresh_admobinter, 0);
        s.f.frames(3);
        EXPECT_EQ(r.interval_inter_backup, 3);
        EXPECT_EQ(s.units("primary.loadInterstitial "), (std::vector<std::string>{"ca-app-i5", "ca-app-i0"}));
        // A bound instead of an exact 0, which leaves room for time added in frames after the
        // reset; without the reset the value would be at least 55.
        EXPECT_LT(r.detik_interval, 0.1f);
        EXPECT_TRUE(contains(Log::joined(), c.console));
        if (c.show == UnitScript::Show::Watched) {
            EXPECT_TRUE(s.logged("\n admob inter open"));
        }
    }
}

TEST(Rewards, EachNetworkGrantsThroughTheFlagAndThePanel) {
    // A reward depends on the ad being watched to its end, on either network. The reload count
    // covers secondary loads alone, so it is 0 for the primary rows whatever they request.
    struct Case {
        bool primary;
        UnitScript::Show show;
        bool granted;
        int reloads;  // secondary loads of the rewarded placement after the show
    };
    const Case cases[] = {
        {true, UnitScript::Show::Watched, true, 0},
        {true, UnitScript::Show::Closed, false, 0},
        {false, UnitScript::Show::Watched, true, 1},
        {false, UnitScript::Show::Closed, false, 0},  // skipped: nothing granted, no reload
    };
    for (const Case& c : cases) {
        Serving s;
        R& r = Serving::rec();
        Object& panel = s.f.world.newObject("RewardReceived");
        // The panel starts hidden, so finding it active later can only mean that the reward opened
        // it.
        panel.setActive(false);
        s.f.world.wake(panel);
        s.m->PANEL_TERIMAREWARD = panel.ref();
        s.sims().anyUnit.show = c.show;
        if (c.primary) {
            r.ADMOBreward = true;
            r.RewardAdUnitID = "ca-app-r";
            s.m->req_ADMOB_REWARD();
        } else {
            r.UNITYADSreward = true;
            s.secondaryLive();
            // The secondary ad is loaded straight through the network; the primary row gets its ad
            // from the manager's own request.
            s.sims().secondary().load(r._unityadsrewardAdUnitId);
        }
        s.f.frames(1);
        // Both networks raise the same flag, so one check covers either row. It stops the case
        // early if there is no ad to watch.
        ASSERT_TRUE(r.REWARD_ISLOAD);
        // Loads made during set-up are subtracted below, which leaves just those caused by the
        // show.
        int loadsBefore = s.calls("secondary.load Rewarded_Android");
        s.m->KLIK_WATCH_REWARD();
        // The click zeroes this count at once, before the ad has finished.
        EXPECT_EQ(r.count_REWARD, 0.f);
        s.f.frames(3);
        EXPECT_EQ(r.DAPETREWARD, c.granted);
        EXPECT_EQ(panel.activeSelf(), c.granted);
        EXPECT_EQ(s.calls("secondary.load Rewarded_Android") - loadsBefore, c.reloads);
        if (c.granted) {
            EXPECT_TRUE(s.logged(c.primary ? "\n admob dapet reward" : "\n unityads dapet reward"));
        }
        // A closed primary rewarded ad is asked for again.
        if (c.primary) {
            // One load from the set-up and one after closing, and the number is the same whether
            // the ad was watched or skipped.
            EXPECT_EQ(s.calls("primary.loadRewarded"), 2);
        }
    }
}

TEST(Rewards, BackupWithAReadySecondaryRewardShowsIt) {
    Serving s;
    R& r = Serving::rec();
    s.secondaryLive();
    s.m->BACKUP_ADS_LOADED = true;
    // With the backup marked as loaded and the count at 5, neither a primary request nor another
    // start of the secondary network comes before the show.
    s.m->refresh_admobreward = 5;
    // The flags are raised by hand, without loads, because the choice made by the backup path is
    // tested here and not the delivery of ads.
    r.unityads_reward_isready = r.unityads_inter_isreadytoshow = true;
    r.Debugtext.clear();
    s.m->REQ_BACKUP_REWARD();
    EXPECT_EQ(s.calls("secondary.show Rewarded_Android"), 1);
    EXPECT_FALSE(r.unityads_reward_isready);
    // The rewarded show uses up its own flag only; a ready interstitial stays available.
    EXPECT_TRUE(r.unityads_inter_isreadytoshow);
    EXPECT_EQ(r.Debugtext, "\n void REQ_BACKUP_REWARD\n unityads reward show"
                           "\n admob reward failed load tapi tidak di request ulang tapi REQ BACKUP ADS");
}

TEST(Rewards, AFailingSecondaryRewardIsReloadedTwentyTimes) {
    Serving s;
    R& r = Serving::rec();
    s.secondaryLive();
    s.sims().scriptFor("Rewarded_Android").load.kind = SimAnswer::Kind::Fail;
    r.UNITYADSreward = true;
    // No rewarded ad is ready, so this show request turns into the first load, and its failure
    // starts the reloads.
    s.m->REWARD_SHOW();
    s.f.frames(30);
    EXPECT_EQ(s.calls("secondary.load Rewarded_Android"), 21);
    // The count stays at 20 once the reloads are used up. Rewarded ads do not move on to another
    // placement here, unlike the interstitial ring, which clears its count for the next one.
    EXPECT_EQ(s.m->refresh_unityreward, 20);
    EXPECT_TRUE(contains(Log::joined(), "Error loading Ad Unit: Rewarded_Android - 3 - simulated failure"));
}

}  // namespace
}  // namespace lompat
