// The canvases fill the window at the reference's scale, and anchors place elements on the
// real screen: corners in the corners, the centre in the middle, at any aspect.
#include <gtest/gtest.h>

#include "engine/render/screen_mapping.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

struct Screen {
    int width, height;
    float scale, canvasWidth, canvasHeight;
};

// A phone sideways (19.5:9, at two densities), the reference, and a 4:3 tablet.
const Screen kScreens[] = {
    {844, 390, 390.f / 720, 1558.1538f, 720},
    {2532, 1170, 1170.f / 720, 1558.1538f, 720},
    {1280, 720, 1, 1280, 720},
    {1024, 768, 0.8f, 1280, 960},
};

// Where an element of the reference layout lands in window pixels (origin top-left).
Vec2 onWindow(const ScreenMapping& m, RectTransform& t, Vec2 corner) {
    const Rect r = t.placeIn(Rect{0, 0, m.canvas.x, m.canvas.y});
    return m.canvasToWindow(r.min() + r.size() * corner);
}

TEST(ScreenMapping, TheCanvasHoldsTheReferenceAndGrowsToTheWindowsAspect) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const ScreenMapping m = ScreenMapping::fit(s.width, s.height);
        EXPECT_NEAR(m.scale, s.scale, 1e-5f);
        EXPECT_NEAR(m.canvas.x, s.canvasWidth, 0.01f);
        EXPECT_NEAR(m.canvas.y, s.canvasHeight, 0.01f);
        EXPECT_GE(m.canvas.x, 1280.f - 0.01f);
        EXPECT_GE(m.canvas.y, 720.f - 0.01f);
        EXPECT_FALSE(m.portrait());
    }
    EXPECT_TRUE(ScreenMapping::fit(390, 844).portrait());
}

TEST(ScreenMapping, AnchorsPutElementsInTheirCornersAndTheMiddle) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const ScreenMapping m = ScreenMapping::fit(s.width, s.height);
        const float w = float(s.width), h = float(s.height);
        // A 200-unit stick 40 units in from the bottom-left corner.
        RectTransform stick;
        stick.anchorMin = stick.anchorMax = stick.pivot = {0, 0};
        stick.sizeDelta = {200, 200};
        stick.anchoredPosition = {40, 40};
        const Vec2 stickLow = onWindow(m, stick, {0, 0}), stickHigh = onWindow(m, stick, {1, 1});
        EXPECT_NEAR(stickLow.x, 40 * s.scale, 0.01f);
        EXPECT_NEAR(stickLow.y, h - 40 * s.scale, 0.01f);
        EXPECT_NEAR(stickHigh.x - stickLow.x, 200 * s.scale, 0.01f);
        // A button 30 units in from the top-right corner.
        RectTransform pause;
        pause.anchorMin = pause.anchorMax = pause.pivot = {1, 1};
        pause.sizeDelta = {90, 70};
        pause.anchoredPosition = {-30, -30};
        const Vec2 corner = onWindow(m, pause, {1, 1});
        EXPECT_NEAR(corner.x, w - 30 * s.scale, 0.02f);
        EXPECT_NEAR(corner.y, 30 * s.scale, 0.02f);
        // A centred panel stays in the middle of the window.
        RectTransform panel;
        panel.sizeDelta = {600, 400};
        const Vec2 middle = onWindow(m, panel, {0.5f, 0.5f});
        EXPECT_NEAR(middle.x, w * 0.5f, 0.02f);
        EXPECT_NEAR(middle.y, h * 0.5f, 0.02f);
        // A backdrop stretched over its canvas covers the whole window.
        RectTransform backdrop;
        backdrop.anchorMin = {0, 0};
        backdrop.anchorMax = {1, 1};
        backdrop.sizeDelta = {0, 0};
        const Vec2 topLeft = onWindow(m, backdrop, {0, 1}), bottomRight = onWindow(m, backdrop, {1, 0});
        EXPECT_NEAR(topLeft.x, 0, 0.02f);
        EXPECT_NEAR(topLeft.y, 0, 0.02f);
        EXPECT_NEAR(bottomRight.x, w, 0.05f);
        EXPECT_NEAR(bottomRight.y, h, 0.05f);
        // A window pixel and back.
        const Vec2 back = m.canvasToWindow(m.windowToCanvas(w * 0.3f, h * 0.8f));
        EXPECT_NEAR(back.x, w * 0.3f, 0.01f);
        EXPECT_NEAR(back.y, h * 0.8f, 0.01f);
    }
}

}  // namespace
}  // namespace lompat
