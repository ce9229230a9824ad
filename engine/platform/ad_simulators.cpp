// The ad network, consent and review simulators.
#include "engine/platform/ad_simulators.h"

#include <algorithm>

#include "engine/core/main_thread.h"

namespace lompat {

namespace {

// Re-posts itself until the delay has run out, then runs f: each post lands at the start
// of the next frame, so a delay of n frames needs no clock.
void postAfter(MainThreadQueue& queue, int frames, std::function<void()> f) {
    // A delay of 0 or less still takes one trip through the queue, so f never runs inside the
    // caller. With frames = 2 there are three posts (2, 1, 0) and f runs on the third delivery.
    if (frames <= 0) return queue.post(std::move(f));
    // The queue is captured by reference and must outlive every pending delay. The lambda is
    // mutable so that f can be moved along the chain instead of being copied at each hop.
    queue.post([&queue, frames, f = std::move(f)]() mutable { postAfter(queue, frames - 1, std::move(f)); });
}

// A Fail without a text still gets one, so callers that have checked for Fail may dereference the
// result. Ok and Silent both give no error; deliver() is what tells those two apart.
std::optional<std::string> errorOf(const SimAnswer& a) {
    if (a.kind == SimAnswer::Kind::Fail) return a.error.empty() ? std::string("simulated failure") : a.error;
    return std::nullopt;
}

// Starts with a space because it is appended straight after the unit id in the call record.
std::string requestText(const AdRequest& r) {
    return std::string(" keyword=").append(r.keyword).append(" ").append(r.extraName).append("=").append(r.extraValue);
}

// Calling an empty std::function throws, so every optional event goes through this check.
template <class F, class... A>
void fire(const F& handler, A&&... args) {
    if (handler) handler(std::forward<A>(args)...);
}

}  // namespace

std::string placeText(BannerPlace p, bool secondary) {
    std::string s = p.edge == BannerPlace::Edge::Top ? "top" : "bottom";
    if (p.along == BannerPlace::Along::Left) return s.append("-left");
    if (p.along == BannerPlace::Along::Right) return s.append("-right");
    return secondary ? s.append("-center") : s;
}

// A primary ad object: an interstitial or rewarded ad once loaded, or a banner.
struct SimAd : PrimaryAd, std::enable_shared_from_this<SimAd> {
    // Ads reach the scripts, the call record and the queue through this reference, so the
    // simulators must outlive any use of an ad.
    AdSimulators& s;
    std::string unit, format;
    BannerSize size;
    BannerPlace place;
    // Each flag goes from false to true and never back. A banner whose second load fails therefore
    // still counts as loaded from the first.
    bool loaded = false, shown = false, destroyed = false;
    SimAd(AdSimulators& sims, std::string u, std::string f) : s(sims), unit(std::move(u)), format(std::move(f)) {}

    const std::string& unitId() const override { return unit; }
    // The script is read at each call, so changing canShow also affects an ad that has already
    // loaded.
    bool canShowAd() const override { return loaded && !shown && !destroyed && s.script(unit).canShow; }
    std::string responseInfo() const override { return "simulated " + format + " from " + unit; }
    void show(std::function<void()> rewardEarned) override;
    void load(const AdRequest& request) override;
    void destroy() override;
};

// AdSimulators names this struct as a friend, which lets the nested classes reach its private
// note(), deliver(), after() and present().
struct SimParts {
    struct Primary : PrimaryAdNetwork {
        AdSimulators& s;
        // The list shares ownership: a banner the game no longer points to stays on screen until
        // destroy() or newRun().
        std::vector<std::shared_ptr<SimAd>> banners;  // created and not destroyed
        explicit Primary(AdSimulators& sims) : s(sims) {}
        void initialize(std::function<void(std::optional<AdapterStates>)> done) override {
            s.note("primary.initialize");
            // Outcome and adapter states are copied at the call, so script changes made while the
            // answer is on its way don't alter it. The scripted error text is not passed on; a
            // failed start is reported as no states.
            bool ok = s.primaryInit.kind == SimAnswer::Kind::Ok;
            AdapterStates states = s.adapters;
            s.deliver(s.primaryInit, [done = std::move(done), ok, states = std::move(states)] {
                done(ok ? std::optional<AdapterStates>(states) : std::nullopt);
            });
        }
        void openAdInspector(Completion done) override {
            s.note("primary.openAdInspector");
            s.deliver(s.primaryInspector, [done = std::move(done), e = errorOf(s.primaryInspector)] { done(e); });
        }
        void loadFullScreen(const char* call, const char* format, const std::string& unit, const AdRequest& r,
                            AdLoaded done) {
            s.note(std::string(call).append(unit).append(requestText(r)));
            // This reference serves the current call alone. The lambda takes the error by value,
            // because the script may be changed or cleared before the answer arrives.
            const SimAnswer& answer = s.script(unit).load;
            // The ad exists before the answer but is marked loaded inside it. On failure the
            // caller gets null and the object goes away with the lambda.
            auto ad = std::make_shared<SimAd>(s, unit, format);
            s.deliver(answer, [done = std::move(done), ad, e = errorOf(answer)] {
                if (e) return done(nullptr, e);
                ad->loaded = true;
                done(ad, std::nullopt);
            });
        }
        void loadInterstitial(const std::string& unit, const AdRequest& r, AdLoaded done) override {
            loadFullScreen("primary.loadInterstitial ", "interstitial", unit, r, std::move(done));
        }
        void loadRewarded(const std::string& unit, const AdRequest& r, AdLoaded done) override {
            loadFullScreen("primary.loadRewarded ", "rewarded", unit, r, std::move(done));
        }
        std::shared_ptr<PrimaryAd> createBanner(const std::string& unit, BannerSize size, BannerPlace place) override {
            s.note(std::string("primary.createBanner ")
                       .append(unit)
                       .append(" ")
                       .append(std::to_string(size.width))
                       .append("x")
                       .append(std::to_string(size.height))
                       .append(" ")
                       .append(placeText(place)));
            // The banner is returned at once with loaded false, so banners() leaves it out until
            // load() has been answered with success.
            auto ad = std::make_shared<SimAd>(s, unit, "banner");
            ad->size = size;
            ad->place = place;
            banners.push_back(ad);
            return ad;
        }
    };
    struct Secondary : SecondaryAdNetwork {
        AdSimulators& s;
        // Not owned. It is read when an answer arrives, so a listener must be replaced or set to
        // null before it is destroyed.
        SecondaryAdListener* listener = nullptr;
        // Lookups use operator[], which adds an unknown placement as false: never loaded and
        // already shown read the same.
        std::map<std::string, bool, std::less<>> ready;  // placement -> loaded and not shown
        BannerPlace bannerPlace;
        std::string bannerPlacement;
        bool bannerLoaded = false, bannerShown = false;
        explicit Secondary(AdSimulators& sims) : s(sims) {}
        void initialize(const std::string& gameId, bool testMode, std::function<void()> complete,
                        std::function<void(int, std::string)> failed) override {
            s.note(std::string("secondary.initialize ").append(gameId).append(testMode ? " test" : " live"));
            // The branch picks which callback is kept. Silent takes the second one, where
            // deliver() drops it, so neither callback runs.
            if (s.secondaryInit.kind == SimAnswer::Kind::Fail)
                s.deliver(s.secondaryInit, [failed = std::move(failed), kind = s.secondaryFailureKind,
                                            m = *errorOf(s.secondaryInit)] { failed(kind, m); });
            else
                s.deliver(s.secondaryInit, std::move(complete));
        }
        void setListener(SecondaryAdListener* l) override { listener = l; }
        // Runs f with the listener in force when the answer arrives.
        template <class F>
        void tell(const SimAnswer& when, F f) {
            s.deliver(when, [this, f = std::move(f)] {
                if (listener) f(*listener);
            });
        }
        void load(const std::string& placement) override {
            s.note(std::string("secondary.load ").append(placement));
            const UnitScript& sc = s.script(placement);
            if (sc.load.kind == SimAnswer::Kind::Fail) {
                tell(sc.load, [placement, kind = sc.errorKind, m = *errorOf(sc.load)](SecondaryAdListener& l) {
                    l.onSecondaryFailedToLoad(placement, kind, m);
                });
            } else {
                // The placement becomes ready even with no listener set, so a later show works
                // although nobody heard of the load. A failed load leaves an earlier ready state
                // as it was.
                s.deliver(sc.load, [this, placement] {
                    ready[placement] = true;
                    if (listener) listener->onSecondaryLoaded(placement);
                });
            }
        }
        void show(const std::string& placement) override {
            s.note(std::string("secondary.show ").append(placement));
            const UnitScript& sc = s.script(placement);
            // A scripted failure doesn't use up the placement: it stays ready and can be shown
            // again without a new load. A primary ad differs, as its one show is spent either way.
            if (!ready[placement] || sc.show == UnitScript::Show::Failed) {
                std::string m = ready[placement] ? sc.showError : std::string("placement not ready");
                // A default SimAnswer is Ok with no delay, so the failure arrives in the next
                // frame whatever delay the load script has.
                tell(SimAnswer{}, [placement, kind = sc.errorKind, m](SecondaryAdListener& l) {
                    l.onSecondaryShowFailure(placement, kind, m);
                });
                return;
            }
            // Used up when the show begins, not when it closes, so a second show needs another
            // load even while the first is still up.
            ready[placement] = false;
            ShowCompletion end = sc.show == UnitScript::Show::Watched ? ShowCompletion::Completed : ShowCompletion::Skipped;
            tell(SimAnswer{}, [placement](SecondaryAdListener& l) { l.onSecondaryShowStart(placement); });
            // The overlay names the format; rewarded placements say so in their names.
            s.present({"secondary", contains(placement, "eward") ? "rewarded" : "interstitial", placement, {}, {}},
                      sc.showFrames, [this, placement, end] {
                          if (listener) listener->onSecondaryShowComplete(placement, end);
                      });
        }
        static bool contains(const std::string& a, const char* b) { return a.find(b) != std::string::npos; }
        void setBannerPosition(BannerPlace place) override {
            s.note(std::string("secondary.bannerPosition ").append(placeText(place, true)));
            bannerPlace = place;
        }
        void loadBanner(const std::string& placement) override {
            s.note(std::string("secondary.loadBanner ").append(placement));
            // The new placement takes over at once and counts as not loaded, so a banner on screen
            // disappears from banners() until the answer comes. A failed or silent load reports
            // nothing to the listener.
            bannerPlacement = placement;
            bannerLoaded = false;
            const SimAnswer& answer = s.script(placement).load;
            if (answer.kind == SimAnswer::Kind::Ok)
                s.deliver(answer, [this, placement] {
                    // A late answer for a replaced placement is ignored: load A with a delay of 3,
                    // then B with none, and A's answer finds B here and changes nothing.
                    if (bannerPlacement == placement) bannerLoaded = true;
                });
        }
        void showBanner(const std::string& placement) override {
            s.note(std::string("secondary.showBanner ").append(placement));
            // The banner on screen is the one last given to loadBanner(); the placement passed
            // here goes into the call record. Showing before the load is answered is allowed, and
            // the banner appears once bannerLoaded is set.
            bannerShown = true;
        }
        void hideBanner() override {
            s.note("secondary.hideBanner");
            // bannerLoaded is kept, so a later showBanner() needs no new load.
            bannerShown = false;
        }
    };
    struct Consent : ConsentController {
        AdSimulators& s;
        bool gathered = false;
        explicit Consent(AdSimulators& sims) : s(sims) {}
        bool canRequestAds() const override {
            // The optional is tested for being set, not for its value: set to false, it refuses
            // ads after gathering. Before gathering, or when it is unset, canRequest decides.
            return gathered && s.canRequestAfterGather ? *s.canRequestAfterGather : s.canRequest;
        }
        void gatherConsent(Completion done) override {
            s.note("consent.gatherConsent");
            s.deliver(s.consentGather, [this, done = std::move(done), e = errorOf(s.consentGather)] {
                // Set even when gathering ends in an error. It survives newRun() and is cleared by
                // resetScripts().
                gathered = true;
                done(e);
            });
        }
        std::string consentStatus() const override { return s.status; }
        void showPrivacyOptionsForm(Completion done) override {
            s.note("consent.showPrivacyOptionsForm");
            s.deliver(s.consentForm, [done = std::move(done), e = errorOf(s.consentForm)] { done(e); });
        }
    };
    struct Review : ReviewService {
        AdSimulators& s;
        int tickets = 0;
        explicit Review(AdSimulators& sims) : s(sims) {}
        void requestReviewFlow(std::function<void(std::optional<std::string>, int)> done) override {
            s.note("review.requestReviewFlow");
            // The ticket is numbered at the call, starting at 1, so a failed or silent request
            // uses up a number too.
            s.deliver(s.reviewRequest, [done = std::move(done), e = errorOf(s.reviewRequest), t = ++tickets] { done(e, t); });
        }
        // The ticket is not checked; any number gets the scripted answer.
        void launchReviewFlow(int, Completion done) override {
            s.note("review.launchReviewFlow");
            s.deliver(s.reviewLaunch, [done = std::move(done), e = errorOf(s.reviewLaunch)] { done(e); });
        }
    };
};

// Holds the four services and the state of the full-screen ad. Primary and secondary ads share one
// screen slot, so at most one is up at a time.
struct AdSimulators::Parts {
    explicit Parts(AdSimulators& s) : primary(s), secondary(s), consent(s), review(s) {}
    SimParts::Primary primary;
    SimParts::Secondary secondary;
    SimParts::Consent consent;
    SimParts::Review review;
    std::optional<SimShownAd> shown;
    std::function<void()> finish;  // ends the shown ad
    int shows = 0;                 // tells a stale timed close from the current one
};

void SimAd::show(std::function<void()> rewardEarned) {
    s.note(std::string("primary.show ").append(unit));
    // Each queued event holds this pointer, which keeps the ad alive until its events have run
    // even if the game drops its own.
    auto self = shared_from_this();
    const UnitScript& sc = s.script(unit);
    // An ad object is shown once, whether or not the show works.
    const bool fails = !canShowAd() || sc.show == UnitScript::Show::Failed;
    // Must come after fails is worked out, because canShowAd() tests this flag and would refuse
    // every show.
    shown = true;
    if (fails) {
        s.after(0, [self, e = sc.showError] {
            if (!self->destroyed) fire(self->events.failedToShow, e);
        });
        return;
    }
    bool revenue = sc.revenue;
    s.after(0, [self, revenue] {
        // Checked again in each queued step, since the game may destroy the ad between the call
        // and the delivery.
        if (self->destroyed) return;
        fire(self->events.opened);
        if (revenue) {
            fire(self->events.paid, 1250LL, std::string("USD"));
            fire(self->events.impression);
        }
    });
    // Both conditions count: an interstitial watched to the end earns nothing, and neither does a
    // rewarded ad closed early.
    bool reward = sc.show == UnitScript::Show::Watched && format == "rewarded";
    // The reward comes before the closed event, so a closed handler can already know whether it
    // was earned. A destroyed ad reports neither, but present() still clears the screen.
    s.present({"primary", format, unit, {}, {}}, sc.showFrames, [self, reward, rewardEarned = std::move(rewardEarned)] {
        if (self->destroyed) return;
        if (reward && rewardEarned) rewardEarned();
        fire(self->events.closed);
    });
}

void SimAd::load(const AdRequest& request) {
    s.note(std::string("primary.loadBanner ").append(unit).append(requestText(request)));
    auto self = shared_from_this();
    const UnitScript& sc = s.script(unit);
    bool revenue = sc.revenue;
    s.deliver(sc.load, [self, e = errorOf(sc.load), revenue] {
        if (self->destroyed) return;
        // A failed load reports this one event and leaves the loaded flag alone.
        if (e) return fire(self->events.failedToLoad, *e);
        self->loaded = true;
        fire(self->events.loaded);
        // Banners have no show step, so their revenue events follow the load directly.
        if (revenue) {
            fire(self->events.paid, 40LL, std::string("USD"));
            fire(self->events.impression);
        }
    });
}

void SimAd::destroy() {
    // Repeated calls do nothing and are not recorded, so the call record holds one destroy per ad.
    if (destroyed) return;
    s.note(std::string("primary.destroy ").append(unit));
    destroyed = true;
    auto& list = s.parts_->primary.banners;
    // Finds nothing for full-screen ads, which are not listed. The list may hold the last
    // reference to this ad, so no member is touched afterwards.
    std::erase_if(list, [this](const std::shared_ptr<SimAd>& b) { return b.get() == this; });
}

AdSimulators::AdSimulators(MainThreadQueue& mainThread) : mainThread_(mainThread), parts_(std::make_unique<Parts>(*this)) {}

// ownQueue_ is declared before mainThread_ in the class, so the queue exists when the reference is
// bound to it.
AdSimulators::AdSimulators()
    : ownQueue_(std::make_unique<MainThreadQueue>()), mainThread_(*ownQueue_), parts_(std::make_unique<Parts>(*this)) {}
// Defined here because the unique_ptr members need the complete types of Parts and MainThreadQueue
// to delete them.
AdSimulators::~AdSimulators() = default;

PrimaryAdNetwork& AdSimulators::primary() { return parts_->primary; }
SecondaryAdNetwork& AdSimulators::secondary() { return parts_->secondary; }
ConsentController& AdSimulators::consent() { return parts_->consent; }
ReviewService& AdSimulators::review() { return parts_->review; }

// The result refers to the stored script and, for a unit with its own entry, ends with
// units.clear(). Anything a pending answer needs has to be copied out first.
const UnitScript& AdSimulators::script(std::string_view unit) const {
    auto it = units.find(unit);
    return it == units.end() ? anyUnit : it->second;
}

// A shorter prefix groups calls: "primary.load" counts interstitial, rewarded and banner loads
// together, and an empty one counts every call.
int AdSimulators::count(std::string_view prefix) const {
    int n = 0;
    for (const auto& c : calls_)
        if (std::string_view(c).starts_with(prefix)) ++n;
    return n;
}

void AdSimulators::resetScripts() {
    // The values here repeat the member defaults in the header and must be kept in step with them.
    // holdShows is a mode rather than a script and is left alone.
    primaryInit = primaryInspector = secondaryInit = consentGather = consentForm = reviewRequest = reviewLaunch = SimAnswer{};
    adapters = {{"PrimaryAdapter", 1}};
    secondaryFailureKind = 1;
    canRequest = true;
    canRequestAfterGather.reset();
    status = "OBTAINED";
    units.clear();
    static const UnitScript kDefault;  // copied from, not a temporary: GCC 12 warns about one at -O3
    anyUnit = kDefault;
    parts_->consent.gathered = false;
}

// Consent's gathered flag, the listener and the review ticket counter are deliberately not among
// the things cleared.
void AdSimulators::newRun() {
    calls_.clear();
    Parts& p = *parts_;
    p.primary.banners.clear();
    p.secondary.ready.clear();
    p.secondary.bannerPlacement.clear();
    p.secondary.bannerLoaded = p.secondary.bannerShown = false;
    p.secondary.bannerPlace = {};
    p.shown.reset();
    p.finish = nullptr;
    ++p.shows;  // a timed close still on its way belongs to the old run
}

void AdSimulators::deliver(const SimAnswer& answer, std::function<void()> f) {
    // The function is dropped without being called, so a caller waiting for its completion waits
    // for good.
    if (answer.kind == SimAnswer::Kind::Silent) return;
    postAfter(mainThread_, answer.delayFrames, std::move(f));
}

void AdSimulators::after(int frames, std::function<void()> f) { postAfter(mainThread_, frames, std::move(f)); }

void AdSimulators::present(SimShownAd ad, int frames, std::function<void()> finish) {
    Parts& p = *parts_;
    p.shown = std::move(ad);
    // A new show takes over the slot from one still up: its number makes the older timed close
    // stale, and the older finish is overwritten without running.
    int show = ++p.shows;
    p.finish = [this, show, finish = std::move(finish)] {
        if (parts_->shows != show || !parts_->shown) return;
        // Cleared before finish() runs, so handlers called from it see an empty screen and may
        // present the next ad.
        parts_->shown.reset();
        finish();
    };
    // The extra frame puts the close after the opening: with showFrames 0, the opened event comes
    // in the next frame and the close in the one after. holdShows is read here, so switching it
    // off later doesn't close an ad already held.
    if (!holdShows) after(frames + 1, [this, show] {
        if (parts_->shows == show) closeNow();
    });
}

void AdSimulators::closeNow() {
    if (!parts_->finish) return;
    // Taken out and emptied before the call, because finish may present another ad; clearing it
    // afterwards would wipe that ad's own finish. A further close with nothing up returns above.
    auto f = std::move(parts_->finish);
    parts_->finish = nullptr;
    f();
}

// Points into the stored ad, so it is good until that ad closes or another replaces it.
const SimShownAd* AdSimulators::showing() const { return parts_->shown ? &*parts_->shown : nullptr; }

void AdSimulators::closeShown() {
    // Goes through the queue so that the reward and closed events don't run inside the caller's
    // input handling.
    after(0, [this] { closeNow(); });
}

// Primary banners come in the order they were created, then the secondary one, which carries the
// default 320x50 size.
std::vector<SimShownAd> AdSimulators::banners() const {
    std::vector<SimShownAd> out;
    for (const auto& b : parts_->primary.banners)
        if (b->loaded) out.push_back({"primary", "banner", b->unit, b->size, b->place});
    const auto& sec = parts_->secondary;
    if (sec.bannerShown && sec.bannerLoaded) out.push_back({"secondary", "banner", sec.bannerPlacement, {}, sec.bannerPlace});
    return out;
}

}  // namespace lompat
