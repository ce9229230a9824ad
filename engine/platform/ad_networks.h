// The ad networks, the consent controller and the in-app review service, as the game
// calls them. Their answers come back on the main thread, never inside the call itself;
// the simulators (ad_simulators.h) are their implementation.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lompat {

// Adapter name to state (0 not ready, 1 ready).
using AdapterStates = std::vector<std::pair<std::string, int>>;
// Absent error: success.
using Completion = std::function<void(std::optional<std::string> error)>;

// A primary request: one targeting keyword and one named extra.
struct AdRequest {
    std::string keyword;
    std::string extraName, extraValue;
};

// Banner size in density-independent pixels.
struct BannerSize {
    int width = 320, height = 50;
    bool operator==(const BannerSize&) const = default;
};

// Where a banner sits: the screen edge and the horizontal place along it.
struct BannerPlace {
    enum class Edge { Top, Bottom } edge = Edge::Bottom;
    enum class Along { Left, Center, Right } along = Along::Center;
    bool operator==(const BannerPlace&) const = default;
};

// The events a primary ad reports once its handlers are set. Unset handlers are skipped.
struct PrimaryAdEvents {
    std::function<void()> loaded;                           // banners only
    std::function<void(std::string error)> failedToLoad;    // banners only
    std::function<void(long long value, std::string currency)> paid;
    std::function<void()> impression, clicked, opened, closed;
    std::function<void(std::string error)> failedToShow;
};

// A primary banner, interstitial or rewarded ad object.
class PrimaryAd {
public:
    virtual ~PrimaryAd() = default;
    virtual const std::string& unitId() const = 0;
    virtual bool canShowAd() const = 0;
    // Interstitials and rewarded ads; the reward callback is for rewarded ads.
    virtual void show(std::function<void()> rewardEarned) = 0;
    // Banners: ask for an ad; the answer is the loaded or failedToLoad event.
    virtual void load(const AdRequest& request) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
    PrimaryAdEvents events;
};

using AdLoaded = std::function<void(std::shared_ptr<PrimaryAd> ad, std::optional<std::string> error)>;

class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;
    // The completion gets the adapters' states, or nothing when the start failed.
    virtual void initialize(std::function<void(std::optional<AdapterStates>)> done) = 0;
    virtual void openAdInspector(Completion done) = 0;
    // The completion gets the ad, or an error and no ad.
    virtual void loadInterstitial(const std::string& unit, const AdRequest& request, AdLoaded done) = 0;
    virtual void loadRewarded(const std::string& unit, const AdRequest& request, AdLoaded done) = 0;
    // A banner object, not loaded and not shown until load() fills it.
    virtual std::shared_ptr<PrimaryAd> createBanner(const std::string& unit, BannerSize size, BannerPlace place) = 0;
};

// How a secondary show ended.
enum class ShowCompletion { Completed, Skipped };

// What the secondary network reports about loads and shows; the game's listener.
class SecondaryAdListener {
public:
    virtual ~SecondaryAdListener() = default;
    virtual void onSecondaryLoaded(const std::string& placement) = 0;
    virtual void onSecondaryFailedToLoad(const std::string& placement, int kind, const std::string& message) = 0;
    virtual void onSecondaryShowFailure(const std::string& placement, int kind, const std::string& message) = 0;
    virtual void onSecondaryShowStart(const std::string& placement) = 0;
    virtual void onSecondaryShowClick(const std::string& placement) = 0;
    virtual void onSecondaryShowComplete(const std::string& placement, ShowCompletion state) = 0;
};

class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;
    // Answered by exactly one of complete() or failed(kind, message).
    virtual void initialize(const std::string& gameId, bool testMode, std::function<void()> complete,
                            std::function<void(int kind, std::string message)> failed) = 0;
    // Load and show answers go to the listener in force when they arrive (none: dropped).
    virtual void setListener(SecondaryAdListener* listener) = 0;
    virtual void load(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
    virtual void setBannerPosition(BannerPlace place) = 0;
    virtual void loadBanner(const std::string& placement) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    // Hidden, not destroyed: a later show brings the same placement back.
    virtual void hideBanner() = 0;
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
