// The one mapping between the window and the canvases: canvases are laid out for the
// 1280 x 720 reference screen and scaled to the window keeping the aspect, centred.
// Drawing and pointer routing both go through it.
#pragma once
#include "engine/math/math.h"

namespace lompat {

struct ScreenMapping {
    int width = 1280, height = 720;   // window pixels
    float scale = 1;                  // window pixels per canvas unit
    float offsetX = 0, offsetY = 0;   // window pixels from the left and the bottom to the canvas

    static ScreenMapping fit(int width, int height, Vec2 reference = {1280, 720}) {
        ScreenMapping m;
        m.width = width;
        m.height = height;
        m.scale = std::min(float(width) / reference.x, float(height) / reference.y);
        if (!(m.scale > 0)) m.scale = 1;
        m.offsetX = (float(width) - reference.x * m.scale) * 0.5f;
        m.offsetY = (float(height) - reference.y * m.scale) * 0.5f;
        return m;
    }
    // A window pixel (origin top-left, y down) to canvas units (origin bottom-left, y up).
    Vec2 windowToCanvas(float px, float py) const { return {(px - offsetX) / scale, (float(height) - py - offsetY) / scale}; }
    Vec2 canvasToWindow(Vec2 c) const { return {offsetX + c.x * scale, float(height) - (offsetY + c.y * scale)}; }
};

}  // namespace lompat
