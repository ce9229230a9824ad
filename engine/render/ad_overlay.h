// Where windowed play shows the simulated ads, in canvas units of the screen (the size
// every canvas has): a banner as a strip of its size at its edge, a full-screen ad over
// everything with a close button at the top right. The renderer draws them; the front-end
// routes the close button's press. A phone held sideways is about 360 density-independent pixels high, so
// one of them is two canvas units.
#pragma once
#include "engine/platform/ad_simulators.h"
#include "engine/ui/ui.h"

namespace lompat::ad_overlay {

constexpr float kUnitsPerDp = 2.f;

inline Rect bannerRect(const SimShownAd& b) {
    const Vec2 screen = Canvas::screenSize();
    const float w = float(b.size.width) * kUnitsPerDp, h = float(b.size.height) * kUnitsPerDp;
    float x = (screen.x - w) * 0.5f;
    if (b.place.along == BannerPlace::Along::Left) x = 0;
    if (b.place.along == BannerPlace::Along::Right) x = screen.x - w;
    const float y = b.place.edge == BannerPlace::Edge::Top ? screen.y - h : 0;
    return Rect{x, y, w, h};
}

inline Rect closeButtonRect() { return Rect{Canvas::screenSize().x - 190, Canvas::screenSize().y - 100, 160, 70}; }

// The simulators behind a world's ad services, if that is what they are.
inline AdSimulators* simulators(AdServices& ads) { return dynamic_cast<AdSimulators*>(&ads); }

}  // namespace lompat::ad_overlay
