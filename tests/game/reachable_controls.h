// Every control of a screen can be pressed where it is drawn: a press at its centre
// reaches it, not something lying over it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "game/input/look_pad.h"

namespace lompat::testing {

inline bool isControl(const Object& o) {
    return o.get<Button>() || o.get<Toggle>() || o.get<Slider>() || o.get<Joystick>() || o.get<JoystickROTATION>();
}

// Every active button, toggle, slider, stick and look pad under `root`.
inline void expectEveryControlReachable(World& world, Object& root) {
    UiRouter router;
    std::vector<Object*> controls;
    auto visit = [&](auto& self, Object& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (isControl(o)) controls.push_back(&o);
        for (Object* c : o.children()) self(self, *c);
    };
    visit(visit, root);
    ASSERT_FALSE(controls.empty());
    for (Object* c : controls) {
        Object* hit = router.hitTest(world, screenCenter(*c));
        EXPECT_EQ(hit, c) << c->path() << " is covered by " << (hit ? hit->path() : std::string("nothing"));
    }
}

}  // namespace lompat::testing
