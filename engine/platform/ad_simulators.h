// The simulators of the ad networks, the consent controller and the review service.
// They answer as a scenario or test scripts them (answer, delay in frames, failure),
// record every call, and deliver every completion through the main-thread queue.
#pragma once
#include <functional>
#include <map>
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

// How one primary unit or secondary placement answers its loads and shows.
struct UnitScript {
    SimAnswer load;              // Ok: loaded; Fail: failed with the error; Silent: never answers
    int errorKind = 3;           // the failure kind a secondary load or show reports
    bool canShow = true;         // whether a loaded primary ad says it can be shown
    // Watched: closed after being seen to the end (rewarded: reward earned; secondary:
    // completed); Closed: closed early (no reward; secondary: skipped); Failed: not shown.
    enum class Show { Watched, Closed, Failed } show = Show::Watched;
    std::string showError = "simulated show failure";
    int showFrames = 0;          // frames the ad stays up after it opened
    bool revenue = true;         // a shown ad (or a loaded banner) reports paid and impression
};

// An ad on the screen (full-screen or a banner), as the window draws it.
struct SimShownAd {
    std::string network;  // "primary" or "secondary"
    std::string format;   // "interstitial", "rewarded" or "banner"
    std::string unit;
    BannerSize size;
    BannerPlace place;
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
    // Per unit id or placement; `anyUnit` answers for those without a script of their own.
    std::map<std::string, UnitScript, std::less<>> units;
    UnitScript anyUnit;
    const UnitScript& script(std::string_view unit) const;
    UnitScript& scriptFor(const std::string& unit) { return unit == "*" ? anyUnit : units[unit]; }

    // Windowed play holds a full-screen ad up until closeShown(); otherwise it closes by
    // itself after its script's frames.
    bool holdShows = false;
    // The full-screen ad up now, if any.
    const SimShownAd* showing() const;
    // Ends the held full-screen ad as its script says (the player's close button).
    void closeShown();
    // The banners on screen now: primary ones that loaded and are not destroyed, and the
    // secondary one while shown and loaded.
    std::vector<SimShownAd> banners() const;

    // Every call so far, one entry each: "primary.initialize", "primary.openAdInspector",
    // "primary.loadInterstitial UNIT keyword=K npa=V", "primary.loadRewarded UNIT ...",
    // "primary.show UNIT", "primary.destroy UNIT", "primary.createBanner UNIT WxH PLACE",
    // "primary.loadBanner UNIT keyword=K npa=V", "secondary.initialize GAMEID test|live",
    // "secondary.load PLACEMENT", "secondary.show PLACEMENT", "secondary.bannerPosition PLACE",
    // "secondary.loadBanner PLACEMENT", "secondary.showBanner PLACEMENT",
    // "secondary.hideBanner", "consent.gatherConsent", "consent.showPrivacyOptionsForm",
    // "review.requestReviewFlow", "review.launchReviewFlow".
    const std::vector<std::string>& calls() const { return calls_; }
    // Calls that start with the prefix.
    int count(std::string_view prefix) const;
    // Puts every script back to its default (the call record stays).
    void resetScripts();
    // A new app run: the call record, the ads on screen and the loaded placements go; the
    // scripts and the consent given stay, as they are the world outside the app.
    void newRun();

private:
    friend struct SimParts;
    friend struct SimAd;
    // Runs f on the main thread after the answer's delay; nothing for Silent.
    void deliver(const SimAnswer& answer, std::function<void()> f);
    void after(int frames, std::function<void()> f);
    // Puts a full-screen ad up; `finish` runs when it closes.
    void present(SimShownAd ad, int frames, std::function<void()> finish);
    void closeNow();
    void note(std::string call) { calls_.push_back(std::move(call)); }

    std::unique_ptr<MainThreadQueue> ownQueue_;
    MainThreadQueue& mainThread_;
    std::vector<std::string> calls_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// "top-left", "top", "top-right", "bottom-left", "bottom", "bottom-right" for the primary
// network; the secondary one says "top-center" and "bottom-center" for the middle.
std::string placeText(BannerPlace place, bool secondary = false);

}  // namespace lompat
