// UI elements (rect transforms, canvases, texts, images, buttons, sliders, toggles) and
// the pointer routing of frame step 7.
//
// Screen space: pixels, origin at the bottom-left corner of the screen, x to the right,
// y upwards. Canvases fill the screen with a scale factor of 1, so canvas units are
// pixels. UI rectangles ignore the object's Transform (position, rotation, scale).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ops.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/platform/picture.h"

namespace lompat {

class Registry;

// An axis-aligned rectangle in screen pixels; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside; an empty or negative rectangle holds nothing.
    bool contains(Vec2 p) const {
        return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Placement of a UI element inside its parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    // The parent's rectangle is the nearest ancestor's RectTransform, or the screen for
    // a canvas root (and for an element outside any canvas).
    Rect screenRect() const;
    // This element's rectangle inside a given parent rectangle.
    Rect placeIn(const Rect& parent) const;
    Vec2 pivotOnScreen() const;
    bool contains(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }
    // The point relative to the pivot, in canvas units.
    Vec2 screenToLocal(Vec2 screenPoint) const { return screenPoint - pivotOnScreen(); }
};

class Canvas : public Component {
public:
    int sortOrder = 0;  // higher is drawn, and hit, on top

    // The screen every canvas fills; engine-wide, set by the platform.
    static void setScreenSize(float width, float height);
    static Vec2 screenSize();
    static Rect screenRect() { return Rect{0, 0, screenSize().x, screenSize().y}; }
    float scaleFactor() const { return 1.0f; }
};

class Text : public Component {
public:
    std::string text;
    int fontSize = 14;
    Color color{0, 0, 0, 1};
    bool raycastTarget = false;
    // Where the lines sit in the rectangle: Upper, Middle or Lower, then Left, Center or
    // Right ("MiddleCenter"). Lines wrap at the rectangle's width.
    std::string alignment = "MiddleCenter";
};

class Image : public Component {
public:
    Color color{1, 1, 1, 1};
    std::string sprite;
    float fillAmount = 1;
    bool raycastTarget = true;
    // A picture made at run time (a downloaded one), drawn instead of the sprite. Shared, so
    // a renderer can tell a new picture from the one it uploaded.
    std::shared_ptr<const Picture> picture;
};

// Implemented by components that want a click: a release over the object that took the
// press of the same pointer. Delivered after onPointerUp.
class PointerClickHandler {
public:
    virtual void onPointerClick(PointerEvent& e) = 0;

protected:
    ~PointerClickHandler() = default;
};

class Button : public Component, public PointerClickHandler {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<OpBinding> onClick;

    // Runs the bound operations when interactable.
    void click();
    bool pressed() const { return pressed_; }
    // The tint a renderer applies to the button's image.
    Color currentColor() const;

    void onPointerDown(PointerEvent&) override { pressed_ = interactable; }
    void onPointerUp(PointerEvent&) override { pressed_ = false; }
    void onPointerClick(PointerEvent&) override { click(); }
    // A hidden button gets no release, so it lets go here.
    void onDeactivate() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<OpBinding> onValueChanged;  // gets the new value (float)

    // Clamps (and rounds with wholeNumbers); fires onValueChanged when the value changed.
    void setValue(float v);
    // Where the value lies between minValue and maxValue, 0..1.
    float normalizedValue() const { return inverseLerp(minValue, maxValue, value); }

    void onPointerDown(PointerEvent& e) override { followPointer(e); }
    void onDrag(PointerEvent& e) override { followPointer(e); }

private:
    void followPointer(const PointerEvent& e);
};

class Toggle : public Component, public PointerClickHandler {
public:
    bool isOn = false;
    bool interactable = true;
    std::vector<OpBinding> onValueChanged;  // gets the new state (bool)

    // Fires onValueChanged when the state changed.
    void setIsOn(bool on);

    // Present so the toggle takes presses and blocks what lies under it.
    void onPointerDown(PointerEvent&) override {}
    void onPointerClick(PointerEvent&) override {
        if (interactable) setIsOn(!isOn);
    }
};

// Shows, hides or flips a panel from a button: menus open and close their sub-panels
// with it rather than with a component of their own.
class PanelToggle : public Component {
public:
    ObjectRef panel;

    void open() { setActive(panel, true); }
    void close() { setActive(panel, false); }
    void toggle() {
        if (Object* p = panel.get()) p->setActive(!p->activeSelf());
    }
};

// Frame step 7: press, drag and release go to the topmost element under the pointer that
// takes them; drag and release stay with the element that took the press.
class UiRouter : public PointerRouter {
public:
    UiRouter();
    void route(World& world, const std::vector<PointerEvent>& events) override;
    void forget(Object& object) override;

    // The object a press at this screen point would go to, or none.
    Object* hitTest(World& world, Vec2 screenPoint);
    // Pointers currently holding a press.
    std::size_t pressCount() const { return presses_.size(); }

private:
    struct Press {
        int id;
        ObjectRef target;
        Vec2 position;
    };
    struct CanvasEntry {
        int sortOrder;
        std::uint32_t sceneIndex;
        Object* object;
    };
    std::size_t findPress(int id) const;
    void collectCanvases(Object& o);
    void release(std::size_t pressIndex, PointerEvent& e, World& world, bool mayClick);

    std::vector<Press> presses_;
    std::vector<CanvasEntry> canvases_;
};

// The centre of the object's screen rectangle (an object without a RectTransform uses
// the rectangle it sits in).
Vec2 screenCenter(const Object& object);
// The interactable flag of the object's Button, Slider or Toggle; false with none.
bool isInteractable(const Object& object);

void registerUi(Registry& registry);

}  // namespace lompat
