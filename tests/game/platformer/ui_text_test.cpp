// The HUD texts, the level and revive countdowns, the play clock and the score cover.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/platformer/player_control_fps.h"
#include "game/platformer/player_ui.h"
#include "game/platformer/ui_text.h"
#include "game/register.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"

namespace lompat {
namespace {

// A world with the game's types registered and "level2" loaded, in which a test fills the shared
// records, makes one HUD component beside a Text, steps frames and compares the text or the
// records. The platform is declared before the world because the world is built from its services,
// and members are constructed in the order of declaration.
struct Hud {
    Registry registry;
    PlatformServices platform;
    World world{platform.services()};
    Hud() {
        registerGame(registry);
        // The scene's name ends up in the per-level keys checked below, such as
        // "saveSCOREtimerlevel2".
        world.loadSceneNow("level2", true);
    }
    // A text element with a component that starts active at once.
    template <class C>
    C& make(const std::function<void(C&)>& set = nullptr) {
        Object& o = world.newObject("Hud");
        o.add<Text>();
        C& c = o.add<C>();
        // The flags are set before wake, so the component already has its mode when it starts.
        if (set) set(c);
        world.wake(o);
        return c;
    }
    std::string text(Component& c) { return c.object().get<Text>()->text; }
    void run(double s) {
        // Adding a half rounds to the nearest frame, where plain truncation could lose one to
        // floating-point error: 2.1 s gives 105 frames.
        for (int i = 0, n = static_cast<int>(s / 0.02 + 0.5); i < n; ++i) world.frame(0.02);
    }
};

struct ClockCase {
    int minutes, seconds;
    const char* text;
};

// Two digits are a minimum, not a limit, and seconds are not carried into minutes: 1000 and 1000
// give "1000:1000".
TEST(Hud, ClockText) {
    for (ClockCase c : {ClockCase{3, 5, "03:05"}, {12, 40, "12:40"}, {0, 0, "00:00"}, {9, 59, "09:59"},
                        {10, 9, "10:09"}, {1000, 1000, "1000:1000"}})
        EXPECT_EQ(clockText(c.minutes, c.seconds), c.text);
}

struct ModeCase {
    const char* name;
    std::function<void(UItext&)> flag;
    std::function<void()> state;
    const char* text;
};

TEST(Hud, EachTextMode) {
    // The table's lambdas are built once, before any Hud exists, and reach the current one through
    // this pointer. It must be set before a state function runs.
    Hud* hud = nullptr;  // each case's own
    auto s = [&]() -> PlayerSaveRecord& { return hud->world.record<PlayerSaveRecord>(); };
    // The two countdowns differ in form. The level timer is split into minutes, so 75 reads
    // "01:15", while the game-over timer is put whole into the seconds, so 999 reads "00:999".
    // Where two flags are set, the level text wins.
    const ModeCase cases[] = {
        {"saveDEAD", [](UItext& t) { t.saveDEAD = true; }, [&] { s().saveDEAD = 3; }, "Total Death : 3"},
        {"saveSCOREtimer", [](UItext& t) { t.saveSCOREtimer = true; }, [&] { s().saveSCOREtimer = 2, s().detik = 7; }, "02:07"},
        {"gameover 9", [](UItext& t) { t.iniTUNGTUNG_TIMERGAMEOVER = true; }, [&] { s().timerGAMEOVER = 9; }, "00:09"},
        {"gameover 59", [](UItext& t) { t.iniTUNGTUNG_TIMERGAMEOVER = true; }, [&] { s().timerGAMEOVER = 59; }, "00:59"},
        {"gameover 999", [](UItext& t) { t.iniTUNGTUNG_TIMERGAMEOVER = true; }, [&] { s().timerGAMEOVER = 999; }, "00:999"},
        {"enemies", [](UItext& t) { t.iniJUMLAHMUSUH = true; }, [&] { s().jumlahMUSUH = 21; }, "21"},
        {"best deaths", [](UItext& t) { t.saveHIGHSCOREDEAD = true; }, [&] { s().saveHIGHSCOREDEAD = 1000; }, "Total Death : 1000"},
        {"best time", [](UItext& t) { t.saveHIGHSCOREtimer = true; }, [&] { s().saveHIGHSCOREtimer = 1000, s().saveHIGHSCOREdetik = 1000; }, "1000:1000"},
        {"coins", [](UItext& t) { t.iniUANG = true; }, [&] { hud->world.record<InventoryRecord>().UANG = 250; }, "250 :"},
        {"tungtung", [](UItext& t) { t.iniTUNGTUNG = true; }, [&] { s().scoreTUNGTUNG = 4; }, "4"},
        {"level", [](UItext& t) { t.initext_LEVELBERAPA = true; }, [&] { s().LEVELBERAPASEKARANG = 6; }, "LEVEL 6"},
        {"level wins over deaths", [](UItext& t) { t.saveDEAD = t.initext_LEVELBERAPA = true; },
         [&] { s().saveDEAD = 1, s().LEVELBERAPASEKARANG = 2; }, "LEVEL 2"},
        {"timer 180", [](UItext& t) { t.iniTIMER = true; }, [&] { s().timer = 180; }, "03:00"},
        {"timer 75", [](UItext& t) { t.iniTIMER = true; }, [&] { s().timer = 75; }, "01:15"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hud h;
        hud = &h;
        // The state is filled in before the component is made, so it is there from the component's
        // start.
        c.state();
        UItext& t = h.make<UItext>(c.flag);
        h.world.frame(0.02);
        EXPECT_EQ(h.text(t), c.text);
    }
}

TEST(Hud, CoinKeyAddsWithoutStoring) {
    Hud h;
    h.make<UItext>([](UItext& t) { t.iniUANG = true; });
    h.world.input().queueKey(Key::P, true);
    h.world.frame(0.02);
    EXPECT_EQ(h.world.record<InventoryRecord>().UANG, 100);
    h.world.frame(0.02);  // held, not pressed again
    EXPECT_EQ(h.world.record<InventoryRecord>().UANG, 100);
    // The coins are added to the record in memory only; the store has no entry for them.
    EXPECT_EQ(h.world.prefs().find("UANG"), std::nullopt);
}

TEST(Hud, LevelCountdownStopsAtZero) {
    Hud h;
    h.world.record<PlayerSaveRecord>().timer = 12;
    UItext& t = h.make<UItext>([](UItext& u) { u.iniTIMER = true; });
    // The extra 0.1 s keeps the check clear of the tick at 2 s: 12 less two ticks is 10.
    h.run(2.1);
    EXPECT_EQ(h.text(t), "00:10");
    // Five seconds more than are left, so a countdown that did not stop would stand at -5.
    h.run(15);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().timer, 0);
    EXPECT_EQ(h.text(t), "00:00");
}

TEST(Hud, ReviveCountdownRevivesEveryFourSecondsAndNeverShowsZero) {
    Hud h;
    UItext& t = h.make<UItext>([](UItext& u) { u.initextREVIVE = true; });
    h.world.frame(0.02);
    EXPECT_EQ(h.text(t), "revive in 4");
    std::vector<int> shown;
    int revives = 0;
    // 400 frames of 0.02 s make 8 s, two full rounds of four.
    for (int i = 0; i < 8 * 50; ++i) {
        h.world.frame(0.02);
        // Lowered here after each count, so that one revive is not counted again on the next
        // frame.
        if (h.world.record<RunnerRecord>().BANGKIT) ++revives, h.world.record<RunnerRecord>().BANGKIT = false;
        // Only changes are noted. The list goes from 1 straight back to 4, so a 0 lasting even one
        // frame would show up in it.
        if (shown.empty() || shown.back() != t.hitungmundur) shown.push_back(t.hitungmundur);
    }
    EXPECT_EQ(revives, 2);
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 4, 3, 2, 1, 4}));
    // A fresh activation counts from 4 again.
    t.object().setActive(false);
    t.object().setActive(true);
    EXPECT_EQ(t.hitungmundur, 4);
}

TEST(Hud, SensitivitySliderStartsFromAndWritesTheSharedValue) {
    Hud h;
    h.world.record<PlayerSaveRecord>().speedsensitivetambahan = 0.25f;
    Object& o = h.world.newObject("Sensitivity");
    Slider& slider = o.add<Slider>();
    o.add<UItext>().iniSENSITIVE = true;
    h.world.wake(o);
    // Checked before any frame: the slider takes the shared value as the component wakes.
    EXPECT_FLOAT_EQ(slider.value, 0.25f);
    slider.setValue(0.75f);
    // After a frame the new value is in both the record and the store.
    h.world.frame(0.02);
    EXPECT_FLOAT_EQ(h.world.record<PlayerSaveRecord>().speedsensitivetambahan, 0.75f);
    EXPECT_FLOAT_EQ(h.world.prefs().getFloat("speedsensitivetambahan"), 0.75f);
}

TEST(Hud, PlayClockTicksStoresAndFreezesAtTheFinish) {
    Hud h;
    h.world.record<PlayerSaveRecord>().detik = 58;
    h.world.record<PlayerSaveRecord>().timerGAMEOVER = 999;
    UItexttimerscore& clock = h.make<UItexttimerscore>();
    // The odd 0.01 s puts each check just past a tick, and the whole seconds that follow keep that
    // distance.
    h.run(1.01);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().detik, 59);
    h.run(1);
    // The text runs one tick behind the record: this tick shows 59 and then carries to minute 1,
    // second 0, which the next tick shows as "01:00".
    EXPECT_EQ(h.text(clock), "00:59");
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().detik, 0);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().saveSCOREtimer, 1);
    EXPECT_EQ(h.world.prefs().getInt("saveSCOREtimerlevel2"), 1);
    h.run(1);
    EXPECT_EQ(h.text(clock), "01:00");
    h.world.record<RunnerRecord>().PLAYERSUDAHFINISH = true;
    h.run(3);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().detik, 1);
    // Six ticks in all, three before the finish and three after: 999 - 6 = 993. The play clock
    // kept only the first three.
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().timerGAMEOVER, 993);  // the countdown goes on
}

TEST(Hud, GameOverCountdownStopsAtZero) {
    Hud h;
    h.world.record<PlayerSaveRecord>().timerGAMEOVER = 2;
    h.make<UItexttimerscore>();
    // Four ticks for a count of 2; without the stop it would reach -2.
    h.run(4.01);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().timerGAMEOVER, 0);
}

TEST(Hud, QResetsTheBestRecords) {
    Hud h;
    h.world.record<PlayerSaveRecord>().saveHIGHSCOREDEAD = 2;
    h.world.record<PlayerSaveRecord>().saveHIGHSCOREtimer = 3;
    h.make<UItexttimerscore>();
    h.world.input().queueKey(Key::Q, true);
    h.world.frame(0.02);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().saveHIGHSCOREDEAD, 1000);
    EXPECT_EQ(h.world.record<PlayerSaveRecord>().saveHIGHSCOREtimer, 1000);
    // The reset goes to the store as well, under the level's own key, and covers the seconds along
    // with the minutes.
    EXPECT_EQ(h.world.prefs().getInt("saveHIGHSCOREdetiklevel2"), 1000);
}

TEST(Hud, ScoreTextAndShopCover) {
    Hud h;
    h.world.record<PlayerSaveRecord>().highscoresave = 42;
    playerUi& score = h.make<playerUi>([](playerUi& p) { p.iniSCORE = true; });
    h.world.frame(0.02);
    EXPECT_EQ(h.text(score), "Score : 42");
    playerShopUnlock& open = h.make<playerShopUnlock>([](playerShopUnlock& p) { p.scoreharusberapa = 42; });
    // One point above the score of 42. A score equal to the price is enough to open, so the two
    // covers mark the exact limit.
    playerShopUnlock& closed = h.make<playerShopUnlock>([](playerShopUnlock& p) { p.scoreharusberapa = 43; });
    // An opened cover switches its own object off, and does so on waking, as no frame has run
    // since.
    EXPECT_FALSE(open.object().activeSelf());
    EXPECT_TRUE(closed.object().activeSelf());
}

}  // namespace
}  // namespace lompat
