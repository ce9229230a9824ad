// SDL events to the engine's input queue, the same queue scenarios fill: keys by the
// engine's key names, the mouse as the primary pointer, fingers as touches 0 to 9 and
// the wheel as "Mouse ScrollWheel". Positions go through the one screen mapping.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/screen_mapping.h"

union SDL_Event;

namespace lompat {

// The engine key for an SDL key code, or none.
std::optional<Key> keyFromSdl(std::int32_t keycode);

class InputBridge {
public:
    // `pixelRatio`: drawable pixels per window unit (above 1 on high-density screens).
    // True when the event was input (queued or deliberately dropped).
    bool translate(const SDL_Event& e, const ScreenMapping& mapping, float pixelRatio, Input& input);
    // Touches still down (for tests and lost-focus clean-up).
    int fingersDown() const;

private:
    int touchSlot(std::int64_t finger, bool claim);
    std::array<std::int64_t, 10> fingers_{};
    std::array<bool, 10> used_{};
};

}  // namespace lompat
