// The arena as shipped: every control of the HUD and of each panel can be pressed where
// it is drawn, on the 1280 x 720 reference screen, and no control overlaps another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/ui/ui.h"
#include "game/input/player_control.h"
#include "game/input/touch_sticks.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::controlsUnder;
using testing::expectEveryControlReachable;
using testing::expectReachableAllOver;

// Starts the whole app in its arena scene and hands the controls it finds to the helpers of
// reachable_controls.h. The HUD test also compares the control rectangles in pairs through
// overlap(), whose strict comparisons let two rectangles share an edge. The panel test has to
// activate the pause panel and spawn the two round panels from the player's templates before it
// can check them. Both tests build their own ArenaApp, so neither sees panels the other opened.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct ArenaApp {
    App app{AppOptions{}};
    ArenaApp() {
        std::vector<std::string> errors;
        // An ASSERT returns from the function and so cannot be used in a constructor. After a
        // failed load the scene is therefore still started, and the first load error is in the
        // test output.
        EXPECT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        app.start("arena");
    }
    World& world() { return app.world(); }
};

TEST(ArenaScene, EverySticksPadTakesPressesAllOverAndNoControlOverlapsAnother) {
    ArenaApp a;
    World& w = a.world();
    Object* hud = w.find("Canvas/Hud");
    ASSERT_NE(hud, nullptr);
    expectEveryControlReachable(w, *hud);

    const auto pads = controlsUnder<ControlAnalog, ControlAnalogmove, ControlSwipe>(*hud);
    ASSERT_EQ(pads.size(), 3u);
    for (Object* pad : pads) expectReachableAllOver(w, *pad);

    std::vector<Object*> controls = controlsUnder<Button, Toggle, ControlAnalog, ControlAnalogmove, ControlSwipe>(*hud);
    ASSERT_EQ(controls.size(), 8u);  // the three pads, the four attacks and the pause button
    const Rect screen = Canvas::screenRect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect ri = controls[i]->get<RectTransform>()->screenRect();
        EXPECT_TRUE(screen.contains(ri.min()) && screen.contains(ri.max())) << controls[i]->path() << " leaves the screen";
        // Starting at i + 1 compares a pair once and never a control with itself: 8 controls give
        // 28 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(overlap(ri, controls[j]->get<RectTransform>()->screenRect()))
                << controls[i]->path() << " overlaps " << controls[j]->path();
    }
}

TEST(ArenaScene, EveryControlOfThePausePanelAndOfBothRoundPanelsCanBePressed) {
    ArenaApp a;
    World& w = a.world();
    Object* pause = w.find("PausePanel");
    ASSERT_NE(pause, nullptr);
    pause->setActive(true);
    expectEveryControlReachable(w, *pause);
    // Hidden again so that it cannot stand in the way of the round panels checked next.
    pause->setActive(false);

    auto* player = w.find("Player")->get<PlayerControl>();
    ASSERT_NE(player->PANELWIN, nullptr);
    ASSERT_NE(player->PANELGAMEOVER, nullptr);
    for (const Template* t : {player->PANELWIN, player->PANELGAMEOVER}) {
        SCOPED_TRACE(t->name());
        Object& panel = w.spawn(*t, Vec3{0, 0, 0}, quatIdentity());
        expectEveryControlReachable(w, panel);
        EXPECT_EQ(controlsUnder<Button>(panel).size(), 2u);
        w.destroy(panel);
        // Lets a frame pass, so the next panel is not spawned in the frame that destroyed this
        // one.
        w.frame(0.02);
    }
}

}  // namespace
}  // namespace lompat
