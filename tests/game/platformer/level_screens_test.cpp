// The courses and the skill shop as shipped: every control can be pressed where it is
// drawn, with the look pad under the buttons on the right half and the reward card over
// the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "game/platformer/player_control_fps.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

struct Screens : ::testing::Test {
    App app{AppOptions{}};
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
    }
    Object& find(const char* path) {
        Object* o = app.world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

TEST_F(Screens, EveryControlOfEachCourseCanBePressed) {
    for (const char* level : {"level1", "level2", "level3"}) {
        SCOPED_TRACE(level);
        app.start(level);
        World& w = app.world();
        expectEveryControlReachable(w, find("Canvas"));
        // The look pad takes the right half wherever no button lies on it.
        EXPECT_EQ(UiRouter().hitTest(w, {1270, 360}), &find("Canvas/ControlPanel/LookPad"));
        EXPECT_EQ(UiRouter().hitTest(w, {650, 20}), &find("Canvas/ControlPanel/LookPad"));
        EXPECT_NE(UiRouter().hitTest(w, {630, 360}), &find("Canvas/ControlPanel/LookPad"));

        // The reward card over the HUD: its buttons, and the HUD's around it.
        auto* runner = find("Player").get<PlayerControlFps>();
        ASSERT_NE(runner->CANVAS_CHECKPOINT_REWARD, nullptr);
        Object& card = w.spawn(*runner->CANVAS_CHECKPOINT_REWARD, {0, 0, 0}, quatIdentity());
        expectEveryControlReachable(w, card);
        expectEveryControlReachable(w, find("Canvas"));
        w.destroy(card);

        Object& pause = find("PausePanel");
        pause.setActive(true);
        expectEveryControlReachable(w, pause);
        pause.setActive(false);
        app.restart();  // the next course in a run of its own
    }
}

TEST_F(Screens, EveryControlOfTheSkillShopCanBePressed) {
    app.start("skillshop");
    World& w = app.world();
    Object& canvas = find("Canvas");
    // The fifth item stays covered until the score unlocks it.
    find("Canvas/Item5/Cover").setActive(false);
    expectEveryControlReachable(w, canvas);
    Object& back = find("Canvas/BackPanel");
    back.setActive(true);
    expectEveryControlReachable(w, back);
}

}  // namespace
}  // namespace lompat
