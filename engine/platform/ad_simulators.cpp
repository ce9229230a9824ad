// The ad network, consent and review simulators.
#include "engine/platform/ad_simulators.h"

#include "engine/core/main_thread.h"

namespace lompat {

namespace {

// Re-posts itself until the delay has run out, then runs f: each post lands at the start
// of the next frame, so a delay of n frames needs no clock.
void postAfter(MainThreadQueue& queue, int frames, std::function<void()> f) {
    if (frames <= 0) return queue.post(std::move(f));
    queue.post([&queue, frames, f = std::move(f)]() mutable { postAfter(queue, frames - 1, std::move(f)); });
}

std::optional<std::string> errorOf(const SimAnswer& a) {
    if (a.kind == SimAnswer::Kind::Fail) return a.error.empty() ? std::string("simulated failure") : a.error;
    return std::nullopt;
}

}  // namespace

struct SimParts {
    struct Primary : PrimaryAdNetwork {
        AdSimulators& s;
        explicit Primary(AdSimulators& sims) : s(sims) {}
        void initialize(std::function<void(std::optional<AdapterStates>)> done) override {
            s.note("primary.initialize");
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
    };
    struct Secondary : SecondaryAdNetwork {
        AdSimulators& s;
        explicit Secondary(AdSimulators& sims) : s(sims) {}
        void initialize(const std::string& gameId, bool testMode, std::function<void()> complete,
                        std::function<void(int, std::string)> failed) override {
            s.note(std::string("secondary.initialize ").append(gameId).append(testMode ? " test" : " live"));
            if (s.secondaryInit.kind == SimAnswer::Kind::Fail)
                s.deliver(s.secondaryInit, [failed = std::move(failed), kind = s.secondaryFailureKind,
                                            m = *errorOf(s.secondaryInit)] { failed(kind, m); });
            else
                s.deliver(s.secondaryInit, std::move(complete));
        }
        void load(const std::string& placement) override { s.note(std::string("secondary.load ").append(placement)); }
    };
    struct Consent : ConsentController {
        AdSimulators& s;
        bool gathered = false;
        explicit Consent(AdSimulators& sims) : s(sims) {}
        bool canRequestAds() const override {
            return gathered && s.canRequestAfterGather ? *s.canRequestAfterGather : s.canRequest;
        }
        void gatherConsent(Completion done) override {
            s.note("consent.gatherConsent");
            s.deliver(s.consentGather, [this, done = std::move(done), e = errorOf(s.consentGather)] {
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
            s.deliver(s.reviewRequest, [done = std::move(done), e = errorOf(s.reviewRequest), t = ++tickets] { done(e, t); });
        }
        void launchReviewFlow(int, Completion done) override {
            s.note("review.launchReviewFlow");
            s.deliver(s.reviewLaunch, [done = std::move(done), e = errorOf(s.reviewLaunch)] { done(e); });
        }
    };
};

struct AdSimulators::Parts {
    explicit Parts(AdSimulators& s) : primary(s), secondary(s), consent(s), review(s) {}
    SimParts::Primary primary;
    SimParts::Secondary secondary;
    SimParts::Consent consent;
    SimParts::Review review;
};

AdSimulators::AdSimulators(MainThreadQueue& mainThread) : mainThread_(mainThread), parts_(std::make_unique<Parts>(*this)) {}

AdSimulators::AdSimulators()
    : ownQueue_(std::make_unique<MainThreadQueue>()), mainThread_(*ownQueue_), parts_(std::make_unique<Parts>(*this)) {}
AdSimulators::~AdSimulators() = default;

PrimaryAdNetwork& AdSimulators::primary() { return parts_->primary; }
SecondaryAdNetwork& AdSimulators::secondary() { return parts_->secondary; }
ConsentController& AdSimulators::consent() { return parts_->consent; }
ReviewService& AdSimulators::review() { return parts_->review; }

int AdSimulators::count(std::string_view prefix) const {
    int n = 0;
    for (const auto& c : calls_)
        if (std::string_view(c).starts_with(prefix)) ++n;
    return n;
}

void AdSimulators::resetScripts() {
    primaryInit = primaryInspector = secondaryInit = consentGather = consentForm = reviewRequest = reviewLaunch = SimAnswer{};
    adapters = {{"PrimaryAdapter", 1}};
    secondaryFailureKind = 1;
    canRequest = true;
    canRequestAfterGather.reset();
    status = "OBTAINED";
    parts_->consent.gathered = false;
}

void AdSimulators::deliver(const SimAnswer& answer, std::function<void()> f) {
    if (answer.kind == SimAnswer::Kind::Silent) return;
    postAfter(mainThread_, answer.delayFrames, std::move(f));
}

}  // namespace lompat
