// The stall scene as shipped: every control can be pressed where it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

// Every active button and toggle under `root` must be the element a press at its centre
// reaches, or another control covers it.
void expectEveryControlReachable(World& world, Object& root) {
    UiRouter router;
    std::vector<Object*> controls;
    auto visit = [&](auto& self, Object& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (o.get<Button>() || o.get<Toggle>()) controls.push_back(&o);
        for (Object* c : o.children()) self(self, *c);
    };
    visit(visit, root);
    ASSERT_FALSE(controls.empty());
    for (Object* c : controls) {
        Object* hit = router.hitTest(world, screenCenter(*c));
        EXPECT_EQ(hit, c) << c->path() << " is covered by " << (hit ? hit->path() : std::string("nothing"));
    }
}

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
