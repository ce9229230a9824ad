// The ad networks, the consent controller and the in-app review service, as the game
// calls them. Their answers come back on the main thread, never inside the call itself;
// the simulators (ad_simulators.h) are their implementation.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lompat {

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
};

}  // namespace lompat
