// The menus' screens as a player meets them: every control can be pressed where it is
// drawn, with each of their panels open too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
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
        app.start(s.scene);
        app.frame(1.0 / 60);
        World& w = app.world();
        for (const char* root : s.roots) {
            Object* r = w.find(root);
            ASSERT_NE(r, nullptr) << root;
            expectEveryControlReachable(w, *r);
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

}  // namespace
}  // namespace lompat
