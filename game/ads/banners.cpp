// ADMOBFULLSETTING, banners: showing a banner at the top or bottom on whichever network
// serves banners, hiding it, the rebuild of a failed primary banner along the banner
// ladder, the size and position buttons and the native refresh flag.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/banner_on_off.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {

using R = ADMOBFULLSETTING::Record;
using Along = BannerPlace::Along;
using Edge = BannerPlace::Edge;

// Shows, hides and rebuilds the game's banner on the networks whose serving flags are set in the
// shared record. The primary network's banner is an object held in bannerView, which is destroyed
// and created again for each show, while the secondary network is driven by placement id. Size and
// position come from record flags that the button handlers write and showBanner reads. A failed
// primary load comes back through the event handlers to onBannerFailed, which reuses the edge
// remembered from the last show.
constexpr BannerSize kSmall{300, 32}, kStandard{320, 50}, kFullBanner{468, 60};

// Ties a size flag on the record to the size to request and the line to log, so that showBanner
// can walk the choices in a loop.
struct SizeChoice {
    bool R::*flag;
    BannerSize size;
    const char* line;
};
// A big banner logs the normal size's line, as it always has.
const SizeChoice kSizes[] = {
    {&R::size__SMALL, kSmall, "\n admob banner small size "},
    {&R::size__NORMAL, kStandard, "\n admob banner normal size "},
    {&R::size__BIG, kFullBanner, "\n admob banner normal size "},
};

struct PlaceChoice {
    bool R::*flag;
    Along along;
};
// The order decides ties: where several position flags are set, the later entry wins.
const PlaceChoice kPlaces[] = {
    {&R::posisi__LEFT, Along::Left}, {&R::posisi__CENTER, Along::Center}, {&R::posisi__RIGHT, Along::Right}};

// The last set position flag; the centre when none is set.
Along lastAlong(const R& s) {
    Along along = Along::Center;
    // With LEFT and RIGHT both set, along becomes Left and then Right, so Right is returned.
    for (const PlaceChoice& p : kPlaces)
        if (s.*p.flag) along = p.along;
    return along;
}

// Sets one flag of a group of three and clears the other two.
void choose(R& s, bool R::*const (&group)[3], bool R::*chosen) {
    // Compares member pointers, not values. The chosen flag must belong to the group, otherwise
    // all three end up false.
    for (bool R::*f : group) s.*f = f == chosen;
}
constexpr bool R::*kSizeGroup[3] = {&R::size__SMALL, &R::size__NORMAL, &R::size__BIG};
constexpr bool R::*kPlaceGroup[3] = {&R::posisi__LEFT, &R::posisi__CENTER, &R::posisi__RIGHT};

}  // namespace

void ADMOBFULLSETTING::BANNER_SHOW_BOTTOM_xx() { showBanner(false); }
void ADMOBFULLSETTING::BANNER_SHOW_TOP_xx() { showBanner(true); }

void ADMOBFULLSETTING::showBanner(bool top) {
    R& s = shared();
    const Edge edge = top ? Edge::Top : Edge::Bottom;
    // Kept for onBannerFailed, which has no other way to know the edge. It is written even when no
    // primary banner is built.
    BANNER_TOP_POSITION = top;
    if (s.ADMOBbanner) {
        debug(top ? "\n admob banner TOP show" : "\n admob banner bottom show");
        // The old view is dropped before the flags are looked at, so bannerView stays empty if
        // they select nothing.
        if (bannerView) {
            bannerView->destroy();
            bannerView.reset();
        }
        PrimaryAdNetwork& net = world().ads().primary();
        // A banner needs a size flag and a position flag. NORMAL with RIGHT and top true gives 320
        // x 50 at the top right; where several are set, the last pair is the one held.
        for (const SizeChoice& size : kSizes) {
            if (!(s.*size.flag)) continue;
            debug(size.line);
            for (const PlaceChoice& p : kPlaces)
                if (s.*p.flag) bannerView = net.createBanner(s.BannerAdUnitID, size.size, BannerPlace{edge, p.along});
        }
        if (bannerView) {
            // The request must be built after bannerView is assigned, because building it also
            // attaches the event handlers to that view.
            bannerView->load(AdRequestBuild_BANNER());
            debug("\n admob banner AdRequestBuild_BANNER ");
        }
    }
    // Not an else: with both serving flags set, both networks are asked.
    if (s.UNITYADSbanner) {
        debug("\n unityads banner show");
        SecondaryAdNetwork& net = world().ads().secondary();
        // Here a missing position flag means the centre, whereas the primary branch builds no
        // banner without one.
        net.setBannerPosition(BannerPlace{edge, lastAlong(shared())});
        // Shown right after asking for the load: the network shows it once it is there.
        net.loadBanner(s._unityadsbannerAdUnitId);
        net.showBanner(s._unityadsbannerAdUnitId);
    }
}

void ADMOBFULLSETTING::askSceneBanners() {
    // Only enabled toggles on objects active in the hierarchy are asked. They raise flags on the
    // record again, subject to the same internet and hybrid tests as on a real activation.
    world().forEachObject([](Object& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* toggle = dynamic_cast<BannerToggle*>(c.get()); toggle && toggle->enabled()) toggle->askAsActivated();
    });
}

void ADMOBFULLSETTING::BANNER_HIDE_xx() {
    R& s = shared();
    if (s.ADMOBbanner) {
        debug("\n admob banner hide");
        // The primary view is destroyed rather than hidden, so the next show has to create and
        // load a new one.
        if (bannerView) {
            bannerView->destroy();
            bannerView.reset();
        }
    }
    if (s.UNITYADSbanner) {
        debug("\n unityads banner hide");
        world().ads().secondary().hideBanner();
    }
}

AdRequest ADMOBFULLSETTING::AdRequestBuild_BANNER() {
    // Handlers are attached before the caller starts the load, so its result finds them in place.
    ListenToAdEvents();
    bannerKeywordAtRequest();
    // npaValue travels as text: "0" after consent was accepted, "1" after it was declined.
    return AdRequest{shared().FULL_HPK_banner, "npa", numberText(shared().npaValue)};
}

void ADMOBFULLSETTING::ListenToAdEvents() {
    if (!bannerView) return;
    PrimaryAdEvents& e = bannerView->events;
    // The handler is stored inside the ad it refers to. A shared pointer here would make the ad
    // keep itself alive.
    std::weak_ptr<PrimaryAd> weak = bannerView;
    e.loaded = [weak] {
        if (auto b = weak.lock()) Log::line("Banner view loaded an ad with response : " + b->responseInfo());
    };
    e.failedToLoad = guarded([](ADMOBFULLSETTING& self, std::string error) { self.onBannerFailed(error); });
    e.paid = [](long long value, std::string currency) {
        Log::line(std::string("Banner view paid ").append(std::to_string(value)).append(" ").append(currency).append("."));
    };
    e.impression = [this] {
        stepBackBanner();
        Log::line("Banner view recorded an impression.");
    };
    e.clicked = [] { Log::line("Banner view was clicked."); };
    e.opened = [] { Log::line("Banner view full screen content opened."); };
    e.closed = [] { Log::line("Banner view full screen content closed."); };
}

void ADMOBFULLSETTING::onBannerFailed(const std::string& error) {
    R& s = shared();
    // Runs before BannerAdUnitID is read below, so a unit id changed by this step is the one the
    // rebuilt banner uses.
    bannerLadder();
    // Bounds the retry loop, since the load below can fail and lead back here. Counting from 0,
    // rebuilds happen at 0 to 8, nine in all; the last leaves 9 and the next failure only logs.
    if (s.interval_banner_backup <= 8) {
        if (bannerView) {
            bannerView->destroy();
            bannerView.reset();
        }
        debug("\n admob banner normal size ");
        // Rebuilt at the standard size whatever size failed, at the edge of the last request.
        BannerPlace place{BANNER_TOP_POSITION ? Edge::Top : Edge::Bottom, lastAlong(shared())};
        bannerView = world().ads().primary().createBanner(s.BannerAdUnitID, kStandard, place);
        bannerView->load(AdRequestBuild_BANNER());
        ++s.interval_banner_backup;
    }
    debug(std::string("\ninterval backup banner :")
              .append(numberText(s.interval_banner_backup))
              .append(" banner ganti ke adunit backup admob ")
              .append(s.BannerAdUnitID));
    bannerKeywordAtFailure();
    Log::line("Banner view failed to load an ad with error : " + error);
}

// ---- Buttons ----

void ADMOBFULLSETTING::KLIK_posisi_bannersize_small() {
    // The size and position buttons change flags only. The new choice counts when the next banner
    // is built.
    choose(shared(), kSizeGroup, &R::size__SMALL);
    debug("\nklik size small");
}
void ADMOBFULLSETTING::KLIK_posisi_bannersize_normal() {
    choose(shared(), kSizeGroup, &R::size__NORMAL);
    debug("\nklik size normal");
}
void ADMOBFULLSETTING::KLIK_posisi_bannersize_BIG() {
    choose(shared(), kSizeGroup, &R::size__BIG);
    debug("\nklik size normal");
}
void ADMOBFULLSETTING::KLIK_posisi_bannerLEFT() {
    choose(shared(), kPlaceGroup, &R::posisi__LEFT);
    debug("\nklik left true");
}
void ADMOBFULLSETTING::KLIK_posisi_bannerCENTER() {
    choose(shared(), kPlaceGroup, &R::posisi__CENTER);
    debug("\nklik center true");
}
void ADMOBFULLSETTING::KLIK_posisi_bannerRIGHT() {
    choose(shared(), kPlaceGroup, &R::posisi__RIGHT);
    debug("\nklik right true");
}

void ADMOBFULLSETTING::NATIVE_REFRESH_xx() {
    // Only raises the request flag; no native ad is touched here.
    shared().NATIVE_REFRESH = true;
    debug("\n native refresh");
}

}  // namespace lompat
