// The simulators: answers through the main-thread queue, delays in frames, records.
#include "engine/platform/ad_simulators.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace lompat {
namespace {

// Plays scripted ad services against a world: a test sets the answers, makes the calls, then steps
// world.frame, which runs the main-thread queue that carries the answers back. With a delay of 2,
// two frames pass in silence and the third one answers. Answers without a delay, as in the tests
// below, arrive in the first frame.
TEST(AdSimulators, AnswersArriveThroughTheQueueAfterTheirDelay) {
    World world;
    // The simulators answer through this world's queue, so the world has to be built before them.
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.primaryInit.delayFrames = 2;
    std::optional<AdapterStates> got;
    bool answered = false;
    sims.primary().initialize([&](std::optional<AdapterStates> s) {
        answered = true;
        got = std::move(s);
    });
    EXPECT_FALSE(answered);  // never inside the call
    world.frame(0.016);
    world.frame(0.016);
    EXPECT_FALSE(answered);
    world.frame(0.016);
    ASSERT_TRUE(answered);
    EXPECT_EQ(got, std::optional<AdapterStates>(AdapterStates{{"PrimaryAdapter", 1}}));
}

// Gives each service a different scripted outcome, then checks after one frame which callbacks ran
// and with what. A failed primary initialize still calls back, with an empty optional, while a
// silent answer leaves its callback unused.
TEST(AdSimulators, FailuresAndSilenceAsScripted) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.primaryInit.kind = SimAnswer::Kind::Fail;
    sims.secondaryInit = SimAnswer{SimAnswer::Kind::Fail, "bad id", 0};
    // The failure callback gets its number from here and its text from secondaryInit, so the test
    // expects 5 together with "bad id".
    sims.secondaryFailureKind = 5;
    sims.reviewRequest.kind = SimAnswer::Kind::Silent;
    sims.consentForm = SimAnswer{SimAnswer::Kind::Fail, "", 0};
    // primaryHadStatus starts as true so that finding it false proves the callback ran and was
    // handed no states.
    bool primaryAnswered = false, primaryHadStatus = true, complete = false, reviewAnswered = false;
    int kind = 0;
    std::string message;
    std::optional<std::string> formError;
    sims.primary().initialize([&](std::optional<AdapterStates> s) {
        primaryAnswered = true;
        primaryHadStatus = s.has_value();
    });
    sims.secondary().initialize("77", true, [&] { complete = true; }, [&](int k, std::string m) {
        kind = k;
        message = std::move(m);
    });
    sims.review().requestReviewFlow([&](std::optional<std::string>, int) { reviewAnswered = true; });
    sims.consent().showPrivacyOptionsForm([&](std::optional<std::string> e) { formError = e; });
    sims.secondary().load("Interstitial_Android");
    world.frame(0.016);
    EXPECT_TRUE(primaryAnswered);
    EXPECT_FALSE(primaryHadStatus);
    EXPECT_FALSE(complete);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(message, "bad id");
    EXPECT_FALSE(reviewAnswered);
    EXPECT_EQ(formError, std::optional<std::string>("simulated failure"));
    // Calls are recorded in the order they were made, whatever their outcome: the silent review
    // request and the failed ones are listed too. Arguments follow the name, and the true passed
    // to initialize shows up as "test".
    std::vector<std::string> calls{"primary.initialize", "secondary.initialize 77 test", "review.requestReviewFlow",
                                   "consent.showPrivacyOptionsForm", "secondary.load Interstitial_Android"};
    EXPECT_EQ(sims.calls(), calls);
    // Part of a record is enough to count by: "secondary." matches the initialize and the load,
    // which makes 2.
    EXPECT_EQ(sims.count("secondary."), 2);
}

// The permission to request ads changes when the consent answer arrives, not when gatherConsent is
// called. That is why canRequestAds is read three times: before the call, after it, and after the
// frame that delivers the answer.
TEST(AdSimulators, ConsentAnswerChangesWhetherAdsCanBeRequested) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.canRequest = false;
    sims.canRequestAfterGather = true;
    EXPECT_FALSE(sims.consent().canRequestAds());
    bool done = false;
    // done becomes true only if the callback runs without an error, so one flag checks both.
    sims.consent().gatherConsent([&](std::optional<std::string> e) { done = !e; });
    EXPECT_FALSE(sims.consent().canRequestAds());
    world.frame(0.016);
    EXPECT_TRUE(done);
    EXPECT_TRUE(sims.consent().canRequestAds());
}

// Runs each case through a whole load and show in a fresh world, so neither records nor scripts
// carry over. The events must match in content and in order, which also fixes the reward between
// the impression and the close.
TEST(AdSimulators, FullScreenAdsLoadShowAndCloseAsTheirUnitSays) {
    struct Case {
        bool rewarded;
        UnitScript::Show show;
        std::vector<std::string> events;
    };
    // A reward needs both a rewarded ad and a full watch: the first case is watched but is an
    // interstitial, and the third is rewarded but closed early. A failed show reports its error
    // and nothing else, with no opened or closed around it.
    const Case cases[] = {
        {false, UnitScript::Show::Watched, {"opened", "paid 1250 USD", "impression", "closed"}},
        {true, UnitScript::Show::Watched, {"opened", "paid 1250 USD", "impression", "reward", "closed"}},
        {true, UnitScript::Show::Closed, {"opened", "paid 1250 USD", "impression", "closed"}},
        {false, UnitScript::Show::Failed, {"failed busy"}},
    };
    for (const Case& c : cases) {
        World world;
        AdSimulators sims{world.mainThread()};
        world.setAds(&sims);
        // scriptFor hands out a reference, so the assignments below change the script that the
        // simulators use for this unit.
        UnitScript& u = sims.scriptFor("ca-app-u");
        u.show = c.show;
        u.showError = "busy";
        u.showFrames = 2;
        std::shared_ptr<PrimaryAd> ad;
        AdLoaded done = [&](std::shared_ptr<PrimaryAd> a, std::optional<std::string> e) {
            EXPECT_FALSE(e);
            ad = a;
        };
        AdRequest request{"runner", "npa", "1"};
        if (c.rewarded) sims.primary().loadRewarded("ca-app-u", request, done);
        else sims.primary().loadInterstitial("ca-app-u", request, done);
        world.frame(0.016);
        ASSERT_TRUE(ad);
        EXPECT_TRUE(ad->canShowAd());
        std::vector<std::string> seen;
        // The handlers go onto the loaded ad before show, so that even the first event is caught.
        ad->events.opened = [&] { seen.push_back("opened"); };
        ad->events.paid = [&](long long v, std::string cur) { seen.push_back("paid " + std::to_string(v) + " " + cur); };
        ad->events.impression = [&] { seen.push_back("impression"); };
        ad->events.closed = [&] { seen.push_back("closed"); };
        ad->events.failedToShow = [&](std::string e) { seen.push_back("failed " + e); };
        // The reward callback is passed for interstitials too; the first case proves that it stays
        // unused there.
        ad->show([&] { seen.push_back("reward"); });
        EXPECT_FALSE(ad->canShowAd());  // shown once
        // With showFrames at 2, the ad is still on screen after two frames. The three further
        // frames below are enough for it to close, and by then showing() must be null in the
        // failed case as well.
        for (int i = 0; i < 2; ++i) world.frame(0.016);
        if (c.show != UnitScript::Show::Failed) {
            ASSERT_NE(sims.showing(), nullptr);
            EXPECT_EQ(sims.showing()->unit, "ca-app-u");
        }
        for (int i = 0; i < 3; ++i) world.frame(0.016);
        EXPECT_EQ(sims.showing(), nullptr);
        EXPECT_EQ(seen, c.events);
        // The record spells out the request: keyword "runner", then the extra "npa" with its value
        // "1". A count of 1 means that the ad was loaded once.
        EXPECT_EQ(sims.count(c.rewarded ? "primary.loadRewarded ca-app-u keyword=runner npa=1" : "primary.loadInterstitial ca-app-u keyword=runner npa=1"), 1);
    }
}

// With holdShows set, time alone does not end a show; closeShown does.
TEST(AdSimulators, AHeldAdWaitsForItsCloseButton) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.holdShows = true;
    sims.secondary().load("Rewarded_Android");
    world.frame(0.016);
    sims.secondary().show("Rewarded_Android");
    // Thirty frames are far more than an unheld show needs: in the listener test below, an ad with
    // the default length is over within four.
    for (int i = 0; i < 30; ++i) world.frame(0.016);
    ASSERT_NE(sims.showing(), nullptr);
    EXPECT_EQ(sims.showing()->format, "rewarded");
    sims.closeShown();
    world.frame(0.016);
    EXPECT_EQ(sims.showing(), nullptr);
}

// Follows three banners through banners(), which lists what is on screen. The failed one must be
// missing from the list, so two remain, with the primary one first.
TEST(AdSimulators, BannersAreOnScreenOnceLoadedAndTillDestroyedOrHidden) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    // Only the kind is changed here, so the failure carries the default text "simulated failure"
    // expected below.
    sims.scriptFor("ca-app-bad").load.kind = SimAnswer::Kind::Fail;
    auto good = sims.primary().createBanner("ca-app-b", {320, 50}, {BannerPlace::Edge::Top, BannerPlace::Along::Right});
    auto bad = sims.primary().createBanner("ca-app-bad", {300, 32}, {});
    std::string failure;
    bad->events.failedToLoad = [&](std::string e) { failure = e; };
    good->load({});
    bad->load({});
    EXPECT_TRUE(sims.banners().empty());  // not before the answer
    sims.secondary().setBannerPosition({BannerPlace::Edge::Bottom, BannerPlace::Along::Left});
    sims.secondary().loadBanner("Banner_Android");
    // Showing is requested before the load has been answered, and the banner still appears once
    // the frame delivers that answer.
    sims.secondary().showBanner("Banner_Android");
    world.frame(0.016);
    EXPECT_EQ(failure, "simulated failure");
    auto shown = sims.banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].unit, "ca-app-b");
    EXPECT_EQ(placeText(shown[0].place), "top-right");
    EXPECT_EQ(placeText(shown[1].place, true), "bottom-left");
    // Destroying and hiding both take effect at once: the list is empty with no frame in between.
    // The hidden banner comes back the same way, without a second load.
    good->destroy();
    sims.secondary().hideBanner();
    EXPECT_TRUE(sims.banners().empty());
    sims.secondary().showBanner("Banner_Android");
    EXPECT_EQ(sims.banners().size(), 1u);  // hidden, not destroyed
}

// Writes every listener call into one list, so that a single comparison checks the order across
// two placements, A and B.
TEST(AdSimulators, SecondaryAnswersGoToTheListenerInForce) {
    // Declared ahead of the simulators, so it is destroyed after them; they are given a plain
    // pointer to it.
    struct Listener : SecondaryAdListener {
        std::vector<std::string> seen;
        void onSecondaryLoaded(const std::string& p) override { seen.push_back("loaded " + p); }
        void onSecondaryFailedToLoad(const std::string& p, int k, const std::string& m) override {
            seen.push_back("failed " + p + " " + std::to_string(k) + " " + m);
        }
        // The kind is left out of this text, so the test does not pin its value for show failures.
        void onSecondaryShowFailure(const std::string& p, int, const std::string& m) override { seen.push_back("showfail " + p + " " + m); }
        void onSecondaryShowStart(const std::string& p) override { seen.push_back("start " + p); }
        void onSecondaryShowClick(const std::string& p) override { seen.push_back("click " + p); }
        void onSecondaryShowComplete(const std::string& p, ShowCompletion s) override {
            seen.push_back((s == ShowCompletion::Completed ? "completed " : "skipped ") + p);
        }
    } listener;
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.secondary().setListener(&listener);
    sims.scriptFor("B").load = SimAnswer{SimAnswer::Kind::Fail, "no fill", 1};
    // This number and the "no fill" text above reach the listener together, as "failed B 2 no
    // fill".
    sims.scriptFor("B").errorKind = 2;
    // An ad closed early is reported as skipped rather than completed, which gives the last entry,
    // "skipped A".
    sims.scriptFor("A").show = UnitScript::Show::Closed;
    sims.secondary().show("A");  // not loaded yet
    sims.secondary().load("A");
    sims.secondary().load("B");
    world.frame(0.016);
    sims.secondary().show("A");
    for (int i = 0; i < 4; ++i) world.frame(0.016);
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"showfail A placement not ready", "loaded A", "failed B 2 no fill", "start A",
                                                       "skipped A"}));
    // With the listener removed, the next load is still answered, but the list must stay at its
    // five entries.
    sims.secondary().setListener(nullptr);
    sims.secondary().load("A");
    world.frame(0.016);
    EXPECT_EQ(listener.seen.size(), 5u);
}

}  // namespace
}  // namespace lompat
