// SDL events become the same input the scenarios queue, through the one screen mapping.
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/window/window_input.h"

namespace lompat {
namespace {

SDL_Event keyEvent(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}

TEST(InputBridge, KeysByTheEngineNames) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {
        {SDLK_w, Key::W}, {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_0, Key::Keypad0},
        {SDLK_KP_7, Key::Keypad7}, {SDLK_3, Key::Alpha3}, {SDLK_UP, Key::UpArrow}, {SDLK_F5, Key::F5},
        {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RETURN, Key::Return}, {SDLK_AC_BACK, Key::Escape},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(keyFromSdl(c.sdl)) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(*keyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
        Input in;
        InputBridge bridge;
        bridge.translate(keyEvent(c.sdl, true), ScreenMapping::fit(1280, 720), 1, in);
        in.beginFrame();
        EXPECT_TRUE(in.getKeyDown(c.key)) << keyName(c.key);
    }
    EXPECT_FALSE(keyFromSdl(SDLK_PRINTSCREEN));
}

TEST(InputBridge, MouseIsThePrimaryPointerInCanvasUnits) {
    // A window twice the reference width and as tall: scale 1, the canvas as wide as the
    // window, so a pixel is a canvas unit from the window's own left edge.
    const ScreenMapping m = ScreenMapping::fit(2560, 720);
    EXPECT_FLOAT_EQ(m.scale, 1.f);
    EXPECT_FLOAT_EQ(m.canvas.x, 2560.f);
    Input in;
    InputBridge bridge;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640 + 100;
    e.button.y = 720 - 50;  // window y runs down
    bridge.translate(e, m, 1, in);
    in.beginFrame();
    ASSERT_EQ(in.pointerEvents().size(), 1u);
    EXPECT_EQ(in.pointerEvents()[0].id, -1);
    EXPECT_EQ(in.pointerEvents()[0].phase, PointerPhase::Down);
    EXPECT_FLOAT_EQ(in.mousePosition().x, 740.f);
    EXPECT_FLOAT_EQ(in.mousePosition().y, 50.f);
    EXPECT_TRUE(in.getMouseButtonDown(0));

    // Mouse events that SDL makes from fingers are left out: the finger is a touch already.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.which = SDL_TOUCH_MOUSEID;
    bridge.translate(e, m, 1, in);
    in.beginFrame();
    EXPECT_TRUE(in.pointerEvents().empty());
}

TEST(InputBridge, FingersAreTouchesZeroToNineAndTheWheelAnAxis) {
    const ScreenMapping m = ScreenMapping::fit(640, 360);  // half the reference
    Input in;
    InputBridge bridge;
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        bridge.translate(e, m, 1, in);
    };
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f);
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].id, 0);
    EXPECT_EQ(in.touches()[1].id, 1);
    EXPECT_FLOAT_EQ(in.touches()[0].position.x, 320.f);
    EXPECT_FLOAT_EQ(in.touches()[0].position.y, 360.f);
    finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);  // takes the freed number 0
    in.beginFrame();
    EXPECT_EQ(bridge.fingersDown(), 2);
    bool zeroAgain = false;
    for (const auto& ev : in.pointerEvents())
        if (ev.id == 0 && ev.phase == PointerPhase::Down) zeroAgain = true;
    EXPECT_TRUE(zeroAgain);
    for (int i = 0; i < 12; ++i) finger(SDL_FINGERDOWN, 100 + i, 0.1f, 0.1f);
    EXPECT_EQ(bridge.fingersDown(), 10);

    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.preciseY = 2;
    bridge.translate(w, m, 1, in);
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.getAxis("Mouse ScrollWheel"), 0.2f);
}

}  // namespace
}  // namespace lompat
