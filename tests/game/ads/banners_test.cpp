// Banners on both networks, the banner toggles, the rebuild along the banner ladder, the
// size and position buttons, and the native alternation.
#include <gtest/gtest.h>

#include "engine/media/media.h"
#include "game/ads/banner_on_off.h"
#include "game/ads/native_show_hide.h"
#include "tests/game/ads/serving_fixture.h"

namespace lompat {
namespace {

using testing::Serving;
using R = ADMOBFULLSETTING::Record;

// Starts with the internet marked as up, because the toggles raise no request without it. A test
// of the offline case has to clear the flag again after building this.
struct Banners : Serving {
    Banners() { rec().INTERNETSUDAHAKTIF = true; }
    // An inactive panel carrying a toggle of type T, set up by `set`.
    template <class T = ADMOBbanneronoff_biasa, class F>
    T& panel(F set) {
        // The toggle is configured and the panel switched off before the world wakes it, so the
        // test's own setActive(true) is the first activation the toggle goes through. Waking it
        // while active would use up that first activation here.
        Object& o = f.world.newObject("Panel");
        T& t = o.add<T>();
        set(t);
        o.setActive(false);
        f.world.wake(o);
        return t;
    }
    // Copies the simulator calls that begin with the prefix, in the order they were made, so a
    // test can compare both the number of calls and their sequence.
    std::vector<std::string> lines(std::string_view prefix) {
        std::vector<std::string> out;
        for (const auto& c : sims().calls())
            if (std::string_view(c).starts_with(prefix)) out.push_back(c);
        return out;
    }
};

TEST(BannerToggles, APanelShowingAtTheBottomCentreGetsOneStandardBanner) {
    struct Case {
        bool primary;
        std::vector<std::string> calls;
        const char* onScreen;
    };
    const Case cases[] = {
        {true, {"primary.createBanner ca-app-b0 320x50 bottom", "primary.loadBanner ca-app-b0 keyword= npa=1"}, "ca-app-b0"},
        {false, {"secondary.bannerPosition bottom-center", "secondary.loadBanner Banner_Android", "secondary.showBanner Banner_Android"},
         "Banner_Android"},
    };
    for (const Case& c : cases) {
        Banners s;
        Serving::ladders();
        R& r = Serving::rec();
        (c.primary ? r.ADMOBbanner : r.UNITYADSbanner) = true;
        // The requests go in as a panel would make them: one edge, one place and one size.
        // Activation copies these into the shared record, which is checked before a frame runs,
        // and the frames afterwards turn the record into network calls.
        auto& t = s.panel([](ADMOBbanneronoff_biasa& t) {
            t.onENABLE_SHOW_BOTTOM = t.posisi__CENTER = t.size__NORMAL = true;
        });
        t.object().setActive(true);
        EXPECT_TRUE(r.SHOW_Banner_BOTTOM && r.posisi__CENTER && r.size__NORMAL);
        EXPECT_TRUE(s.logged("\non enable banner bottom called"));
        s.f.frames(2);
        // Exactly one call over both frames shows that the request is used up and does not raise a
        // second banner on the next frame.
        EXPECT_EQ(s.lines(c.primary ? "primary.createBanner" : "secondary.bannerPosition").size(), 1u);
        std::vector<std::string> got = s.lines(c.primary ? "primary." : "secondary.");
        // Keeps only the tail of the network's calls, two for the primary and three for the
        // secondary, so whatever that network was asked earlier does not matter but the final
        // sequence must match exactly.
        got.erase(got.begin(), got.end() - static_cast<long>(c.calls.size()));
        EXPECT_EQ(got, c.calls);
        auto shown = s.sims().banners();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].unit, c.onScreen);
        // The secondary's calls carry no size, so the 320 x 50 is checked on the simulated screen,
        // where both networks must give the same result.
        EXPECT_EQ(shown[0].size, (BannerSize{320, 50}));
        EXPECT_EQ(shown[0].place, (BannerPlace{BannerPlace::Edge::Bottom, BannerPlace::Along::Center}));
    }
}

TEST(BannerToggles, BeforeTheInternetIsUpTheyRaiseNothing) {
    Banners s;
    R& r = Serving::rec();
    // Has to come after the fixture, whose constructor sets this flag. The toggle then asks for a
    // top banner on activation and a hide on deactivation, and neither the flags, the size nor the
    // log may change.
    r.INTERNETSUDAHAKTIF = false;
    auto& t = s.panel([](ADMOBbanneronoff_biasa& t) { t.onENABLE_SHOW_TOP = t.onDISABLE_HIDE = t.size__BIG = true; });
    t.object().setActive(true);
    t.object().setActive(false);
    EXPECT_FALSE(r.SHOW_Banner_TOP || r.HIDE_Banner || r.size__BIG);
    EXPECT_EQ(r.Debugtext, "");
}

// Calls the configuration step directly, without any activation. Size and position are separate
// groups: a group in which the toggle sets nothing keeps the record's value, and otherwise exactly
// one flag of it is left on.
TEST(BannerToggles, ConfigurationLastSetFlagOfAGroupWins) {
    struct Case {
        bool small, normal, big, left, center, right;
        bool wantSmall, wantNormal, wantBig, wantLeft, wantCenter, wantRight;
    };
    // The manager starts with a small banner on the right.
    const Case cases[] = {
        {false, true, false, false, false, false, false, true, false, false, false, true},
        {true, false, true, true, true, false, false, false, true, false, true, false},
        {false, false, false, false, false, false, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        Banners s;
        R& r = Serving::rec();
        r.size__SMALL = r.posisi__RIGHT = true;
        BannerToggle& t = s.f.world.newObject("Toggle").add<BannerToggle>();
        t.size__SMALL = c.small, t.size__NORMAL = c.normal, t.size__BIG = c.big;
        t.posisi__LEFT = c.left, t.posisi__CENTER = c.center, t.posisi__RIGHT = c.right;
        t.BANNER_CONFIGURATION();
        EXPECT_EQ((std::vector<bool>{r.size__SMALL, r.size__NORMAL, r.size__BIG, r.posisi__LEFT, r.posisi__CENTER, r.posisi__RIGHT}),
                  (std::vector<bool>{c.wantSmall, c.wantNormal, c.wantBig, c.wantLeft, c.wantCenter, c.wantRight}));
    }
}

TEST(BannerToggles, DeactivationRequestsAndTheirLines) {
    Banners s;
    R& r = Serving::rec();
    // Only the deactivation flags are set, so switching the panel on must leave no line in the
    // log. No frame runs after switching it off, so both requests can still be read from the
    // record, and the log shows the top request handled before the hide.
    auto& t = s.panel<ANYMINDbannerOnOff>([](ANYMINDbannerOnOff& t) { t.onDISABLE_SHOW_TOP = t.onDISABLE_HIDE = true; });
    t.object().setActive(true);
    t.object().setActive(false);
    EXPECT_TRUE(r.SHOW_Banner_TOP && r.HIDE_Banner);
    EXPECT_EQ(r.Debugtext, "\non disable called\non disable banner show\non disable banner hide");
}

TEST(BannerToggles, TheHybridCaseOnlyLogs) {
    Banners s;
    R& r = Serving::rec();
    r.WEB_BLOG_AKTIF = r.hybrid_native_banner = r.aktifkan_banner_unityads = true;
    auto& t = s.panel<admobbannerOnOff>([](admobbannerOnOff& t) { t.onENABLE_SHOW_BOTTOM = t.onDISABLE_HIDE = t.size__BIG = true; });
    t.object().setActive(true);  // the first time: the install step, nothing logged
    EXPECT_TRUE(t.sekaliINSTAL);
    // From the second activation on, the case writes its lines. The expected text is in order of
    // events: the two lines of this deactivation, then the one of the activation after it.
    t.object().setActive(false);
    t.object().setActive(true);
    EXPECT_EQ(r.Debugtext, "\n unityads banner hide\non disable banner_KHUSUS_unity hide called"
                           "\non enable banner_KHUSUS_unity bottom called");
    EXPECT_FALSE(r.SHOW_Banner_BOTTOM || r.HIDE_Banner || r.size__BIG);
    // Without the secondary banner switch the case does nothing at all.
    r.aktifkan_banner_unityads = false;
    // The debug text grows with each line, so it is emptied here to let the next check see only
    // what the following deactivation adds.
    r.Debugtext.clear();
    t.object().setActive(false);
    EXPECT_EQ(r.Debugtext, "");
}

TEST(PrimaryBanner, SizesAndTheirLines) {
    struct Case {
        bool R::*size;
        const char* line;
        const char* created;
    };
    // The normal and big rows expect the same size line, so only the created size, 320x50 against
    // 468x60, tells these two apart.
    const Case cases[] = {
        {&R::size__SMALL, "\n admob banner small size ", "primary.createBanner ca-app-b0 300x32 top-right"},
        {&R::size__NORMAL, "\n admob banner normal size ", "primary.createBanner ca-app-b0 320x50 top-right"},
        {&R::size__BIG, "\n admob banner normal size ", "primary.createBanner ca-app-b0 468x60 top-right"},
    };
    for (const Case& c : cases) {
        Banners s;
        Serving::ladders();
        R& r = Serving::rec();
        r.ADMOBbanner = r.posisi__RIGHT = true;
        r.*c.size = true;
        // Called directly with no frame afterwards, so the banner has to be created within the
        // call itself and not on a later update.
        s.m->BANNER_SHOW_TOP_xx();
        EXPECT_TRUE(s.m->BANNER_TOP_POSITION);
        EXPECT_EQ(r.Debugtext, std::string("\n admob banner TOP show").append(c.line).append("\n admob banner AdRequestBuild_BANNER "));
        EXPECT_EQ(s.lines("primary.createBanner"), std::vector<std::string>{c.created});
    }
}

TEST(PrimaryBanner, NoSizeOrNoPlaceCreatesNothing) {
    Banners s;
    // A size is set but no place, and nothing may reach the network in that state, neither a
    // creation nor a load.
    R& r = Serving::rec();
    r.ADMOBbanner = r.size__NORMAL = true;
    s.m->BANNER_SHOW_BOTTOM_xx();
    EXPECT_EQ(s.calls("primary.createBanner"), 0);
    EXPECT_EQ(s.calls("primary.loadBanner"), 0);
}

TEST(PrimaryBanner, AFailingBannerIsRebuiltNineTimesAtTheStandardSize) {
    Banners s;
    Serving::ladders();
    R& r = Serving::rec();
    r.ADMOBbanner = r.size__SMALL = r.posisi__LEFT = true;
    r.interval_banner_backup = 0;
    // The failing answer applies to whichever unit is asked, so moving along the ladder never
    // rescues the banner and the rebuilds run to their limit.
    s.sims().anyUnit.load = SimAnswer{SimAnswer::Kind::Fail, "No fill", 0};
    s.m->BANNER_SHOW_BOTTOM_xx();
    s.f.frames(15);
    // The first creation uses the requested 300x32, and the rebuilds all use 320x50. Rebuild k
    // takes unit k-1 and stops at the last one: rebuild 1 asks for b0 again, rebuild 6 reaches b5,
    // and rebuilds 7 to 9 stay there. One creation and nine rebuilds make the ten loads checked
    // below.
    EXPECT_EQ(s.lines("primary.createBanner"),
              (std::vector<std::string>{
                  "primary.createBanner ca-app-b0 300x32 bottom-left", "primary.createBanner ca-app-b0 320x50 bottom-left",
                  "primary.createBanner ca-app-b1 320x50 bottom-left", "primary.createBanner ca-app-b2 320x50 bottom-left",
                  "primary.createBanner ca-app-b3 320x50 bottom-left", "primary.createBanner ca-app-b4 320x50 bottom-left",
                  "primary.createBanner ca-app-b5 320x50 bottom-left", "primary.createBanner ca-app-b5 320x50 bottom-left",
                  "primary.createBanner ca-app-b5 320x50 bottom-left", "primary.createBanner ca-app-b5 320x50 bottom-left"}));
    EXPECT_EQ(r.interval_banner_backup, 9);
    EXPECT_TRUE(s.logged("\ninterval backup banner :9 banner ganti ke adunit backup admob ca-app-b5"));
    EXPECT_EQ(s.calls("primary.loadBanner"), 10);
    EXPECT_TRUE(contains(Log::joined(), "Banner view failed to load an ad with error : No fill"));
}

TEST(PrimaryBanner, AnImpressionStepsTheLadderBack) {
    Banners s;
    Serving::ladders();
    R& r = Serving::rec();
    r.ADMOBbanner = r.size__NORMAL = r.posisi__CENTER = true;
    // The state after four failures, in which the ladder stands at b3. One impression lowers the
    // counter from 4 to 2, not to 0, while the unit goes straight back to b0.
    r.interval_banner_backup = 4;
    r.BannerAdUnitID = "ca-app-b3";
    s.m->BANNER_SHOW_BOTTOM_xx();
    s.f.frames(1);
    EXPECT_EQ(r.interval_banner_backup, 2);
    EXPECT_EQ(r.BannerAdUnitID, "ca-app-b0");
    EXPECT_TRUE(contains(Log::joined(), "Banner view recorded an impression."));
    EXPECT_TRUE(contains(Log::joined(), "Banner view paid 40 USD."));
}

TEST(Banners, BothNetworksShowOneEachAndTheSecondaryIsOnlyHidden) {
    Banners s;
    Serving::ladders();
    R& r = Serving::rec();
    r.ADMOBbanner = r.UNITYADSbanner = r.size__NORMAL = r.posisi__LEFT = true;
    r.SHOW_Banner_TOP = true;
    s.f.frames(2);
    auto shown = s.sims().banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].network, "primary");
    EXPECT_EQ(shown[1].network, "secondary");
    EXPECT_EQ(shown[1].place, (BannerPlace{BannerPlace::Edge::Top, BannerPlace::Along::Left}));
    r.HIDE_Banner = true;
    s.f.frames(1);
    EXPECT_TRUE(s.sims().banners().empty());
    // Hiding treats the networks differently: the primary banner is destroyed, while the secondary
    // leaves the screen by a hide. Showing again still asks the secondary for a load, which is why
    // two loads are counted over the two shows.
    EXPECT_EQ(s.calls("primary.destroy ca-app-b0"), 1);
    EXPECT_TRUE(s.logged("\n admob banner hide\n unityads banner hide"));
    r.SHOW_Banner_BOTTOM = true;
    s.f.frames(2);
    EXPECT_EQ(s.calls("secondary.loadBanner Banner_Android"), 2);
    EXPECT_EQ(s.sims().banners().size(), 2u);
}

TEST(Banners, TheButtonsSetOneFlagOfTheirGroup) {
    struct Case {
        void (ADMOBFULLSETTING::*button)();
        bool R::*flag;
        bool R::*other;
        const char* line;
    };
    // Each row turns on another flag of the same group first, so the button must clear it as well
    // as set its own. The normal and big buttons write the same line, so the flags are what tell
    // them apart.
    const Case cases[] = {
        {&ADMOBFULLSETTING::KLIK_posisi_bannersize_small, &R::size__SMALL, &R::size__BIG, "\nklik size small"},
        {&ADMOBFULLSETTING::KLIK_posisi_bannersize_normal, &R::size__NORMAL, &R::size__SMALL, "\nklik size normal"},
        {&ADMOBFULLSETTING::KLIK_posisi_bannersize_BIG, &R::size__BIG, &R::size__NORMAL, "\nklik size normal"},
        {&ADMOBFULLSETTING::KLIK_posisi_bannerLEFT, &R::posisi__LEFT, &R::posisi__RIGHT, "\nklik left true"},
        {&ADMOBFULLSETTING::KLIK_posisi_bannerCENTER, &R::posisi__CENTER, &R::posisi__LEFT, "\nklik center true"},
        {&ADMOBFULLSETTING::KLIK_posisi_bannerRIGHT, &R::posisi__RIGHT, &R::posisi__CENTER, "\nklik right true"},
    };
    for (const Case& c : cases) {
        Banners s;
        R& r = Serving::rec();
        r.*c.other = true;
        (s.m->*c.button)();
        EXPECT_TRUE(r.*c.flag);
        EXPECT_FALSE(r.*c.other);
        EXPECT_EQ(r.Debugtext, c.line);
        EXPECT_EQ(s.calls("primary."), 0);  // the next show request uses them
    }
}

TEST(Native, TheObjectIsHiddenFirstThenShownOnEverySecondActivation) {
    Banners s;
    Object& native = s.f.world.newObject("NativeView");
    s.f.world.wake(native);
    Object& holder = s.f.world.newObject("NativeHolder");
    auto& n = holder.add<nativeshowhide>();
    n.NATIBEGAMEOBJECT = native.ref();
    s.f.world.wake(holder);
    // The object is hidden during this first frame, which gives the first entry in the list. The
    // four off and on cycles then alternate from there: shown, hidden, shown, hidden.
    s.f.frames(1);
    std::vector<bool> seen{native.activeSelf()};
    for (int k = 0; k < 4; ++k) {
        holder.setActive(false);
        holder.setActive(true);
        seen.push_back(native.activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
}

TEST(Native, RefreshFlagAndThePauseTrigger) {
    Banners s;
    s.m->NATIVE_REFRESH_xx();
    EXPECT_TRUE(Serving::rec().NATIVE_REFRESH);
    EXPECT_EQ(Serving::rec().Debugtext, "\n native refresh");
    Object& o = s.f.world.newObject("Animated");
    auto& anim = o.add<Animator>();
    auto& a = o.add<interval_animation>();
    s.f.world.wake(o);
    // Raised by hand after waking, so the check after one frame proves that the component's update
    // lowers it again.
    a.resetrandom = true;
    s.f.frames(1);
    EXPECT_FALSE(a.resetrandom);
    s.f.world.setPaused(true);
    EXPECT_TRUE(anim.isTriggerSet("nonaktif"));
}

}  // namespace
}  // namespace lompat
