// The day clock's ticks and text, the brightness and the material tint.
#include <gtest/gtest.h>

#include "engine/media/media.h"
#include "engine/ui/ui.h"
#include "game/stall/day_clock.h"
#include "stall_fixture.h"

namespace lompat {
namespace {

using testing::StallWorld;

// A day clock on an object that also carries the Text it writes, so text() reads just what the
// player would see.
struct Clock : StallWorld {
    UIjamsiangmalam& clock = make<UIjamsiangmalam, Text>("Clock");
    std::string text() { return clock.object().get<Text>()->text; }
};

// Hour, mirror and minute before one tick, then the text and the same three values after it. From
// 13 on the mirror is 24 minus the hour: 13 goes with 11, 23 with 1.
struct TickCase {
    int jam, jamsore, menit;
    const char* shown;
    int jamAfter, jamsoreAfter, menitAfter;
};

TEST(DayClock, TicksAroundTheTurnsOfTheDay) {
    const TickCase cases[] = {
        {7, 12, 0, "07:01", 7, 12, 1},
        {7, 12, 4, "07:05", 7, 12, 5},
        {9, 12, 59, "10:00", 10, 12, 0},
        {11, 12, 59, "12:00", 12, 12, 0},
        {11, 5, 59, "12:00", 12, 12, 0},  // the noon hour resets the mirror whatever it held
        {12, 12, 30, "12:31", 12, 12, 31},
        {12, 12, 59, "13:00", 13, 11, 0},
        {13, 11, 0, "13:01", 13, 11, 1},
        {22, 2, 59, "23:00", 23, 1, 0},
        {23, 1, 59, "24:00", 24, 0, 0},
        {24, 0, 0, "00:00", 0, 0, 0},  // the minute stands still in the wrap
        {0, 0, 59, "01:00", 1, 0, 0},
    };
    for (const TickCase& c : cases) {
        Clock s;
        s.inv.JAM = c.jam;
        s.inv.JAMSORE = c.jamsore;
        s.inv.MENIT = c.menit;
        // Called directly, so each row is exactly one minute and no waiting time comes into it.
        s.clock.tick();
        EXPECT_EQ(s.text(), c.shown) << c.jam << ":" << c.menit;
        EXPECT_EQ(s.inv.JAM, c.jamAfter) << c.shown;
        EXPECT_EQ(s.inv.JAMSORE, c.jamsoreAfter) << c.shown;
        EXPECT_EQ(s.inv.MENIT, c.menitAfter) << c.shown;
        // The default of -1 tells a missing key from a stored 0, which the wrap from 24 to 0
        // needs.
        EXPECT_EQ(s.prefs().getInt("JAM", -1), c.jamAfter) << c.shown;
        // The stored mirror is checked only in rows where the tick changed it; elsewhere the table
        // promises nothing about that key.
        if (c.jamsore != c.jamsoreAfter) {
            EXPECT_EQ(s.prefs().getInt("JAMSORE", -1), c.jamsoreAfter) << c.shown;
        }
    }
}

TEST(DayClock, OneMinuteEveryEightTenthsOfAGameSecond) {
    Clock s;
    s.inv.JAM = 7;
    s.world.frame(0.02);  // start: the routine waits its first 0.8 s
    s.run(0.7);
    EXPECT_EQ(s.inv.MENIT, 0);
    s.run(0.1);
    EXPECT_EQ(s.inv.MENIT, 1);
    EXPECT_EQ(s.text(), "07:01");
    // Ten more waits of 0.8 s fit into 8 s, so the minute goes from 1 to 11.
    s.run(8.0);
    EXPECT_EQ(s.inv.MENIT, 11);
    // The routine waits in game time: at scale 0 the next 5 s, otherwise worth six ticks, add
    // none.
    s.world.time().timeScale = 0;
    s.run(5);
    EXPECT_EQ(s.inv.MENIT, 11);
}

TEST(DayClock, TheTextFollowsTheClockSetBetweenTicks) {
    Clock s;
    s.inv.JAM = 22;
    s.inv.MENIT = 30;
    // One frame of 0.02 s is far short of the first tick at 0.8 s, so the new text can only come
    // from the per-frame update.
    s.world.frame(0.02);
    EXPECT_EQ(s.text(), "22:30");
    s.inv.JAM = 7;
    s.inv.MENIT = 0;
    s.world.frame(0.02);
    EXPECT_EQ(s.text(), "07:00");
}

TEST(DayClock, BrightnessFollowsTheHourAndItsAfternoonMirror) {
    struct Case {
        int jam, jamsore;
        float value;
    };
    // Each step is worth 0.09, counted by the hour up to noon and by the mirror after it: hour 6
    // gives 0.54 although its mirror is 12, and hour 18 gives 0.54 from its mirror 6.
    for (Case c : {Case{0, 0, 0.f}, {6, 12, 0.54f}, {11, 12, 0.99f}, {12, 12, 1.08f}, {13, 11, 0.99f}, {18, 6, 0.54f},
                   {23, 1, 0.09f}, {24, 0, 0.f}}) {
        Clock s;
        s.inv.JAM = c.jam;
        s.inv.JAMSORE = c.jamsore;
        s.world.frame(0.02);
        EXPECT_NEAR(s.inv.intensitascahaya, c.value, 1e-5) << c.jam;
        Color a = s.world.environment().ambientLight;
        EXPECT_NEAR(a.r, c.value, 1e-5);
        EXPECT_NEAR(a.g, c.value, 1e-5);
        EXPECT_NEAR(a.b, c.value, 1e-5);
        EXPECT_EQ(a.a, 1.f);
    }
}

TEST(DayClock, StoredAfternoonGivesItsBrightnessAtOnceAndTicksOn) {
    StallWorld s;
    // The hours go into the store and not into the record, so the 0.99 below (11 times 0.09) shows
    // that they were loaded before the first brightness was worked out.
    s.prefs().setInt("JAM", 13);
    s.prefs().setInt("JAMSORE", 11);
    s.make<PlayerInventory>();
    auto& clock = s.make<UIjamsiangmalam, Text>("Clock");
    s.world.frame(0.02);
    EXPECT_NEAR(s.inv.intensitascahaya, 0.99f, 1e-5);
    s.run(0.8);
    EXPECT_EQ(clock.object().get<Text>()->text, "13:01");
}

TEST(DayClock, ASceneLoadPutsTheAmbientLightBack) {
    Clock s;
    s.inv.JAM = 12;
    s.inv.JAMSORE = 12;
    s.world.frame(0.02);
    // Noon has just set the ambient light to 1.08; the load must bring back the default of a new
    // Environment.
    s.world.loadSceneNow("mainmenu", true);
    EXPECT_EQ(s.world.environment().ambientLight, Environment{}.ambientLight);
}

TEST(MaterialTint, SetsHueSaturationAndValueEveryFrame) {
    StallWorld s;
    auto& tint = s.make<hsvcontrolmaterial, MeshRenderer>("Wall");
    auto* rend = tint.object().get<MeshRenderer>();
    // One object goes through all three values, so a tint set only at the start would fail, and
    // 1.08 shows that the value is not cut off at 1.
    for (float v : {0.f, 0.45f, 1.08f}) {
        s.inv.intensitascahaya = v;
        s.world.frame(0.02);
        EXPECT_EQ(rend->getFloat("_HueShift", -1), 1.f);
        EXPECT_EQ(rend->getFloat("_Sat", -1), 1.f);
        EXPECT_EQ(rend->getFloat("_Val", -1), v);
    }
}

}  // namespace
}  // namespace lompat
