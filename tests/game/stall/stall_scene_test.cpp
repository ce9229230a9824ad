// The stall scene as shipped: every control can be pressed where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/ui/ui.h"
#include "tests/game/reachable_controls.h"

namespace lompat {
namespace {

using testing::expectEveryControlReachable;

TEST(StallScene, EveryControlOfEachPanelCanBePressed) {
    App app{AppOptions{}};
    std::vector<std::string> errors;
    ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
    app.start("stall");
    World& w = app.world();
    Object* canvas = w.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    expectEveryControlReachable(w, *canvas);
    for (const char* panel : {"Canvas/ShopPanel", "Canvas/WardrobePanel"}) {
        SCOPED_TRACE(panel);
        Object* p = w.find(panel);
        ASSERT_NE(p, nullptr);
        p->setActive(true);
        expectEveryControlReachable(w, *p);
        p->setActive(false);
    }
}

}  // namespace
}  // namespace lompat
