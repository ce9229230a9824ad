// The simulators: answers through the main-thread queue, delays in frames, records.
#include "engine/platform/ad_simulators.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace lompat {
namespace {

TEST(AdSimulators, AnswersArriveThroughTheQueueAfterTheirDelay) {
    World world;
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

TEST(AdSimulators, FailuresAndSilenceAsScripted) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.primaryInit.kind = SimAnswer::Kind::Fail;
    sims.secondaryInit = SimAnswer{SimAnswer::Kind::Fail, "bad id", 0};
    sims.secondaryFailureKind = 5;
    sims.reviewRequest.kind = SimAnswer::Kind::Silent;
    sims.consentForm = SimAnswer{SimAnswer::Kind::Fail, "", 0};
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
    std::vector<std::string> calls{"primary.initialize", "secondary.initialize 77 test", "review.requestReviewFlow",
                                   "consent.showPrivacyOptionsForm", "secondary.load Interstitial_Android"};
    EXPECT_EQ(sims.calls(), calls);
    EXPECT_EQ(sims.count("secondary."), 2);
}

TEST(AdSimulators, ConsentAnswerChangesWhetherAdsCanBeRequested) {
    World world;
    AdSimulators sims{world.mainThread()};
    world.setAds(&sims);
    sims.canRequest = false;
    sims.canRequestAfterGather = true;
    EXPECT_FALSE(sims.consent().canRequestAds());
    bool done = false;
    sims.consent().gatherConsent([&](std::optional<std::string> e) { done = !e; });
    EXPECT_FALSE(sims.consent().canRequestAds());
    world.frame(0.016);
    EXPECT_TRUE(done);
    EXPECT_TRUE(sims.consent().canRequestAds());
}

}  // namespace
}  // namespace lompat
