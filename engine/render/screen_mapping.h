// The one mapping between the window and the canvases, as a canvas scaler that scales by a
// reference screen (1280 x 720) and expands: the scale is the larger one at which the whole
// reference still fits, and the canvas is the window in those units, so it holds the
// reference and grows along the other axis to the window's aspect (a phone's 19.5:9 is
// 1558 x 720, a 4:3 screen 1280 x 960). Elements then sit where their anchors put them on
// the real screen: bottom-left in the corner, centred in the middle. Drawing and pointer
// routing both go through it.
#pragma once
#include "engine/math/math.h"

namespace lompat {

struct ScreenMapping {
    int width = 1280, height = 720;  // window pixels
    float scale = 1;                 // window pixels per canvas unit
    Vec2 canvas{1280, 720};          // the window in canvas units

    static ScreenMapping fit(int width, int height, Vec2 reference = {1280, 720}) {
        ScreenMapping m;
        m.width = width;
        m.height = height;
        m.scale = std::min(float(width) / reference.x, float(height) / reference.y);
        if (!(m.scale > 0)) m.scale = 1;
        m.canvas = Vec2{float(width), float(height)} / m.scale;
        return m;
    }
    // Held upright: the game asks to be turned sideways.
    bool portrait() const { return height > width; }
    // A window pixel (origin top-left, y down) to canvas units (origin bottom-left, y up).
    Vec2 windowToCanvas(float px, float py) const { return {px / scale, (float(height) - py) / scale}; }
    Vec2 canvasToWindow(Vec2 c) const { return {c.x * scale, float(height) - c.y * scale}; }
};

}  // namespace lompat
