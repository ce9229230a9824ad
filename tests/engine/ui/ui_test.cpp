/*
 * Checks UI layout, pointer routing, the button, slider and toggle controls, and their
 * registration, mostly through the path a real press takes. A test builds elements on a Stage,
 * queues pointer events on the world's input and runs a frame, in which the router picks an
 * element and passes the events to its components. Controls answer by running bound operations on
 * a Recorder, while a Probe notes the raw events. Nothing queued arrives until a frame runs. The
 * screen size is shared by all canvases and outlives a test, so the Stage puts it back when it
 * ends.
 */
#include "engine/ui/ui.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_io/registry.h"

namespace lompat {
namespace {

// The target of bound operations; records what the controls ran.
class Recorder : public Component {
public:
    // The count takes operations bound without a value. The two lists keep the values in order of
    // arrival, so a missing, doubled or misplaced event shows up.
    int hits = 0;
    std::vector<float> floats;
    std::vector<bool> bools;
    void hit() { ++hits; }
    void takeFloat(float v) { floats.push_back(v); }
    void takeBool(bool b) { bools.push_back(b); }
};

// A game component that takes pointer events itself.
class Probe : public Component {
public:
    // A copy of the event's data, kept for comparison after the frame. During a drag, position
    // moves on while pressPosition stays where the press began.
    struct Seen {
        PointerPhase phase;
        int id;
        Vec2 position, pressPosition;
    };
    std::vector<Seen> seen;
    // Makes the probe destroy its own object from inside the press handler, the hardest moment for
    // the router, which is still delivering that press.
    bool destroyOnDown = false;
    int* downs = nullptr;  // outlives the probe

    void onPointerDown(PointerEvent& e) override {
        record(e);
        // Counted in the test's own variable, because once the object is destroyed the probe's
        // list can no longer be read.
        if (downs) ++*downs;
        if (destroyOnDown) world().destroy(object());
    }
    void onDrag(PointerEvent& e) override { record(e); }
    void onPointerUp(PointerEvent& e) override { record(e); }

private:
    void record(const PointerEvent& e) { seen.push_back({e.phase, e.id, e.position, e.pressPosition}); }
};

const char* phaseName(PointerPhase p) {
    switch (p) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Move: return "move";
        case PointerPhase::Up: return "up";
    }
    // Reached only by a value outside the enumerators above; without it such a value would run off
    // the end of the function.
    return "?";
}

// Used in failure messages: one entry per event with its phase, pointer id, position and press
// position, so a mismatch shows the whole sequence.
std::string describe(const std::vector<Probe::Seen>& seen) {
    std::string s;
    for (const auto& e : seen)
        s += std::string(phaseName(e.phase)) + "(" + std::to_string(e.id) + " @" + std::to_string(e.position.x) + "," +
             std::to_string(e.position.y) + " from " + std::to_string(e.pressPosition.x) + "," +
             std::to_string(e.pressPosition.y) + ") ";
    return s;
}

::testing::AssertionResult sameRect(const Rect& got, const Rect& want) {
    // A thousandth of a pixel absorbs float rounding from the anchor and pivot arithmetic, yet
    // still catches any real misplacement.
    const float tol = 1e-3f;
    if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol && std::fabs(got.width - want.width) <= tol &&
        std::fabs(got.height - want.height) <= tol)
        return ::testing::AssertionSuccess();
    // Prints both rectangles in full, since four separate comparisons would not show how the
    // element is misplaced as a whole.
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.width << ", " << got.height
                                         << ") want (" << want.x << ", " << want.y << ", " << want.width << ", "
                                         << want.height << ")";
}

// The layout values of a RectTransform in the order the tables write them: both anchors, pivot,
// sizeDelta, anchoredPosition. With a point anchor, size is the real size; with stretched anchors
// it is added to the span between them, so a negative size insets the element.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100}, position{0, 0};
};

// A world with the UI router, the UI types, one canvas and a recorder. The router and the
// registry are declared first so that the world goes first.
struct Stage {
    UiRouter router;
    Registry reg;
    World world;
    // The world owns these three; the pointers are valid as long as the objects have not been
    // destroyed, which the mid-press test does to the canvas.
    Object* canvas = nullptr;
    Object* recorderObject = nullptr;
    Recorder* recorder = nullptr;

    Stage() {
        // Registration comes first: the constructor looks up "Recorder" and bind() looks up
        // operations by name, and both need the entries to exist.
        registerUi(reg);
        reg.component<Recorder>("Recorder")
            .op("hit", &Recorder::hit)
            .op("takeFloat", &Recorder::takeFloat)
            .op("takeBool", &Recorder::takeBool);
        world.setPointerRouter(&router);
        canvas = &newCanvas("Canvas", 0);
        recorderObject = &world.createObject("Recorder");
        // The cast holds because the type just looked up is the one registered for Recorder.
        recorder = static_cast<Recorder*>(&reg.add(*recorderObject, *reg.type("Recorder")));
    }
    // The screen size is static, so the 800 x 600 of the rectangle table would otherwise leak into
    // later tests, which expect the centre at (640, 360).
    ~Stage() { Canvas::setScreenSize(1280, 720); }

    Object& newCanvas(std::string name, int sortOrder, Object* parent = nullptr) {
        Object& o = world.createObject(std::move(name), parent);
        o.add<Canvas>().sortOrder = sortOrder;
        return o;
    }
    Object& placed(Object* parent, std::string name, const Placement& p) {
        Object& o = world.createObject(std::move(name), parent);
        auto& rt = o.add<RectTransform>();
        rt.anchorMin = p.anchorMin;
        rt.anchorMax = p.anchorMax;
        rt.pivot = p.pivot;
        rt.sizeDelta = p.size;
        rt.anchoredPosition = p.position;
        return o;
    }
    // An element at (x, y, w, h) relative to its parent's bottom-left corner.
    Object& element(Object* parent, std::string name, Rect r) {
        // With both anchors and the pivot at (0, 0), anchoredPosition is the bottom-left corner
        // and sizeDelta the plain size. On the canvas, {100, 100, 200, 100} covers x 100..300 and
        // y 100..200.
        return placed(parent, std::move(name), Placement{{0, 0}, {0, 0}, {0, 0}, {r.width, r.height}, {r.x, r.y}});
    }
    // Fills its parent.
    Object& filling(Object* parent, std::string name) {
        // The anchors span the whole parent and a zero size adds nothing, so the element stays
        // equal to its parent at any size.
        return placed(parent, std::move(name), Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    }
    // Takes the full "Type.operation" name. With passValue set, the control hands its new value to
    // the operation, which takeFloat and takeBool need; hit takes none.
    OpBinding bind(const char* op, bool passValue = false) {
        OpBinding b;
        b.target = recorderObject;
        b.op = reg.op(op);
        b.passValue = passValue;
        return b;
    }
    Button& button(Object* parent, std::string name, Rect r) {
        Object& o = element(parent, std::move(name), r);
        // The image is what a press lands on; the Button beside it then receives the press. The
        // case with a text child switches this target off to prove that a child can stand in for
        // it.
        o.add<Image>();
        auto& b = o.add<Button>();
        b.onClick.push_back(bind("Recorder.hit"));
        return b;
    }
    // Only queues the event. Id -1 is the mouse, and ids from 0 up are touches.
    void pointer(PointerPhase phase, Vec2 p, int id = -1) { world.input().queuePointer(id, phase, p); }
    void frame() { world.frame(1.0 / 60); }
};

constexpr Rect kButtonRect{100, 100, 200, 100};
// The exact centre of kButtonRect, which the screenCenter checks rely on. kOut lies outside the
// button on both axes.
const Vec2 kIn{200, 150};
const Vec2 kOut{500, 500};

// ---- rectangles ----

TEST(RectTransformTest, ScreenRectTable) {
    const Placement centre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}};
    const Placement parentBox{{0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 50}};  // at (100, 50, 400, 200)
    struct Case {
        const char* name;
        std::vector<Placement> chain;  // from the canvas down to the measured element
        bool plainBetween;             // a plain object (no RectTransform) above the last element
        Rect want;
    };
    // An element's pivot sits at the anchor plus the offset, and the corner lies pivot times size
    // below it. For the top-right anchor with centre pivot: (800, 600) + (-60, -40) = (740, 560),
    // less (50, 25), gives (690, 535). The inset stretch is 800 - 20 = 780 by 600 - 40 = 560,
    // centred at (10, 20). For the grandchild, the middle box covers (300, 50, 200, 200), so its
    // centre (400, 150) less half of 20 gives (390, 140).
    const std::vector<Case> cases = {
        {"centred point anchor", {centre}, false, {350, 275, 100, 50}},
        {"centred with offset", {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}}}, false, {360, 255, 100, 50}},
        {"bottom-left corner", {{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 6}}}, false, {5, 6, 100, 50}},
        {"top-right corner, pivot there", {{{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}}}, false, {700, 550, 100, 50}},
        {"top-right anchor, centre pivot", {{{1, 1}, {1, 1}, {0.5f, 0.5f}, {100, 50}, {-60, -40}}}, false, {690, 535, 100, 50}},
        {"off-centre pivot", {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {100, 50}, {0, 0}}}, false, {375, 250, 100, 50}},
        {"stretched, no delta", {{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}}, false, {0, 0, 800, 600}},
        {"stretched, inset", {{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}}}, false, {10, 20, 780, 560}},
        {"stretched, inset, corner pivot", {{{0, 0}, {1, 1}, {0, 0}, {-20, -40}, {10, 20}}}, false, {10, 20, 780, 560}},
        {"stretched across only", {{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 80}, {0, 0}}}, false, {50, 260, 700, 80}},
        {"quarter anchors", {{{0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}}, false, {200, 150, 400, 300}},
        {"child filling a parent", {parentBox, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}}, false, {100, 50, 400, 200}},
        {"child centred in a parent", {parentBox, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}}}, false, {250, 100, 100, 100}},
        {"child at a parent's bottom-right", {parentBox, {{1, 0}, {1, 0}, {1, 0}, {50, 20}, {-10, 5}}}, false, {440, 55, 50, 20}},
        {"plain object in between is skipped", {parentBox, {{1, 0}, {1, 0}, {1, 0}, {50, 20}, {-10, 5}}}, true, {440, 55, 50, 20}},
        {"grandchild",
         {parentBox, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {0, 0}}},
         false,
         {390, 140, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        // Set inside the loop, since the Stage of the previous case put the default size back when
        // it was destroyed.
        Canvas::setScreenSize(800, 600);
        Object* parent = s.canvas;
        Object* leaf = nullptr;
        for (std::size_t i = 0; i < c.chain.size(); ++i) {
            // Slips the plain object in directly above the last element, which must then be
            // measured against the nearest RectTransform further up.
            if (c.plainBetween && i + 1 == c.chain.size()) parent = &s.world.createObject("Plain", parent);
            leaf = &s.placed(parent, std::string("E").append(std::to_string(i)), c.chain[i]);
            parent = leaf;
        }
        EXPECT_TRUE(sameRect(leaf->get<RectTransform>()->screenRect(), c.want));
        // The router measures rectangles on its own walk; it must agree.
        leaf->add<Probe>();
        // A bare rectangle is no candidate for a press, so the leaf needs its Probe before the
        // router can return it.
        EXPECT_EQ(s.router.hitTest(s.world, c.want.center()), leaf);
        // One pixel beyond the top-right and the bottom-left corner must miss. The check is for
        // "not the leaf" rather than for nothing, so it makes no demand on what else may lie
        // there.
        EXPECT_NE(s.router.hitTest(s.world, c.want.max() + Vec2{1, 1}), leaf);
        EXPECT_NE(s.router.hitTest(s.world, c.want.min() - Vec2{1, 1}), leaf);
    }
}

TEST(RectTransformTest, ContainsAndScreenToLocal) {
    Stage s;
    // (100, 50, 200, 100) with its pivot at a quarter across and half up: (150, 100).
    Object& o = s.placed(s.canvas, "E", Placement{{0, 0}, {0, 0}, {0.25f, 0.5f}, {200, 100}, {150, 100}});
    auto& rt = *o.get<RectTransform>();
    // The points below are chosen around this rectangle, so there is no use in going on if it is
    // wrong.
    ASSERT_TRUE(sameRect(rt.screenRect(), {100, 50, 200, 100}));
    struct Case {
        Vec2 point;
        bool inside;
        Vec2 local;
    };
    // The border belongs to the rectangle: both (100, 50) and (300, 150) are inside. Local
    // coordinates count from the pivot, so (100, 50) - (150, 100) gives (-50, -50), and they are
    // worked out for points outside as well.
    const std::vector<Case> cases = {
        {{150, 100}, true, {0, 0}},        {{100, 50}, true, {-50, -50}},  {{300, 150}, true, {150, 50}},
        {{300.5f, 150}, false, {150.5f, 50}}, {{99.9f, 100}, false, {-50.1f, 0}}, {{200, 151}, false, {50, 51}},
        {{90, 0}, false, {-60, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point " << c.point.x << ", " << c.point.y);
        EXPECT_EQ(rt.contains(c.point), c.inside);
        Vec2 local = rt.screenToLocal(c.point);
        // Compared with a tolerance because inputs such as 99.9 have no exact float form.
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    }
}

// ---- buttons ----

TEST(UiRoutingTest, ButtonClickTable) {
    struct Event {
        PointerPhase phase;
        Vec2 at;
        int id = -1;
    };
    using D = PointerPhase;
    struct Case {
        const char* name;
        // Runs once the button exists and before the first event, so a case can change the button
        // or lay something over it.
        std::function<void(Stage&, Button&)> setup;
        std::vector<Event> events;
        int wantHits;
    };
    auto none = [](Stage&, Button&) {};
    // A click needs a press and a release by the same pointer, both over the button; where the
    // pointer wanders in between does not matter. The far edge case releases at (300, 200), the
    // very corner, which still counts as inside. When the same pointer presses again elsewhere,
    // the first press is given up, so the later release over the button finds nothing to finish.
    const std::vector<Case> cases = {
        {"press and release inside", none, {{D::Down, kIn}, {D::Up, kIn}}, 1},
        {"release outside", none, {{D::Down, kIn}, {D::Up, kOut}}, 0},
        {"leave and come back before release", none, {{D::Down, kIn}, {D::Move, kOut}, {D::Up, kIn}}, 1},
        {"press outside, release inside", none, {{D::Down, kOut}, {D::Up, kIn}}, 0},
        {"release on the far edge", none, {{D::Down, kIn}, {D::Up, {300, 200}}}, 1},
        {"release by another pointer", none, {{D::Down, kIn}, {D::Up, kIn, 0}}, 0},
        {"a touch", none, {{D::Down, kIn, 3}, {D::Up, kIn, 3}}, 1},
        {"two clicks", none, {{D::Down, kIn}, {D::Up, kIn}, {D::Down, kIn}, {D::Up, kIn}}, 2},
        {"hover and release without a press", none, {{D::Move, kIn}, {D::Up, kIn}}, 0},
        {"a second press elsewhere replaces the first", none, {{D::Down, kIn}, {D::Down, kOut}, {D::Up, kIn}}, 0},
        {"not interactable", [](Stage&, Button& b) { b.interactable = false; }, {{D::Down, kIn}, {D::Up, kIn}}, 0},
        {"inactive", [](Stage&, Button& b) { b.object().setActive(false); }, {{D::Down, kIn}, {D::Up, kIn}}, 0},
        {"inactive canvas", [](Stage& s, Button&) { s.canvas->setActive(false); }, {{D::Down, kIn}, {D::Up, kIn}}, 0},
        {"button component switched off", [](Stage&, Button& b) { b.setEnabled(false); }, {{D::Down, kIn}, {D::Up, kIn}}, 0},
        {"image panel on top blocks",
         [](Stage& s, Button&) { s.filling(s.canvas, "Panel").add<Image>(); },
         {{D::Down, kIn}, {D::Up, kIn}},
         0},
        {"panel image that is no raycast target",
         [](Stage& s, Button&) { s.filling(s.canvas, "Panel").add<Image>().raycastTarget = false; },
         {{D::Down, kIn}, {D::Up, kIn}},
         1},
        {"plain text on top lets it through",
         [](Stage& s, Button&) { s.filling(s.canvas, "Label").add<Text>(); },
         {{D::Down, kIn}, {D::Up, kIn}},
         1},
        {"text that is a raycast target blocks",
         [](Stage& s, Button&) { s.filling(s.canvas, "Label").add<Text>().raycastTarget = true; },
         {{D::Down, kIn}, {D::Up, kIn}},
         0},
        {"image panel below does not block",
         [](Stage& s, Button& b) {
             Object& panel = s.filling(s.canvas, "Panel");
             panel.add<Image>();
             // The panel fills the canvas, so the button keeps its place on screen. As a child it
             // now lies above the panel and takes the press first.
             b.object().setParent(&panel, false);
         },
         {{D::Down, kIn}, {D::Up, kIn}},
         1},
        {"text child delivers to its button",
         [](Stage& s, Button& b) {
             // With its own image out of the way, the button can only be reached through the
             // label: the label is hit, and the press goes to the Button above it in the
             // hierarchy.
             b.object().get<Image>()->raycastTarget = false;
             s.filling(&b.object(), "Label").add<Text>().raycastTarget = true;
         },
         {{D::Down, kIn}, {D::Up, kIn}},
         1},
        {"image grandchild delivers to its button",
         [](Stage& s, Button& b) { s.filling(&s.filling(&b.object(), "Frame"), "Icon").add<Image>(); },
         {{D::Down, kIn}, {D::Up, kIn}},
         1},
        {"release over a panel opened during the press", none, {{D::Down, kIn}, {D::Up, kIn}}, 0},
    };
    for (const Case& c : cases) {
        // Each event in its own frame, then all of them in one frame: routing is in order.
        for (bool oneFrame : {false, true}) {
            // This case needs a panel to appear between two events, which the table cannot
            // express, so it is picked out by its name. The string must match the table entry
            // exactly, or the panel never opens and the click counts.
            bool panelMidway = std::string(c.name) == "release over a panel opened during the press";
            // With both events queued for one frame, the panel would already be there before the
            // press was delivered and would test something else.
            if (panelMidway && oneFrame) continue;
            SCOPED_TRACE(::testing::Message() << c.name << (oneFrame ? " (one frame)" : " (frame per event)"));
            Stage s;
            Button& b = s.button(s.canvas, "Button", kButtonRect);
            c.setup(s, b);
            for (std::size_t i = 0; i < c.events.size(); ++i) {
                const Event& e = c.events[i];
                s.pointer(e.phase, e.at, e.id);
                if (!oneFrame) s.frame();
                // The press has been delivered by now, and the panel covers the button before the
                // release, so the release no longer lands on the button.
                if (panelMidway && i == 0) s.filling(s.canvas, "Panel").add<Image>();
            }
            if (oneFrame) s.frame();
            EXPECT_EQ(s.recorder->hits, c.wantHits);
        }
    }
}

TEST(UiRoutingTest, ButtonOperationHelpersAndPressedState) {
    Stage s;
    Button& b = s.button(s.canvas, "Button", kButtonRect);
    const OpInfo* click = s.reg.op("Button.click");
    ASSERT_NE(click, nullptr);
    // Running the operation clicks the button without any pointer; the empty argument fits because
    // Button.click takes none.
    click->call(b, {});
    EXPECT_EQ(s.recorder->hits, 1);

    s.pointer(PointerPhase::Down, kIn);
    s.frame();
    EXPECT_TRUE(b.pressed());
    EXPECT_EQ(b.currentColor(), b.pressedColor);
    // A release elsewhere ends the held state and brings the normal colour back, but runs nothing,
    // so the count stays at 1.
    s.pointer(PointerPhase::Up, kOut);
    s.frame();
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(b.currentColor(), b.normalColor);
    EXPECT_EQ(s.recorder->hits, 1);
    s.pointer(PointerPhase::Down, kIn);
    s.frame();
    // Switching the object off clears the button's own pressed look, while the router goes on
    // holding the press. The two states are separate, and the release below depends on the
    // router's.
    b.object().setActive(false);
    b.object().setActive(true);
    EXPECT_FALSE(b.pressed());
    s.pointer(PointerPhase::Up, kIn);
    s.frame();
    EXPECT_EQ(s.recorder->hits, 2);  // the press is still held and ends over the button

    b.interactable = false;
    // A button that is not interactable refuses the operation as well as the pointer.
    // Toggle.setIsOn differs: it works on a toggle in that state.
    click->call(b, {});
    EXPECT_EQ(s.recorder->hits, 2);
    EXPECT_EQ(b.currentColor(), b.disabledColor);

    // Helpers for tools: interactable flag of whichever control the object has.
    Object& plain = s.element(s.canvas, "Plain", {0, 0, 10, 10});
    Object& slider = s.element(s.canvas, "Slider", {0, 0, 10, 10});
    slider.add<Slider>().interactable = true;
    Object& toggle = s.element(s.canvas, "Toggle", {0, 0, 10, 10});
    toggle.add<Toggle>().interactable = false;
    // The answer comes from the control's flag, and an object with no control at all, such as
    // Plain, counts as not interactable.
    EXPECT_FALSE(isInteractable(b.object()));
    EXPECT_FALSE(isInteractable(plain));
    EXPECT_TRUE(isInteractable(slider));
    EXPECT_FALSE(isInteractable(toggle));
    b.interactable = true;
    EXPECT_TRUE(isInteractable(b.object()));

    EXPECT_EQ(screenCenter(b.object()), kIn);
    // A canvas answers with the middle of the screen, and an object without a rectangle with the
    // centre of the nearest one above it, here the button's.
    EXPECT_EQ(screenCenter(*s.canvas), (Vec2{640, 360}));
    EXPECT_EQ(screenCenter(s.world.createObject("NoRect", &b.object())), kIn);
}

// ---- which element takes a press ----

TEST(UiRoutingTest, TopmostTable) {
    // Every candidate is a bare element with a Probe at the same place; which gets the press?
    const Rect r{0, 0, 400, 400};
    struct Case {
        const char* name;
        // Receives the test's add helper, which makes a probed element under the given parent and
        // returns it, so elements can be nested in one expression.
        std::function<void(Stage&, std::function<Object&(Object*, const char*)>)> build;
        const char* want;  // "" for none
    };
    // Canvases are ordered first, by sort order and then by their place in the world. Within a
    // canvas the walk order decides: a child lies over its parent, and a later sibling over an
    // earlier one with all its children.
    const std::vector<Case> cases = {
        {"later sibling over earlier", [](Stage& s, auto add) { add(s.canvas, "A"); add(s.canvas, "B"); }, "B"},
        {"child over parent", [](Stage& s, auto add) { add(&add(s.canvas, "A"), "C"); }, "C"},
        {"later sibling over an earlier sibling's child",
         [](Stage& s, auto add) {
             // A1 is deeper in the tree than B, yet B wins: depth does not count, only the order
             // in which the hierarchy is walked.
             add(&add(s.canvas, "A"), "A1");
             add(s.canvas, "B");
         },
         "B"},
        {"inactive later sibling lets the earlier one take it",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             add(s.canvas, "B").setActive(false);
         },
         "A"},
        {"probe switched off makes its element no candidate",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             // The helper is an auto parameter, so the type of its result is unknown while the
             // lambda is parsed, and get needs the template keyword before it.
             add(s.canvas, "B").template get<Probe>()->setEnabled(false);
         },
         "A"},
        {"higher sort order wins though earlier",
         [](Stage& s, auto add) {
             // Raises the first canvas above one that is created later, so sort order is seen to
             // outweigh creation order.
             s.canvas->get<Canvas>()->sortOrder = 5;
             add(s.canvas, "A");
             add(&s.newCanvas("Second", 0), "B");
         },
         "A"},
        {"equal sort order: later canvas on top",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             add(&s.newCanvas("Second", 0), "B");
         },
         "B"},
        {"negative sort order below",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             add(&s.newCanvas("Second", -1), "B");
         },
         "A"},
        {"canvas below a plain root counts",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             // The canvas hangs under an ordinary object, so looking for canvases only among the
             // roots would miss it.
             add(&s.newCanvas("Second", 3, &s.world.createObject("Level")), "B");
         },
         "B"},
        {"switched-off canvas is not hit",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             Object& c = s.newCanvas("Second", 10);
             // Switches off the component, not the object: B stays active, but its canvas takes no
             // part even with the highest sort order.
             c.get<Canvas>()->setEnabled(false);
             add(&c, "B");
         },
         "A"},
        {"element outside any canvas is not hit",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             // Loose has no canvas above it, so B is never reached although its probe is on and
             // the point would fit.
             add(&s.world.createObject("Loose"), "B");
         },
         "A"},
        {"kept canvas counts after scene canvases",
         [](Stage& s, auto add) {
             Object& kept = s.newCanvas("Kept", 0);
             s.world.keepAcrossScenes(kept);
             add(&kept, "K");
             // Both canvases have sort order 0, so their order decides. Adding A last does not
             // lift it above K, because creation order between elements of different canvases does
             // not count.
             add(s.canvas, "A");
         },
         "K"},
        {"full-screen image on a higher canvas blocks",
         [](Stage& s, auto add) {
             add(s.canvas, "A");
             // An image has no use for the press but still stops it: the press is swallowed and
             // does not fall through to A.
             s.filling(&s.newCanvas("Overlay", 1), "Shade").add<Image>();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        // The return type is written out because a lambda would otherwise deduce Object by value
        // and try to copy it. All elements share the rectangle 0..400, so the press at (200, 200)
        // lies within each.
        auto add = [&](Object* parent, const char* name) -> Object& {
            Object& o = s.element(parent, name, r);
            o.add<Probe>();
            return o;
        };
        c.build(s, add);
        s.pointer(PointerPhase::Down, {200, 200});
        s.frame();
        Object* winner = nullptr;
        // Counted separately, since the winner alone would hide a second element that got the same
        // press.
        int receivers = 0;
        s.world.forEachObject([&](Object& o) {
            auto* p = o.get<Probe>();
            if (p && !p->seen.empty()) {
                winner = &o;
                ++receivers;
            }
        });
        EXPECT_LE(receivers, 1);
        EXPECT_EQ(winner ? winner->name() : std::string(), std::string(c.want));
    }
}

// ---- drags ----

TEST(UiRoutingTest, DragAndReleaseStayWithThePressedElement) {
    Stage s;
    Object& a = s.element(s.canvas, "A", {100, 100, 100, 100});
    Object& b = s.element(s.canvas, "B", {300, 100, 100, 100});
    // Three probes on one object: both enabled ones must see the same events, and the disabled one
    // between them must neither get any nor stop the delivery.
    auto& a1 = a.add<Probe>();
    auto& aOff = a.add<Probe>();
    aOff.setEnabled(false);
    auto& a2 = a.add<Probe>();
    auto& bp = b.add<Probe>();

    s.pointer(PointerPhase::Down, {150, 150});      // mouse on A
    // Two pointers press in the same frame, and each keeps a hold of its own, so the moves below
    // must not be mixed up.
    s.pointer(PointerPhase::Down, {350, 150}, 0);   // touch on B
    s.frame();
    // The mouse is over B, but A was pressed and goes on receiving; position alone never hands a
    // drag over.
    s.pointer(PointerPhase::Move, {350, 150});      // mouse now over B
    s.pointer(PointerPhase::Move, {360, 160}, 0);
    s.frame();
    s.pointer(PointerPhase::Up, {350, 150});
    s.pointer(PointerPhase::Up, {10, 10}, 0);       // touch released off everything
    s.frame();
    s.pointer(PointerPhase::Move, {150, 150});      // hovering after release goes nowhere
    s.frame();

    using P = PointerPhase;
    auto expectSeen = [](const Probe& p, const std::vector<Probe::Seen>& want) {
        SCOPED_TRACE(describe(p.seen));
        // Stops this lambda when the counts differ, so the loop cannot read past the end; the test
        // itself carries on with its next check.
        ASSERT_EQ(p.seen.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(p.seen[i].phase, want[i].phase) << i;
            EXPECT_EQ(p.seen[i].id, want[i].id) << i;
            EXPECT_EQ(p.seen[i].position, want[i].position) << i;
            EXPECT_EQ(p.seen[i].pressPosition, want[i].pressPosition) << i;
        }
    };
    const std::vector<Probe::Seen> wantA = {
        {P::Down, -1, {150, 150}, {150, 150}},
        {P::Move, -1, {350, 150}, {150, 150}},
        {P::Up, -1, {350, 150}, {150, 150}},
    };
    expectSeen(a1, wantA);
    expectSeen(a2, wantA);
    expectSeen(aOff, {});
    expectSeen(bp, {
                       {P::Down, 0, {350, 150}, {350, 150}},
                       {P::Move, 0, {360, 160}, {350, 150}},
                       {P::Up, 0, {10, 10}, {350, 150}},
                   });
    // Both releases, including the one away from any element, must have removed their holds.
    EXPECT_EQ(s.router.pressCount(), 0u);

    // A second press of the same pointer without a release lets the first holder go.
    bp.seen.clear();
    a1.seen.clear();
    s.pointer(PointerPhase::Down, {150, 150});
    s.pointer(PointerPhase::Down, {350, 150});
    s.frame();
    // The replaced press ends with a release at the new position, while pressPosition still names
    // the old one. A therefore hears that it was let go before B gets its own press.
    expectSeen(a1, {{P::Down, -1, {150, 150}, {150, 150}}, {P::Up, -1, {350, 150}, {150, 150}}});
    expectSeen(bp, {{P::Down, -1, {350, 150}, {350, 150}}});
    // One hold is left, because the mouse is still down on B.
    EXPECT_EQ(s.router.pressCount(), 1u);
}

// ---- sliders ----

TEST(UiRoutingTest, SliderFollowsThePointerTable) {
    // The slider spans x 100..300.
    struct Case {
        const char* name;
        float minValue, maxValue;
        bool wholeNumbers, interactable;
        std::vector<float> xs;  // press, drags, release at the last x
        float wantValue;
        std::vector<float> wantFired;
    };
    // The value is minValue + (x - 100) / 200 * (maxValue - minValue), clamped at both ends. At x
    // 150 that is 0.25, and with the range 1..0 it is 1 - 0.25 = 0.75. With whole numbers, 165
    // gives 3.25 and so 3, 181 gives 4.05 and 183 gives 4.15, both 4, so the last move fires
    // nothing. In the range -1..1, x 200 means 0, which the slider already holds.
    const std::vector<Case> cases = {
        {"press sets the value", 0, 1, false, true, {150}, 0.25f, {0.25f}},
        {"drag follows and clamps on the right", 0, 1, false, true, {150, 250, 400}, 1, {0.25f, 0.75f, 1}},
        {"drag clamps on the left", 0, 1, false, true, {150, 0}, 0, {0.25f, 0}},
        {"whole numbers round", 0, 10, true, true, {165, 181, 183}, 4, {3, 4}},
        {"no change, no event", -1, 1, false, true, {200, 200}, 0, {}},
        {"reversed range", 1, 0, false, true, {150}, 0.75f, {0.75f}},
        {"not interactable", 0, 1, false, false, {150, 250}, 0, {}},
        {"press outside, drag inside", 0, 1, false, true, {50, 200}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        Object& o = s.element(s.canvas, "Slider", {100, 100, 200, 40});
        auto& slider = o.add<Slider>();
        slider.minValue = c.minValue;
        slider.maxValue = c.maxValue;
        slider.wholeNumbers = c.wholeNumbers;
        slider.interactable = c.interactable;
        // Passing the value lets the test check what listeners are told, apart from what the
        // slider stores.
        slider.onValueChanged.push_back(s.bind("Recorder.takeFloat", true));
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            s.pointer(i == 0 ? PointerPhase::Down : PointerPhase::Move, {c.xs[i], 120});
            s.frame();
        }
        // Released where the last event was, so it must not add an event: the expected list has no
        // entry for it.
        s.pointer(PointerPhase::Up, {c.xs.back(), 120});
        s.frame();
        EXPECT_NEAR(slider.value, c.wantValue, 1e-5f);
        // The loop below indexes both lists, so their sizes have to agree before it runs.
        ASSERT_EQ(s.recorder->floats.size(), c.wantFired.size());
        for (std::size_t i = 0; i < c.wantFired.size(); ++i) EXPECT_NEAR(s.recorder->floats[i], c.wantFired[i], 1e-5f);
    }
}

TEST(UiRoutingTest, SliderSetValueOperationTable) {
    struct Case {
        float minValue, maxValue;
        bool wholeNumbers;
        float start, arg, want;
        bool fires;
    };
    // The argument is clamped and rounded first and then compared with the current value: from 1,
    // setting 5 clamps back to 1 and stays silent, and 2.3 rounds to the 2 already there. NaN is
    // ignored, leaving 0.5 and firing nothing.
    const std::vector<Case> cases = {
        {0, 1, false, 0, 0.5f, 0.5f, true},  {0, 1, false, 0, 2, 1, true},       {0, 1, false, 1, 5, 1, false},
        {0, 1, false, 0.5f, -3, 0, true},    {0, 10, true, 0, 2.4f, 2, true},    {0, 10, true, 2, 2.3f, 2, false},
        {0, 1, false, 0.5f, NAN, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.minValue << ".." << c.maxValue << " from " << c.start
                                          << " set " << c.arg);
        Stage s;
        Object& o = s.element(s.canvas, "Slider", {100, 100, 200, 40});
        auto& slider = static_cast<Slider&>(s.reg.add(o, *s.reg.type("Slider")));
        slider.minValue = c.minValue;
        slider.maxValue = c.maxValue;
        slider.wholeNumbers = c.wholeNumbers;
        // The starting value is written straight into the field before the binding is attached, so
        // only the operation can add to the record.
        slider.value = c.start;
        slider.onValueChanged.push_back(s.bind("Recorder.takeFloat", true));
        const OpInfo* op = s.reg.op("Slider.setValue");
        ASSERT_NE(op, nullptr);
        op->call(slider, OpArg{c.arg});
        // Exact comparison works because every expected value has an exact float form. It would
        // also catch a stored NaN, which is not equal to anything.
        EXPECT_EQ(slider.value, c.want);
        ASSERT_EQ(s.recorder->floats.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(s.recorder->floats[0], c.want);
        }
    }
}

// ---- toggles ----

TEST(UiRoutingTest, ToggleFlipsAndPassesItsState) {
    Stage s;
    Object& o = s.element(s.canvas, "Toggle", kButtonRect);
    auto& t = o.add<Toggle>();
    t.onValueChanged.push_back(s.bind("Recorder.takeBool", true));
    // A second binding on the same event: every change must run both, so this count has to match
    // the number of values passed.
    t.onValueChanged.push_back(s.bind("Recorder.hit"));
    const OpInfo* setIsOn = s.reg.op("Toggle.setIsOn");
    ASSERT_NE(setIsOn, nullptr);
    // Presses inside the toggle and releases at the given point, with a frame for each, so one
    // helper covers both a full click and one that is abandoned.
    auto click = [&](Vec2 upAt) {
        s.pointer(PointerPhase::Down, kIn);
        s.frame();
        s.pointer(PointerPhase::Up, upAt);
        s.frame();
    };
    click(kIn);
    EXPECT_TRUE(t.isOn);
    click(kOut);  // released elsewhere: no flip
    EXPECT_TRUE(t.isOn);
    click(kIn);
    EXPECT_FALSE(t.isOn);
    // The toggle is off already, so nothing may be recorded; the list at the end would otherwise
    // hold a fourth entry.
    setIsOn->call(t, OpArg{false});  // unchanged: no event
    t.interactable = false;
    click(kIn);
    EXPECT_FALSE(t.isOn);
    setIsOn->call(t, OpArg{true});  // the operation works regardless
    EXPECT_TRUE(t.isOn);
    // On by the first click, off by the third, on again by the operation. The abandoned click, the
    // unchanged set and the click while not interactable leave no trace.
    EXPECT_EQ(s.recorder->bools, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s.recorder->hits, 3);
}

// ---- destruction during a press ----

TEST(UiRoutingTest, DestroyingThePressedObjectMidPress) {
    struct Case {
        const char* name;
        bool destroyInDown;  // the probe destroys itself in its press, else the canvas goes between frames
    };
    for (const Case& c : {Case{"destroyed by its own press", true}, Case{"its canvas destroyed", false}}) {
        SCOPED_TRACE(c.name);
        Stage s;
        Object& a = s.element(s.canvas, "A", kButtonRect);
        // Kept outside the probe, since in the first case the probe is gone by the time the count
        // is read.
        int downs = 0;
        auto& probe = a.add<Probe>();
        probe.destroyOnDown = c.destroyInDown;
        probe.downs = &downs;
        s.pointer(PointerPhase::Down, kIn);
        s.frame();
        EXPECT_EQ(downs, 1);
        // An object destroyed in its own press handler is gone by the end of that frame. In the
        // other case it must still exist, so that the press is held when the canvas goes.
        EXPECT_EQ(s.world.find("Canvas/A") == nullptr, c.destroyInDown);
        if (!c.destroyInDown) {
            // Takes the pressed element down with its canvas while the press is held; the frame
            // after it lets the removal take effect.
            s.world.destroy(*s.canvas);
            s.frame();
        }
        // The router must have dropped the hold along with the element, or the next move would go
        // to an object that no longer exists.
        EXPECT_EQ(s.router.pressCount(), 0u);
        // A new element in the same place did not take the press, so it gets neither drag nor release.
        Object& canvas = s.newCanvas("Fresh", 0);
        auto& fresh = s.element(&canvas, "B", kButtonRect).add<Probe>();
        s.pointer(PointerPhase::Move, kIn);
        s.pointer(PointerPhase::Up, kIn);
        s.frame();
        EXPECT_TRUE(fresh.seen.empty()) << describe(fresh.seen);
    }
}

// ---- registration ----

TEST(UiRegistryTest, TypesFieldsAndOperations) {
    Stage s;
    struct FieldCase {
        const char* type;
        const char* field;
        FieldType kind;
        // Gives the member's address as C++ sees it, to be compared with the address the registry
        // works out.
        std::function<void*(Component&)> member;
    };
// Builds a table row from bare names: UI_FIELD(Text, color, Color) becomes "Text", "color",
// FieldType::Color and a function returning the address of Text::color. The cast is unchecked, so
// the row must be used with a component of the type it names, which the loop ensures.
#define UI_FIELD(T, f, K) {#T, #f, FieldType::K, [](Component& c) -> void* { return &static_cast<T&>(c).f; }}
    const std::vector<FieldCase> fields = {
        UI_FIELD(RectTransform, anchorMin, Vec2),  UI_FIELD(RectTransform, anchorMax, Vec2),
        UI_FIELD(RectTransform, pivot, Vec2),      UI_FIELD(RectTransform, sizeDelta, Vec2),
        UI_FIELD(RectTransform, anchoredPosition, Vec2),
        UI_FIELD(Canvas, sortOrder, Int),
        UI_FIELD(Text, text, String),              UI_FIELD(Text, fontSize, Int),
        UI_FIELD(Text, color, Color),              UI_FIELD(Text, raycastTarget, Bool),
        UI_FIELD(Image, color, Color),             UI_FIELD(Image, sprite, String),
        UI_FIELD(Image, fillAmount, Float),        UI_FIELD(Image, raycastTarget, Bool),
        UI_FIELD(Button, interactable, Bool),      UI_FIELD(Button, normalColor, Color),
        UI_FIELD(Button, pressedColor, Color),     UI_FIELD(Button, disabledColor, Color),
        UI_FIELD(Button, onClick, Ops),
        UI_FIELD(Slider, minValue, Float),         UI_FIELD(Slider, maxValue, Float),
        UI_FIELD(Slider, value, Float),            UI_FIELD(Slider, wholeNumbers, Bool),
        UI_FIELD(Slider, interactable, Bool),      UI_FIELD(Slider, onValueChanged, Ops),
        UI_FIELD(Toggle, isOn, Bool),              UI_FIELD(Toggle, interactable, Bool),
        UI_FIELD(Toggle, onValueChanged, Ops),
    };
#undef UI_FIELD
    // One object hosts all the types: a component is added at the first row that names it and
    // reused for the rows that follow.
    Object& o = s.world.createObject("Host");
    for (const FieldCase& f : fields) {
        SCOPED_TRACE(::testing::Message() << f.type << "." << f.field);
        const TypeInfo* t = s.reg.type(f.type);
        ASSERT_NE(t, nullptr);
        const FieldInfo* fi = t->field(f.field);
        ASSERT_NE(fi, nullptr);
        EXPECT_EQ(fi->type, f.kind);
        Component* c = o.component(f.type);
        if (!c) c = &s.reg.add(o, *t);
        // Comparing addresses catches a name registered for the wrong member of the same type,
        // such as pressedColor leading to disabledColor, which the type check above would let
        // pass.
        EXPECT_EQ(fi->address(*c), f.member(*c));
    }
    // An exact match: a button takes presses and releases but no drags. The toggle and slider
    // lines below ask only that certain callbacks are present.
    EXPECT_EQ(s.reg.type("Button")->callbacks & kPointerCallbacks, kOnPointerDown | kOnPointerUp);
    EXPECT_NE(s.reg.type("Toggle")->callbacks & kPointerCallbacks, 0u);
    EXPECT_NE(s.reg.type("Slider")->callbacks & kOnDrag, 0u);
    // An image takes no pointer events itself; it blocks or catches a press purely as a raycast
    // target.
    EXPECT_EQ(s.reg.type("Image")->callbacks & kPointerCallbacks, 0u);
    // The argument kind must match what the control passes: a slider sends a float, a toggle a
    // bool, and a click nothing.
    EXPECT_EQ(s.reg.op("Button.click")->arg, ArgKind::None);
    EXPECT_EQ(s.reg.op("Slider.setValue")->arg, ArgKind::Float);
    EXPECT_EQ(s.reg.op("Toggle.setIsOn")->arg, ArgKind::Bool);

    // Scene-file defaults the rest of the engine relies on.
    RectTransform rt;
    // A fresh element is 100 x 100 and centred on its parent, and several cases above lean on such
    // defaults for fields they leave unset.
    EXPECT_EQ(rt.anchorMin, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rt.anchorMax, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rt.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rt.sizeDelta, (Vec2{100, 100}));
    EXPECT_EQ(Text{}.fontSize, 14);
    // Text lets presses through and images stop them unless told otherwise; the blocking cases of
    // the click table rest on this pair.
    EXPECT_FALSE(Text{}.raycastTarget);
    EXPECT_TRUE(Image{}.raycastTarget);
    EXPECT_EQ(Image{}.color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Image{}.fillAmount, 1);
    // Holds after the rectangle table has run in the same process only because each Stage restores
    // the size when it is destroyed.
    EXPECT_EQ(Canvas::screenSize(), (Vec2{1280, 720}));
}

}  // namespace
}  // namespace lompat
