// The ad networks, the consent controller and the in-app review service, as the game
// calls them, and their simulators. The simulators answer as a scenario or test scripts
// them (answer, delay in frames, failure), record every call, and deliver every
// completion through the world's main-thread queue, never inside the call itself.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lompat {

class World;

// A loaded primary banner, interstitial or rewarded ad; its calls come with ad serving.
struct PrimaryAd;

// Adapter name to state (0 not ready, 1 ready).
using AdapterStates = std::vector<std::pair<std::string, int>>;
// Absent error: success.
using Completion = std::function<void(std::optional<std::string> error)>;

class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;
    // The completion gets the adapters' states, or nothing when the start failed.
    virtual void initialize(std::function<void(std::optional<AdapterStates>)> done) = 0;
    virtual void openAdInspector(Completion done) = 0;
};

class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;
    // Answered by exactly one of complete() or failed(kind, message).
    virtual void initialize(const std::string& gameId, bool testMode, std::function<void()> complete,
                            std::function<void(int kind, std::string message)> failed) = 0;
    // Loads a placement; its answers belong to the serving code.
    virtual void load(const std::string& placement) = 0;
};

class ConsentController {
public:
    virtual ~ConsentController() = default;
    virtual bool canRequestAds() const = 0;
    virtual void gatherConsent(Completion done) = 0;
    virtual std::string consentStatus() const = 0;
    virtual void showPrivacyOptionsForm(Completion done) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    // The completion gets an error, or none and a review ticket for launchReviewFlow.
    virtual void requestReviewFlow(std::function<void(std::optional<std::string> error, int ticket)> done) = 0;
    virtual void launchReviewFlow(int ticket, Completion done) = 0;
};

class AdServices {
public:
    virtual ~AdServices() = default;
    virtual PrimaryAdNetwork& primary() = 0;
    virtual SecondaryAdNetwork& secondary() = 0;
    virtual ConsentController& consent() = 0;
    virtual ReviewService& review() = 0;
    // The world whose main-thread queue receives the completions.
    virtual void bind(World& world) = 0;
};

// How a simulated call is answered.
struct SimAnswer {
    enum class Kind { Ok, Fail, Silent } kind = Kind::Ok;  // Silent: never answers
    std::string error;                                     // for Fail
    int delayFrames = 0;                                   // frames after the next one
};

class AdSimulators : public AdServices {
public:
    AdSimulators();
    ~AdSimulators() override;

    PrimaryAdNetwork& primary() override;
    SecondaryAdNetwork& secondary() override;
    ConsentController& consent() override;
    ReviewService& review() override;
    void bind(World& world) override { world_ = &world; }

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

    World* world_ = nullptr;
    std::vector<std::string> calls_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lompat
