// The menus' screens as a player meets them: every control can be pressed where it is
// drawn, with each of their panels open too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "game/input/touch_sticks.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

struct Screen {
    const char* scene;
    std::vector<const char*> roots;   // checked as the scene starts
    std::vector<const char*> panels;  // opened one at a time and checked
};

TEST(MenuScreens, EveryControlCanBePressedWhereItIsDrawn) {
    const Screen screens[] = {
        {"mainmenu", {"Canvas"}, {"Canvas/ExitPanel", "AdManager/RewardCanvas/ReadyReward", "AdManager/RewardCanvas/RewardReceived"}},
        {"levelselect", {"Canvas"}, {}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.scene);
        App app{AppOptions{}};
        std::vector<std::string> errors;
        ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        // Consent was answered in an earlier run: its question would cover the menu (the
        // prompts' own check is in tests/game/ads/dialog_panels_test.cpp).
        app.prefs().setInt("npaValue", 0);
        app.start(s.scene);
        app.frame(1.0 / 60);
        World& w = app.world();
        // A fresh store's first start of the day opens the daily calendar over the menu (its
        // own controls are checked with the reward screens); the player closes it.
        if (Object* calendar = w.find("DailyCalendar")) {
            w.destroy(*calendar);
            app.frame(1.0 / 60);
        }
        for (const char* root : s.roots) {
            Object* r = w.find(root);
            ASSERT_NE(r, nullptr) << root;
            expectEveryControlReachable(w, *r);
            // Both menus show the standard banner at the bottom.
            testing::expectClearOfBanner(*r);
        }
        for (const char* panel : s.panels) {
            SCOPED_TRACE(panel);
            Object* p = w.find(panel);
            ASSERT_NE(p, nullptr);
            p->setActive(true);
            expectEveryControlReachable(w, *p);
            // The reward-ready notice stays up beside the menu, so it must leave every
            // button free (the other panels are modal).
            if (std::string(panel).ends_with("ReadyReward")) expectEveryControlReachable(w, *w.find("Canvas"));
            p->setActive(false);
        }
    }
}

// The ad manager comes from the main menu and stays, and its reward-ready notice with it:
// in every scene it must leave the scene's own controls free.
TEST(MenuScreens, TheRewardReadyNoticeLeavesEveryScenesControlsFree) {
    for (const char* scene : {"level1", "level2", "level3", "stall", "levelselect", "skillshop", "arena"}) {
        SCOPED_TRACE(scene);
        App app{AppOptions{}};
        std::vector<std::string> errors;
        ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        app.start("mainmenu");
        app.frame(1.0 / 60);
        World& w = app.world();
        w.loadScene(scene);
        app.frame(1.0 / 60);
        app.frame(1.0 / 60);
        Object* notice = w.find("AdManager/RewardCanvas/ReadyReward");
        ASSERT_NE(notice, nullptr);
        notice->setActive(true);
        // The shop's fifth item is covered on purpose until the score unlocks it.
        if (Object* cover = w.find("Canvas/Item5/Cover")) cover->setActive(false);
        Object* canvas = w.find("Canvas");
        ASSERT_NE(canvas, nullptr);
        expectEveryControlReachable(w, *canvas);
        if (Object* hud = w.find("Canvas/Hud")) {
            for (Object* pad : testing::controlsUnder<ControlAnalog, ControlAnalogmove, ControlSwipe>(*hud))
                testing::expectReachableAllOver(w, *pad);
        }
    }
}

}  // namespace
}  // namespace lompat
