// Keys, pointer, touches and axes. Platform events are queued between frames and
// taken as one snapshot at the start of a frame. Inside physics steps, "pressed" and
// "released" mean since the previous physics step.
#pragma once
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace lompat {

#define LOMPAT_KEYS(X)                                                                            \
    X(None) X(Space) X(Return) X(Escape) X(Tab) X(Backspace) X(LeftShift) X(RightShift)          \
    X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt) X(UpArrow) X(DownArrow) X(LeftArrow)    \
    X(RightArrow) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) \
    X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3)     \
    X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(Keypad0) X(Keypad1) X(Keypad2)  \
    X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9) X(F1) X(F2)     \
    X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) X(Mouse0) X(Mouse1) X(Mouse2)

enum class Key : std::uint8_t {
#define LOMPAT_KEY_ENUM(k) k,
    LOMPAT_KEYS(LOMPAT_KEY_ENUM)
#undef LOMPAT_KEY_ENUM
        Count
};

std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// One pointer event; id -1 is the primary pointer (mouse), 0 and up are touches.
struct PointerEvent {
    int id = -1;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

struct Touch {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    bool endedThisFrame = false;
};

class Input {
public:
    Input();

    // Platform side: queue events for the next frame.
    void queueKey(Key key, bool down);
    void queuePointer(int id, PointerPhase phase, Vec2 position);
    void queueScroll(float delta);

    // Frame side.
    void beginFrame();
    void beginPhysicsStep() { inPhysics_ = true; }
    void endPhysicsStep();

    bool getKey(Key k) const { return held_[index(k)]; }
    bool getKeyDown(Key k) const { return (inPhysics_ ? physicsPressed_ : pressed_)[index(k)]; }
    bool getKeyUp(Key k) const { return (inPhysics_ ? physicsReleased_ : released_)[index(k)]; }
    bool anyKeyDown() const { return (inPhysics_ ? physicsPressed_ : pressed_).any(); }
    // "Horizontal", "Vertical" (raw -1, 0, 1 from A/D, W/S and the arrows), "Mouse ScrollWheel".
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const { return getAxis(name); }

    Vec2 mousePosition() const { return mousePosition_; }
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // This frame's pointer events in order, for the UI's pointer routing.
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    struct KeyEvent {
        Key key;
        bool down;
    };

    std::vector<KeyEvent> queuedKeys_;
    std::vector<PointerEvent> queuedPointer_;
    std::vector<PointerEvent> frameEvents_;
    float queuedScroll_ = 0, scroll_ = 0;
    Keys held_, pressed_, released_, physicsPressed_, physicsReleased_;
    bool inPhysics_ = false;
    Vec2 mousePosition_{0, 0};
    std::vector<Touch> touches_;
    std::vector<Vec2> pointerLast_;  // last position per pointer id + 1
};

}  // namespace lompat
