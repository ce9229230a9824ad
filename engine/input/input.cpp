// Input snapshot: the queued platform events become this frame's state.
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <string>

namespace lompat {
namespace {
// Collects key, pointer and scroll events as they arrive and turns them into one state per frame.
// The queue calls only store, while beginFrame replays the stored events in arrival order, updates
// the held, pressed and released bits, the touch list and the frame's pointer events, then empties
// the queues. Presses and releases are also gathered in a second pair of sets for physics, which
// endPhysicsStep clears, so a press in a frame without a physics step still reaches the next one.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
#define LOMPAT_KEY_NAME(k) #k,
    LOMPAT_KEYS(LOMPAT_KEY_NAME)
#undef LOMPAT_KEY_NAME
};
constexpr int kMaxPointers = 11;  // the mouse and ten touches
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    // Starts at 1, so the text "None" gives no key.
    for (std::size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    // Single digits name the top-row keys.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    return std::nullopt;
}

std::string_view keyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

Input::Input() {
    queuedKeys_.reserve(64);
    queuedPointer_.reserve(64);
    frameEvents_.reserve(64);
    touches_.reserve(kMaxPointers);
    // Sized once in full because beginFrame indexes it by slot without growing it.
    pointerLast_.assign(kMaxPointers, Vec2{0, 0});
}

void Input::queueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }

void Input::queuePointer(int id, PointerPhase phase, Vec2 position) {
    PointerEvent e;
    e.id = id;
    e.phase = phase;
    e.position = position;
    queuedPointer_.push_back(e);
}

void Input::queueScroll(float delta) { queuedScroll_ += delta; }

void Input::beginFrame() {
    pressed_.reset();
    released_.reset();
    for (const KeyEvent& e : queuedKeys_) {
        std::size_t i = index(e.key);
        if (e.down) {
            // Only a change from up to down counts, so a repeated down event is no new press. Down
            // and up within one frame set both pressed and released and leave held false.
            if (!held_[i]) pressed_[i] = true;
            held_[i] = true;
        } else {
            if (held_[i]) released_[i] = true;
            held_[i] = false;
        }
    }
    queuedKeys_.clear();

    // Touches that ended last frame are gone now.
    std::erase_if(touches_, [](const Touch& t) { return t.endedThisFrame; });
    for (Touch& t : touches_) t.delta = Vec2{0, 0};

    frameEvents_.clear();
    for (PointerEvent e : queuedPointer_) {
        // The mouse, id -1, takes slot 0, and touches 0 to 9 take slots 1 to 10.
        std::size_t slot = static_cast<std::size_t>(std::clamp(e.id + 1, 0, kMaxPointers - 1));
        // A new press may land far from where the pointer last was, and that jump is not a
        // movement.
        e.delta = e.phase == PointerPhase::Down ? Vec2{0, 0} : e.position - pointerLast_[slot];
        pointerLast_[slot] = e.position;
        if (e.id < 0) {
            mousePosition_ = e.position;
            std::size_t m = index(Key::Mouse0);
            if (e.phase == PointerPhase::Down) {
                if (!held_[m]) pressed_[m] = true;
                held_[m] = true;
            } else if (e.phase == PointerPhase::Up) {
                if (held_[m]) released_[m] = true;
                held_[m] = false;
            }
        } else {
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
            if (it == touches_.end()) {
                // A move or lift without a known touch is dropped, and continue keeps it out of
                // frameEvents_ too.
                if (e.phase != PointerPhase::Down || touches_.size() >= kMaxPointers) continue;
                touches_.push_back(Touch{e.id, e.phase, e.position, {0, 0}, false});
            } else {
                it->delta += e.delta;
                it->position = e.position;
                it->phase = e.phase;
                // A lifted touch stays listed for this frame so readers can see its Up phase; the
                // next beginFrame removes it.
                it->endedThisFrame = e.phase == PointerPhase::Up;
            }
        }
        frameEvents_.push_back(e);
    }
    queuedPointer_.clear();
    scroll_ = queuedScroll_;
    queuedScroll_ = 0;

    // Merged rather than assigned, since several frames can pass before a physics step reads them.
    physicsPressed_ |= pressed_;
    physicsReleased_ |= released_;
}

void Input::endPhysicsStep() {
    inPhysics_ = false;
    physicsPressed_.reset();
    physicsReleased_.reset();
}

float Input::getAxis(std::string_view name) const {
    auto held = [&](Key a, Key b) { return getKey(a) || getKey(b); };
    // Opposite keys cancel: D and A together give 1 - 1 = 0.
    if (name == "Horizontal") return (held(Key::D, Key::RightArrow) ? 1.f : 0.f) - (held(Key::A, Key::LeftArrow) ? 1.f : 0.f);
    if (name == "Vertical") return (held(Key::W, Key::UpArrow) ? 1.f : 0.f) - (held(Key::S, Key::DownArrow) ? 1.f : 0.f);
    if (name == "Mouse ScrollWheel") return scroll_;
    return 0.f;
}

bool Input::getMouseButton(int b) const { return b >= 0 && b <= 2 && getKey(static_cast<Key>(index(Key::Mouse0) + b)); }
bool Input::getMouseButtonDown(int b) const { return b >= 0 && b <= 2 && getKeyDown(static_cast<Key>(index(Key::Mouse0) + b)); }
bool Input::getMouseButtonUp(int b) const { return b >= 0 && b <= 2 && getKeyUp(static_cast<Key>(index(Key::Mouse0) + b)); }

}  // namespace lompat
