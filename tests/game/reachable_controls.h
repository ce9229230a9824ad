// What a scene test asks of the controls on screen: each can be pressed where it is drawn,
// not covered by something lying over it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "game/input/look_pad.h"

namespace lompat::testing {

template <class T>
bool takesPresses(const Object& o) {
    const T* c = o.get<T>();
    return c && c->enabled();
}

// The active objects under `root` that take presses and are of one of the types T...
// (a switched-off control, such as the hidden one of an on/off pair, is not drawn).
template <class... T>
std::vector<Object*> controlsUnder(Object& root) {
    std::vector<Object*> found;
    auto visit = [&](auto& self, Object& o) -> void {
        if (!o.activeInHierarchy()) return;
        if ((takesPresses<T>(o) || ...)) found.push_back(&o);
        for (Object* c : o.children()) self(self, *c);
    };
    visit(visit, root);
    return found;
}

// A press at each point must reach `control`, or another element covers it there.
inline void expectReachableAt(World& world, Object& control, const std::vector<Vec2>& points) {
    UiRouter router;
    for (Vec2 p : points) {
        Object* hit = router.hitTest(world, p);
        EXPECT_EQ(hit, &control) << control.path() << " at " << p.x << ", " << p.y << " is covered by "
                                 << (hit ? hit->path() : std::string("nothing"));
    }
}

// A pad takes presses all over, not only at its centre: at its centre, the middles of its
// edges and its corners (each 5 % in from the border), a press must reach it.
inline void expectReachableAllOver(World& world, Object& pad) {
    const Rect r = pad.get<RectTransform>()->screenRect();
    const Vec2 c = r.center(), reach{r.width * 0.45f, r.height * 0.45f};
    std::vector<Vec2> points;
    for (float dx : {-1.f, 0.f, 1.f})
        for (float dy : {-1.f, 0.f, 1.f}) points.push_back({c.x + dx * reach.x, c.y + dy * reach.y});
    expectReachableAt(world, pad, points);
}

// Every active button, toggle, slider, stick and look pad under `root` must be the element
// a press at its centre reaches.
inline void expectEveryControlReachable(World& world, Object& root) {
    const std::vector<Object*> controls = controlsUnder<Button, Toggle, Slider, Joystick, JoystickROTATION>(root);
    ASSERT_FALSE(controls.empty());
    for (Object* c : controls) expectReachableAt(world, *c, {screenCenter(*c)});
}

// The standard banner's strip at the bottom centre of a 1280 x 720 screen (320 x 50
// density-independent pixels at two canvas units each), as windowed play draws it.
inline constexpr Rect kStandardBottomBanner{320, 0, 640, 100};

inline bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// No control under `root` lies under the banner, where a press would reach the ad.
inline void expectClearOfBanner(Object& root, const Rect& banner = kStandardBottomBanner) {
    for (Object* c : controlsUnder<Button, Toggle, Slider>(root))
        EXPECT_FALSE(overlaps(c->get<RectTransform>()->screenRect(), banner)) << c->path() << " lies under the banner";
}

}  // namespace lompat::testing
