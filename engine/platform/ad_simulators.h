// The simulators of the ad networks, the consent controller and the review service.
// They answer as a scenario or test scripts them (answer, delay in frames, failure),
// record every call, and deliver every completion through the main-thread queue.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ad_networks.h"

namespace lompat {

class MainThreadQueue;

// How a simulated call is answered.
struct SimAnswer {
    enum class Kind { Ok, Fail, Silent } kind = Kind::Ok;  // Silent: never answers
    std::string error;                                     // for Fail
    int delayFrames = 0;                                   // frames after the next one
};

class AdSimulators : public AdServices {
public:
    // Completions go through `mainThread`, which outlives the simulators.
    explicit AdSimulators(MainThreadQueue& mainThread);
    // Completions go to a queue of their own that nothing delivers: for checking scripts.
    AdSimulators();
    ~AdSimulators() override;

    PrimaryAdNetwork& primary() override;
    SecondaryAdNetwork& secondary() override;
    ConsentController& consent() override;
    ReviewService& review() override;

    // Scripts, kept until changed. Defaults: every call succeeds in the next frame, the
    // primary start reports one ready adapter, consent allows ads and reads "OBTAINED".
    SimAnswer primaryInit, primaryInspector, secondaryInit, consentGather, consentForm, reviewRequest, reviewLaunch;
    AdapterStates adapters{{"PrimaryAdapter", 1}};
    int secondaryFailureKind = 1;
    bool canRequest = true;
    std::optional<bool> canRequestAfterGather;  // set: what canRequestAds says once gathered
    std::string status = "OBTAINED";

    // Every call so far, one entry each: "primary.initialize", "primary.openAdInspector",
    // "secondary.initialize GAMEID test|live", "secondary.load PLACEMENT",
    // "consent.gatherConsent", "consent.showPrivacyOptionsForm",
    // "review.requestReviewFlow", "review.launchReviewFlow".
    const std::vector<std::string>& calls() const { return calls_; }
    // Calls that start with the prefix.
    int count(std::string_view prefix) const;
    // Puts every script back to its default (the call record stays).
    void resetScripts();

private:
    friend struct SimParts;
    // Runs f on the main thread after the answer's delay; nothing for Silent.
    void deliver(const SimAnswer& answer, std::function<void()> f);
    void note(std::string call) { calls_.push_back(std::move(call)); }

    std::unique_ptr<MainThreadQueue> ownQueue_;
    MainThreadQueue& mainThread_;
    std::vector<std::string> calls_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lompat
