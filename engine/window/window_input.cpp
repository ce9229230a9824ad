// Key names, pointer and finger mapping.
#include "engine/window/window_input.h"

#include <SDL.h>

namespace lompat {

// Translates SDL events into keys, pointer phases and scroll steps on the given input queue.
// translate branches on the event type, asks keyFromSdl for keys and touchSlot for fingers, and
// converts positions to canvas units before queueing them. The slot table is the state kept
// between events: a finger's press claims a slot, its moves look it up and its release frees it.
std::optional<Key> keyFromSdl(std::int32_t k) {
    // The range checks rely on both enums running in the same order: SDLK_c is two past SDLK_a, so
    // it gives Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        // SDL numbers keypad 0 after keypad 9, so the range above does not cover it.
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

int InputBridge::touchSlot(std::int64_t finger, bool claim) {
    // A finger already held is looked for first, so it keeps its number: with 0 and 1 held, if the
    // first lifts, the next press gets 0 while the other stays 1.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (used_[i] && fingers_[i] == finger) return static_cast<int>(i);
    // A move or release whose press was never queued, such as one dropped while upright, finds no
    // slot and is ignored.
    if (!claim) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!used_[i]) {
            used_[i] = true;
            fingers_[i] = finger;
            return static_cast<int>(i);
        }
    return -1;  // an eleventh finger is not followed
}

int InputBridge::fingersDown() const {
    int n = 0;
    for (bool u : used_) n += u ? 1 : 0;
    return n;
}

bool InputBridge::translate(const SDL_Event& e, const ScreenMapping& m, float ratio, Input& input) {
    auto canvas = [&](float x, float y) { return m.windowToCanvas(x * ratio, y * ratio); };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key is queued as one press.
            if (e.key.repeat) return true;
            if (auto k = keyFromSdl(e.key.keysym.sym)) input.queueKey(*k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A mouse event that SDL made from a touch is dropped, since the finger event already
            // queues that touch.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Pointer -1 cannot clash with the finger slots, which run from 0 to 9; the right and
            // middle buttons go in as keys.
            if (e.button.button == SDL_BUTTON_LEFT)
                input.queuePointer(-1, down ? PointerPhase::Down : PointerPhase::Up, canvas(float(e.button.x), float(e.button.y)));
            else if (e.button.button == SDL_BUTTON_RIGHT) input.queueKey(Key::Mouse1, down);
            else if (e.button.button == SDL_BUTTON_MIDDLE) input.queueKey(Key::Mouse2, down);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.queuePointer(-1, PointerPhase::Move, canvas(float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            float notches = e.wheel.preciseY;
            // Flipped scrolling arrives with its sign reversed: -1.5 becomes 1.5 and is queued as
            // 0.15.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // A notch is a tenth on the axis, as phones' engines report the wheel.
            input.queueScroll(notches * 0.1f);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN, up = e.type == SDL_FINGERUP;
            int slot = touchSlot(e.tfinger.fingerId, down);
            if (slot < 0) return true;
            // Finger positions are fractions of the window.
            Vec2 at = m.windowToCanvas(e.tfinger.x * float(m.width), e.tfinger.y * float(m.height));
            input.queuePointer(slot, down ? PointerPhase::Down : up ? PointerPhase::Up : PointerPhase::Move, at);
            // Freed after the Up is queued, so the next finger down can take the number.
            if (up) used_[static_cast<std::size_t>(slot)] = false;
            return true;
        }
        default: return false;
    }
}

}  // namespace lompat
