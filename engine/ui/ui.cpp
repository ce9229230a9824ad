// UI elements and pointer routing.
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_io/registry.h"
#include "engine/ui/prompts.h"

namespace lompat {

namespace {

// Computes UI rectangles from anchors and sends pointer events to the elements under them. For a
// press, UiRouter::route runs hitTest, which sorts the canvases and walks them from the top down,
// and stores the object found with the pointer id; later moves and the release go to that stored
// object wherever the pointer is. Handlers may destroy objects or change the press list, so
// targets are kept as ObjectRef and looked up again. The screen size here is shared by the
// canvases and holds until setScreenSize replaces it.
Vec2 gScreenSize{1280, 720};

// A canvas with no canvas above it fills the screen; nested canvases are plain elements.
bool isRootCanvas(const Object& o) {
    return o.get<Canvas>() && !(o.parent() && o.parent()->getInParent<Canvas>());
}

Rect parentRectOf(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent()) {
        // A root canvas counts as the whole screen even if it has a RectTransform of its own.
        // Ancestors with neither are passed over, and screenRect() recurses further up the chain.
        if (isRootCanvas(*p)) return Canvas::screenRect();
        if (auto* rt = p->get<RectTransform>()) return rt->screenRect();
    }
    return Canvas::screenRect();
}

Rect rectOf(const Object& o) {
    if (isRootCanvas(o)) return Canvas::screenRect();
    if (auto* rt = o.get<RectTransform>()) return rt->placeIn(parentRectOf(o));
    return parentRectOf(o);
}

bool takesPointer(const Component& c) { return c.live() && (c.callbacks() & kPointerCallbacks); }

bool hasPointerTaker(const Object& o) {
    for (auto& c : o.components())
        if (takesPointer(*c)) return true;
    return false;
}

bool isHitCandidate(const Object& o, const Rect& rect, Vec2 p) {
    auto* rt = o.get<RectTransform>();
    if (!rt || !rt->live() || !rect.contains(p)) return false;
    for (auto& c : o.components()) {
        if (!c->live()) continue;
        if (c->callbacks() & kPointerCallbacks) return true;
        if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) return true;
        if (auto* txt = dynamic_cast<const Text*>(c.get()); txt && txt->raycastTarget) return true;
    }
    return false;
}

// Children are drawn over their parent and later siblings over earlier ones, so the walk
// goes last child first and tests the parent after its children.
Object* topmostIn(Object& o, const Rect& parentRect, Vec2 p, bool root) {
    // Returning here drops the whole subtree, so nothing under a hidden object or a waiting panel
    // can be hit.
    if (!o.activeSelf() || o.destroyed() || promptWaiting(o)) return nullptr;
    Rect rect = parentRect;
    if (!root)
        if (auto* rt = o.get<RectTransform>()) rect = rt->placeIn(parentRect);
    const auto& kids = o.children();
    // The parent's rectangle does not clip its children: one lying outside it can still be hit.
    for (std::size_t i = kids.size(); i-- > 0;)
        if (Object* hit = topmostIn(*kids[i], rect, p, false)) return hit;
    return isHitCandidate(o, rect, p) ? &o : nullptr;
}

// Calls f on every live component of o, stopping if o goes away during a call.
template <class F>
void forEachLive(Object& o, F&& f) {
    // f may destroy the object or change its component list, so each pass resolves the reference
    // again and reads the list by index; a held iterator could dangle. A live component appended
    // during a call is visited too.
    ObjectRef ref(&o);
    for (std::size_t i = 0;; ++i) {
        Object* cur = ref.get();
        if (!cur || cur->destroyed() || i >= cur->components().size()) return;
        Component* c = cur->components()[i].get();
        if (c->live()) f(*c);
    }
}

void deliver(Object& o, CallbackBit bit, PointerEvent& e) {
    forEachLive(o, [&](Component& c) {
        if (!(c.callbacks() & bit)) return;
        if (bit == kOnPointerDown) c.onPointerDown(e);
        else if (bit == kOnDrag) c.onDrag(e);
        else c.onPointerUp(e);
    });
}

void deliverClick(Object& o, PointerEvent& e) {
    // PointerClickHandler is a base separate from Component, so handlers are found by a cast
    // rather than by a callback bit.
    forEachLive(o, [&](Component& c) {
        if (auto* h = dynamic_cast<PointerClickHandler*>(&c)) h->onPointerClick(e);
    });
}

}  // namespace

// ---- elements ----

Rect RectTransform::placeIn(const Rect& parent) const {
    // The anchors mark out a box in the parent, and sizeDelta is added to that box's size. In a
    // 1280x720 parent, anchors 0 and 1 with sizeDelta (-20, -20), a centred pivot and no offset
    // give 1260x700 with its corner at (10, 10). With both anchors at 0.5 the box is a point, so
    // sizeDelta is the size itself.
    Vec2 lo = parent.min() + anchorMin * parent.size();
    Vec2 hi = parent.min() + anchorMax * parent.size();
    Vec2 size = (hi - lo) + sizeDelta;
    Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    Vec2 corner = pivotAt - size * pivot;
    return Rect{corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::screenRect() const { return rectOf(object()); }

Vec2 RectTransform::pivotOnScreen() const {
    Rect r = screenRect();
    return r.min() + r.size() * pivot;
}

void Canvas::setScreenSize(float width, float height) { gScreenSize = Vec2{width, height}; }
Vec2 Canvas::screenSize() { return gScreenSize; }

void Button::click() {
    // Checked here so that the registered click op obeys the flag as well as a pointer click.
    if (interactable) invokeAll(onClick);
}

Color Button::currentColor() const {
    // Disabled wins over pressed, so a button switched off while held shows disabledColor.
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Slider::setValue(float v) {
    // NaN fails every comparison, so it would pass through the clamp and be stored.
    if (std::isnan(v)) return;
    // std::clamp needs its bounds in order; min and max allow a slider whose minValue is the
    // larger one.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    // Stored before the handlers run, so a handler that sets the same value again returns early
    // instead of recursing.
    value = v;
    invokeAll(onValueChanged, OpArg{value});
}

void Slider::followPointer(const PointerEvent& e) {
    auto* rt = object().get<RectTransform>();
    // Only the pointer path checks interactable; setValue still works on a disabled slider.
    if (!interactable || !rt) return;
    Rect r = rt->screenRect();
    // On a slider 200 pixels wide starting at x = 100, a pointer at 150 is a quarter of the way:
    // 2.5 for a range of 0 to 10, or 3 with wholeNumbers.
    setValue(lerp(minValue, maxValue, inverseLerp(r.x, r.x + r.width, e.position.x)));
}

void Toggle::setIsOn(bool on) {
    if (on == isOn) return;
    // Changed before the handlers run, so one that sets the same state again stops at the check
    // above.
    isOn = on;
    invokeAll(onValueChanged, OpArg{on});
}

Vec2 screenCenter(const Object& object) { return rectOf(object).center(); }

bool isInteractable(const Object& object) {
    // The first kind found decides: on an object with both a Button and a Toggle, the Button's
    // flag is returned.
    if (auto* b = object.get<Button>()) return b->interactable;
    if (auto* s = object.get<Slider>()) return s->interactable;
    if (auto* t = object.get<Toggle>()) return t->interactable;
    return false;
}

// ---- routing ----

UiRouter::UiRouter() {
    presses_.reserve(16);
    canvases_.reserve(16);
}

std::size_t UiRouter::findPress(int id) const {
    for (std::size_t i = 0; i < presses_.size(); ++i)
        if (presses_[i].id == id) return i;
    // The list's size stands for "not found"; callers compare against it before indexing.
    return presses_.size();
}

void UiRouter::collectCanvases(Object& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    // The walk stops at a canvas even when it is not live, which leaves everything below it out of
    // hit testing.
    if (auto* c = o.get<Canvas>()) {
        // Canvases inside it belong to it.
        if (c->live()) canvases_.push_back({c->sortOrder, static_cast<std::uint32_t>(canvases_.size()), &o});
        return;
    }
    for (Object* child : o.children()) collectCanvases(*child);
}

Object* UiRouter::hitTest(World& world, Vec2 p) {
    canvases_.clear();
    for (Object* r : world.sceneRoots()) collectCanvases(*r);
    for (Object* r : world.keptRoots()) collectCanvases(*r);
    // Equal sort orders fall back to the order of collection, since std::sort does not keep ties
    // in place. The loop below runs from the end, so among equals the later canvas wins, and kept
    // roots beat scene roots.
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sceneIndex < b.sceneIndex;
    });
    for (std::size_t i = canvases_.size(); i-- > 0;) {
        Object* hit = topmostIn(*canvases_[i].object, Canvas::screenRect(), p, true);
        // Lower canvases are tried only when nothing in this one was hit.
        if (!hit) continue;
        // The hit element delivers to the nearest object that takes pointer events; a bare
        // graphic with none above it just blocks what lies below.
        for (Object* o = hit; o; o = o->parent())
            if (hasPointerTaker(*o)) return o;
        return nullptr;
    }
    return nullptr;
}

void UiRouter::release(std::size_t index, PointerEvent& e, World& world, bool mayClick) {
    // The entry is copied and removed before any handler runs, because a handler may reach
    // forget() and shift the indices. The last entry fills the gap, so the order of presses_ is
    // not kept.
    Press press = presses_[index];
    presses_[index] = presses_.back();
    presses_.pop_back();
    Object* target = press.target.get();
    if (!target) return;
    e.pressPosition = press.position;
    // Tested before onPointerUp is delivered, since that handler may hide or move the target and
    // change the answer.
    bool click = mayClick && hitTest(world, e.position) == target;
    deliver(*target, kOnPointerUp, e);
    if (!click) return;
    if (Object* still = press.target.get(); still && !still->destroyed()) deliverClick(*still, e);
}

void UiRouter::route(World& world, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& in : events) {
        // Handlers take a mutable event and pressPosition is filled in here, so each event is
        // worked on as a copy.
        PointerEvent e = in;
        std::size_t held = findPress(e.id);
        switch (e.phase) {
            case PointerPhase::Down: {
                if (held < presses_.size()) {
                    // A press without its release: let the old holder go first, no click.
                    PointerEvent up = e;
                    up.phase = PointerPhase::Up;
                    release(held, up, world, false);
                }
                Object* target = hitTest(world, e.position);
                if (!target) break;
                // Recorded before delivery, so a handler that leads to forget() for this object
                // finds the press and removes it.
                presses_.push_back({e.id, ObjectRef(target), e.position});
                e.pressPosition = e.position;
                deliver(*target, kOnPointerDown, e);
                break;
            }
            case PointerPhase::Move: {
                if (held == presses_.size()) break;
                Object* target = presses_[held].target.get();
                // The target is gone, so its press is dropped; further moves and the release of
                // this pointer then find nothing.
                if (!target) {
                    presses_[held] = presses_.back();
                    presses_.pop_back();
                    break;
                }
                e.pressPosition = presses_[held].position;
                deliver(*target, kOnDrag, e);
                break;
            }
            case PointerPhase::Up:
                if (held < presses_.size()) release(held, e, world, true);
                break;
        }
    }
}

void UiRouter::forget(Object& object) {
    // The dropped presses get no onPointerUp, so a component that tracks being held has to reset
    // itself, as Button does in onDeactivate. Presses whose target is already gone are cleared out
    // as well.
    std::erase_if(presses_, [&](const Press& p) {
        Object* t = p.target.get();
        return !t || t == &object;
    });
}

// ---- registration ----

void registerUi(Registry& r) {
    registerPrompts(r);
    r.component<RectTransform>("RectTransform")
        .LOMPAT_FIELD(RectTransform, anchorMin)
        .LOMPAT_FIELD(RectTransform, anchorMax)
        .LOMPAT_FIELD(RectTransform, pivot)
        .LOMPAT_FIELD(RectTransform, sizeDelta)
        .LOMPAT_FIELD(RectTransform, anchoredPosition);
    r.component<Canvas>("Canvas").LOMPAT_FIELD(Canvas, sortOrder);
    r.component<Text>("Text")
        .LOMPAT_FIELD(Text, text)
        .LOMPAT_FIELD(Text, fontSize)
        .LOMPAT_FIELD(Text, color)
        .LOMPAT_FIELD(Text, raycastTarget)
        .LOMPAT_FIELD(Text, alignment);
    // Image::picture is left out of the fields, as it is made at run time.
    r.component<Image>("Image")
        .LOMPAT_FIELD(Image, color)
        .LOMPAT_FIELD(Image, sprite)
        .LOMPAT_FIELD(Image, fillAmount)
        .LOMPAT_FIELD(Image, raycastTarget);
    r.component<Button>("Button")
        .LOMPAT_FIELD(Button, interactable)
        .LOMPAT_FIELD(Button, normalColor)
        .LOMPAT_FIELD(Button, pressedColor)
        .LOMPAT_FIELD(Button, disabledColor)
        .LOMPAT_FIELD(Button, onClick)
        .op("click", &Button::click);
    r.component<Slider>("Slider")
        .LOMPAT_FIELD(Slider, minValue)
        .LOMPAT_FIELD(Slider, maxValue)
        .LOMPAT_FIELD(Slider, value)
        .LOMPAT_FIELD(Slider, wholeNumbers)
        .LOMPAT_FIELD(Slider, interactable)
        .LOMPAT_FIELD(Slider, onValueChanged)
        .op("setValue", &Slider::setValue);
    r.component<Toggle>("Toggle")
        .LOMPAT_FIELD(Toggle, isOn)
        .LOMPAT_FIELD(Toggle, interactable)
        .LOMPAT_FIELD(Toggle, onValueChanged)
        .op("setIsOn", &Toggle::setIsOn);
    r.component<PanelToggle>("PanelToggle")
        .LOMPAT_FIELD(PanelToggle, panel)
        .op("open", &PanelToggle::open)
        .op("close", &PanelToggle::close)
        .op("toggle", &PanelToggle::toggle);
}

}  // namespace lompat
