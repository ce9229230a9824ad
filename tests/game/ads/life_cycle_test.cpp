// The ad manager's start step, frame step and scene-loaded hook, in a world of its own.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "engine/platform/pref_store.h"
#include "game/ads/page_text.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace lompat {
namespace {

using testing::AdWorld;

// A template whose copy is one object carrying a tag.
struct Tagged : Template {
    // Tests count copies by this tag, so templates used together in one test each carry a tag of
    // their own.
    std::string name_, tag;
    Tagged(std::string n, std::string t) : name_(std::move(n)), tag(std::move(t)) {}
    const std::string& name() const override { return name_; }
    Object& build(World& world) const override {
        Object& o = world.newObject(name_);
        o.setTag(tag);
        return o;
    }
};

TEST(LifeCycle, StartStepLoadsStoredCountersAndSpawnsItsQuestions) {
    // Declared before the world because locals are destroyed in reverse order: the manager keeps
    // plain pointers to these templates, and they have to outlive the world that builds from them.
    Tagged gdpr("Gdpr", "Consent"), notice("Notice", "Internet"), daily("Daily", "DailyReward");
    AdWorld f;
    PrefStore& p = f.world.prefs();
    // Four days are stored under December 28 while the clock below says December 29. The dates
    // differ, so the start step raises the count from 4 to 5, stores the new date and spawns the
    // daily panel.
    p.setInt("SAVE_Tanggal", 4);
    p.setString("SAVE_Tanggal_string", "2026-12-28");
    p.setInt("randomdialogGAMBAR", 7);
    p.setInt("internetharusaktifsave", 100);
    p.setInt("SAVE_SUDAH_RATE", 10);
    p.setFloat("menit_bermain", 12);
    f.os.setClock([] { return Date{2026, 12, 29}; });
    f.configure = [&](ADMOBFULLSETTING& m) {
        m.PANEL_GDPR = &gdpr;
        m.internetnotif = &notice;
        m.PANEL_DAILY_CHECK_REWARD = &daily;
        m.AKTIF_DAILY_REWARD = true;
        m.urlPRIVACY = "https://privacy.test";
    };
    // Stored values, clock and configure hook are all in place by now. The start step runs inside
    // the first frame, so the results can be read only after frames(1).
    f.start();
    f.frames(1);
    const auto& r = AdWorld::rec();
    EXPECT_EQ(r.SAVE_Tanggal, 5);
    EXPECT_EQ(p.getInt("SAVE_Tanggal"), 5);
    EXPECT_EQ(p.getString("SAVE_Tanggal_string"), "2026-12-29");
    EXPECT_EQ(f.world.countWithTag("DailyReward"), 1);
    EXPECT_EQ(f.manager().randomdialogGAMBAR, 7);
    EXPECT_EQ(r.SAVE_SUDAH_RATE, 10);
    EXPECT_FLOAT_EQ(r.menit_bermain, 12);
    EXPECT_EQ(r.urlPRIVACYstatic, "https://privacy.test");
    EXPECT_EQ(f.world.countWithTag("Consent"), 1);   // npaValue 1
    EXPECT_EQ(f.world.countWithTag("Internet"), 1);  // internet required, spawned once
    EXPECT_TRUE(f.manager().dialoginternetaktifsekali);
    EXPECT_EQ(r.interval_inter_backup, 1);
    EXPECT_FLOAT_EQ(r.count_REWARD, 30);
    // The page address ends in the string checked on the next line, followed by .html.
    EXPECT_EQ(f.manager().urlSETTING, "http://pages.test/p/comlompatgame.html");
    EXPECT_EQ(f.manager().package_urlSETTINGreplace, "comlompatgame");
}

TEST(LifeCycle, SameDayAndAcceptedConsentSpawnNothing) {
    Tagged gdpr("Gdpr", "Consent"), daily("Daily", "DailyReward");
    AdWorld f;
    // The stored date equals the clock's date, so the day count is not raised and the daily panel
    // stays away even though its flag is on. The stored npaValue of 0 does the same for the
    // consent panel.
    f.world.prefs().setString("SAVE_Tanggal_string", "2026-12-29");
    f.world.prefs().setInt("npaValue", 0);
    f.os.setClock([] { return Date{2026, 12, 29}; });
    f.configure = [&](ADMOBFULLSETTING& m) {
        m.PANEL_GDPR = &gdpr;
        m.PANEL_DAILY_CHECK_REWARD = &daily;
        m.AKTIF_DAILY_REWARD = true;
    };
    f.start();
    f.frames(1);
    EXPECT_EQ(f.world.countWithTag("Consent"), 0);
    EXPECT_EQ(f.world.countWithTag("DailyReward"), 0);
    EXPECT_EQ(AdWorld::rec().SAVE_Tanggal, 0);
}

// Counts the start step and the probe add to may come from a store file at the top of an
// int: they stay there instead of wrapping (a negative day count would lock every card).
TEST(LifeCycle, StoredCountsAtTheTopOfAnIntStayThere) {
    Tagged daily("Daily", "DailyReward");
    AdWorld f;
    PrefStore& p = f.world.prefs();
    // Adding one to INT_MAX is undefined behaviour in C++, so a count must be compared with the
    // limit before the addition; looking at the sum afterwards would be too late.
    p.setInt("SAVE_Tanggal", INT_MAX);
    p.setString("SAVE_Tanggal_string", "2026-12-28");
    p.setInt("count_internet_OFFLINE", INT_MAX);
    f.os.setClock([] { return Date{2026, 12, 29}; });
    f.configure = [&](ADMOBFULLSETTING& m) {
        m.PANEL_DAILY_CHECK_REWARD = &daily;
        m.AKTIF_DAILY_REWARD = true;
    };
    f.start();  // the probe is offline: every check fails and counts
    f.frames(20);
    EXPECT_EQ(AdWorld::rec().SAVE_Tanggal, INT_MAX);
    EXPECT_EQ(p.getInt("SAVE_Tanggal"), INT_MAX);
    // The panel still appears with a full counter, so spawning follows the change of date and not
    // a growing count.
    EXPECT_EQ(f.world.countWithTag("DailyReward"), 1);
    // Shows that the probe really ran more than once. Without this, an unchanged INT_MAX below
    // would prove nothing.
    EXPECT_GT(AdWorld::rec().refreshCHECKINTERNET, 1);
    EXPECT_EQ(AdWorld::rec().count_internet_OFFLINE, INT_MAX);
    EXPECT_EQ(p.getInt("count_internet_OFFLINE"), INT_MAX);
}

TEST(LifeCycle, RewardReadyPanelFollowsItsCounter) {
    AdWorld f;
    // The init capture copies the fixture's builder before the assignment replaces it, so the
    // usual objects are still made and the panel is added to them.
    f.scene.build = [inner = f.scene.build](World& w) {
        inner(w);
        w.newObject("ReadyPanel");
    };
    f.configure = [&](ADMOBFULLSETTING& m) { m.AKTIFKAN_REWARD = true; };
    f.start();
    f.frames(1);  // the start step
    f.manager().PANEL_readyREWARD = f.world.find("ReadyPanel");
    Object& panel = *f.world.find("ReadyPanel");
    auto& r = AdWorld::rec();
    r.INTERNETSUDAHAKTIF = true;
    struct Case {
        bool loaded;
        float count;
        bool active;
        float after;
    } cases[] = {
        {false, 70, false, 70},       // nothing loaded: hidden, counter still
        {true, 70, true, 70},         // loaded and due: shown
        {true, 10, false, 10 + 1 / 60.f},  // loaded, not due: hidden, counting
    };
    for (const auto& c : cases) {
        r.REWARD_ISLOAD = c.loaded;
        r.count_REWARD = c.count;
        // Starts the panel in the opposite state, so the check passes only if the frame step
        // itself switches it.
        panel.setActive(!c.active);
        f.frames(1);
        EXPECT_EQ(panel.activeSelf(), c.active) << c.count;
        // One frame adds 1/60, about 0.0167, so the third case goes from 10 to about 10.0167. The
        // tolerance of 0.0001 is far below that step and still tells a counting frame from a still
        // one.
        EXPECT_NEAR(r.count_REWARD, c.after, 1e-4) << c.count;
    }
}

TEST(LifeCycle, RequestsReachTheirOperationsOnceTheProbeHasAnswered) {
    AdWorld f;
    f.start();
    f.frames(1);
    auto& r = AdWorld::rec();
    // All four requests are raised together so that a single frame has to serve them, which makes
    // their order visible in the log.
    r.SHOW_Banner_TOP = r.SHOW_Banner_BOTTOM = r.HIDE_Banner = r.SHOW_REWARD = true;
    r.ADMOBbanner = r.size__NORMAL = r.posisi__CENTER = true;
    r.BannerAdUnitID = "ca-app-banner";
    f.frames(3);
    EXPECT_TRUE(r.SHOW_Banner_TOP && r.SHOW_REWARD);  // they wait in their flags
    EXPECT_EQ(f.sims().count("primary.createBanner"), 0);
    r.INTERNETSUDAHAKTIF = true;
    // Drops earlier text so the positions found below come from this one frame.
    r.Debugtext.clear();
    f.frames(1);
    EXPECT_FALSE(r.SHOW_Banner_TOP || r.SHOW_Banner_BOTTOM || r.HIDE_Banner || r.SHOW_REWARD);
    // In the frame step's order: bottom, top, hide, then the rewarded show.
    std::size_t bottom = r.Debugtext.find("\n admob banner bottom show"), top = r.Debugtext.find("\n admob banner TOP show"),
                hide = r.Debugtext.find("\n admob banner hide"), reward = r.Debugtext.find("\n void REWARD_SHOW");
    // npos is the largest size_t, so once the reward line is known to be present, the chain of
    // comparisons below also proves that the other three were found.
    ASSERT_NE(reward, std::string::npos);
    EXPECT_TRUE(bottom < top && top < hide && hide < reward) << r.Debugtext;
    EXPECT_EQ(f.sims().count("primary.createBanner ca-app-banner 320x50 "), 2);
    // Two banners made and two destroyed: none is left after the hide request.
    EXPECT_EQ(f.sims().count("primary.destroy ca-app-banner"), 2);
}

TEST(LifeCycle, SceneLoadsRunTheReviewAndDialogAndRestoreTime) {
    AdWorld f;
    f.scene.build = [inner = f.scene.build](World& w) {
        // The builder runs again on each scene load. The guard keeps a second manager from being
        // made while the first is still in the world; the button is new in each scene.
        if (!w.find("AdManager")) inner(w);
        w.newObject("QuestButton");
    };
    f.configure = [](ADMOBFULLSETTING& m) { m.QUEST_JAM_AKTIF = true; };
    f.start();
    f.frames(1);
    auto& r = AdWorld::rec();
    r.INTERNETSUDAHAKTIF = true;
    r.WEB_BLOG_AKTIF = true;
    f.world.time().timeScale = 0;
    Log::clear();
    f.world.loadSceneNow("mainmenu");
    f.manager().Btn_questjam = f.world.find("QuestButton");
    // The review request counts its first ask; the dialog choice (no page: no dialog) asks
    // for its picture, which is refused.
    EXPECT_EQ(f.world.prefs().getInt("count_INAPP_REVIEW", -1), 1);
    EXPECT_EQ(testing::consoleLines("dialog picture \"\" not shown"), 1) << Log::joined();
    EXPECT_DOUBLE_EQ(f.world.time().timeScale, 1);
    // The load only raises the flag. No frame has run since, so it has not been consumed yet.
    EXPECT_TRUE(r.HIDE_Banner);
    // Calling the hook directly changes the scene name without rebuilding anything, so both checks
    // look at the same button.
    f.manager().OnSceneLoaded(SceneInfo{"gameplay2", 1});
    EXPECT_TRUE(f.world.find("QuestButton")->activeSelf());
    f.manager().OnSceneLoaded(SceneInfo{"shop", 2});
    EXPECT_FALSE(f.world.find("QuestButton")->activeSelf());
}

TEST(LifeCycle, TheFirstSceneLoadIsNotCounted) {
    AdWorld f;
    f.start();
    f.frames(1);
    EXPECT_EQ(AdWorld::rec().count_REFRESH_SCENE, 0);
    f.world.loadSceneNow("mainmenu");
    EXPECT_EQ(AdWorld::rec().count_REFRESH_SCENE, 1);
}

}  // namespace
}  // namespace lompat
