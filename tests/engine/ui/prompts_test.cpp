// The prompt queue: one modal panel on screen at a time, in rank order, the others waiting
// undrawn and untouchable; game time standing still under them where a scene asks for it.
#include "engine/ui/prompts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"

namespace lompat {
namespace {

// The operation behind each prompt's button: it logs the name of the object it sits on, so a test
// can tell which panel took a press.
class Presses : public Component {
public:
    // Points at the stage's list and must be set before a press, since pressed() writes through it
    // without a check.
    std::vector<std::string>* log = nullptr;
    void pressed() { log->push_back(object().name()); }
};

struct Stage {
    // The router and the registry stand before the world because members are destroyed in reverse
    // order, and the world keeps a pointer to the router.
    UiRouter router;
    Registry reg;
    World world;
    std::vector<std::string> presses;

    // The Presses type has to be registered before prompt() runs, which looks up both the type and
    // its operation by name.
    Stage() {
        registerUi(reg);
        reg.component<Presses>("Presses").op("pressed", &Presses::pressed);
        world.setPointerRouter(&router);
    }

    // A full-screen panel on a canvas of its own with one full-screen button, raised as it
    // is switched on (its fields set first, as a scene file's are).
    Object& prompt(const std::string& name, int rank, int sortOrder = 0, bool coversPlay = true) {
        Object& o = world.createObject(name);
        o.setActive(false);
        o.add<Canvas>().sortOrder = sortOrder;
        static_cast<Presses&>(reg.add(o, *reg.type("Presses"))).log = &presses;
        Object& b = world.createObject(name + "Button", &o);
        auto& rt = b.add<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
        b.add<Image>();
        OpBinding bind;
        // The target is the panel, not the button, so the log gets "Consent" and not
        // "ConsentButton".
        bind.target = &o;
        bind.op = reg.op("Presses.pressed");
        b.add<Button>().onClick.push_back(bind);
        auto& modal = o.add<ModalPanel>();
        modal.rank = rank;
        modal.coversPlay = coversPlay;
        o.setActive(true);
        return o;
    }
    // Presses and releases the mouse at the screen centre, which every prompt's button covers.
    // Each event gets a frame of its own, because queued input is handled when a frame runs.
    void tap() {
        world.input().queuePointer(-1, PointerPhase::Down, {640, 360});
        world.frame(1.0 / 60);
        world.input().queuePointer(-1, PointerPhase::Up, {640, 360});
        world.frame(1.0 / 60);
    }
    std::string shown() const {
        const Object* o = world.prompts().shown();
        return o ? o->name() : "none";
    }
};

TEST(PromptQueue, ShowsTheLowestRankFirstAndTheEarliestAmongEquals) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> raised;  // in raising order
        std::vector<std::string> shownInTurn;              // as each shown one is closed
    };
    // Lower ranks come first whatever the raising order. Gift and Card share rank 60, so Gift,
    // raised before Card, keeps its lead, while Rating at 30 passes both.
    const std::vector<Case> cases = {
        {"raised in order", {{"Consent", 10}, {"Picture", 40}, {"Calendar", 50}}, {"Consent", "Picture", "Calendar"}},
        {"raised backwards", {{"Calendar", 50}, {"Picture", 40}, {"Consent", 10}}, {"Consent", "Picture", "Calendar"}},
        {"equal ranks keep their raising order", {{"Gift", 60}, {"Card", 60}, {"Rating", 30}}, {"Rating", "Gift", "Card"}},
        {"one alone", {{"Quit", 70}}, {"Quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        std::vector<Object*> panels;
        // Later canvases sort higher, so a waiting panel would be drawn and hit on top.
        int sort = 0;
        for (auto [name, rank] : c.raised) panels.push_back(&s.prompt(name, rank, sort++));
        s.world.frame(1.0 / 60);
        EXPECT_EQ(s.world.prompts().raisedCount(), c.raised.size());
        for (const std::string& want : c.shownInTurn) {
            ASSERT_EQ(s.shown(), want);
            // A press reaches the shown panel only, whatever lies above it.
            s.presses.clear();
            s.tap();
            EXPECT_EQ(s.presses, std::vector<std::string>{want});
            // Switching a panel off is what closes it: it leaves the queue, and the next in turn
            // is on screen after the following frame.
            for (Object* p : panels)
                if (p->name() == want) p->setActive(false);
            s.world.frame(1.0 / 60);
        }
        EXPECT_EQ(s.shown(), "none");
        EXPECT_EQ(s.world.prompts().raisedCount(), 0u);
    }
}

TEST(PromptQueue, RaisingTwiceKeepsThePlaceAndADestroyedPanelLeavesTheQueue) {
    Stage s;
    Object& first = s.prompt("First", 20);
    Object& second = s.prompt("Second", 20);
    s.world.frame(1.0 / 60);
    // The panel is queued already, so a second raise must neither add an entry (the count would be
    // 3) nor move it ahead of First, which has the same rank.
    s.world.prompts().raise(second, 20);
    EXPECT_EQ(s.world.prompts().raisedCount(), 2u);
    EXPECT_EQ(s.shown(), "First");
    EXPECT_TRUE(s.world.prompts().isWaiting(second));
    EXPECT_TRUE(promptWaiting(second));
    // First is never switched off here; destroying it has to be enough to free its place for
    // Second.
    s.world.destroy(first);
    s.world.frame(1.0 / 60);
    EXPECT_EQ(s.shown(), "Second");
    EXPECT_FALSE(promptWaiting(second));
}

TEST(PromptQueue, AFullScreenAdComesBeforeEveryPromptAndTakesTheirPresses) {
    Stage s;
    bool adUp = true;
    // The probe reads adUp by reference, so changing the local variable later starts or ends the
    // ad.
    s.world.prompts().setFullScreenAdProbe([&] { return adUp; });
    s.prompt("Consent", 10);
    s.world.frame(1.0 / 60);
    EXPECT_EQ(s.shown(), "none");
    s.tap();
    EXPECT_TRUE(s.presses.empty());
    adUp = false;
    // No frame has run since adUp changed: the queue asks the probe at the time of the call
    // instead of keeping an older answer.
    EXPECT_EQ(s.shown(), "Consent");
    s.tap();
    EXPECT_EQ(s.presses, std::vector<std::string>{"Consent"});
}

TEST(PromptQueue, GameTimeStandsStillUnderACoveringPromptWhereTheSceneAsksForIt) {
    struct Case {
        const char* name;
        // In order: a PromptsHoldTime marker is in the scene, a prompt that covers play is up, a
        // panel that leaves play visible is up, a full-screen ad is up. Time is held only when the
        // marker meets a covering prompt or the ad.
        bool holder, covering, card, ad;
        bool timeRuns;
    };
    const std::vector<Case> cases = {
        {"nothing up", true, false, false, false, true},
        {"a prompt over a course", true, true, false, false, false},
        {"a full-screen ad over a course", true, false, false, true, false},
        {"a card that leaves the course playable", true, false, true, false, true},
        {"a card behind a covering prompt", true, true, true, false, false},
        {"a prompt over a menu", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        bool adUp = c.ad;
        s.world.prompts().setFullScreenAdProbe([&] { return adUp; });
        if (c.holder) s.world.createObject("Course").add<PromptsHoldTime>();
        // One frame with the marker in place before the clock is read, so the measurement starts
        // from a settled state.
        s.world.frame(1.0 / 60);
        const double before = s.world.time().time;
        Object* covering = c.covering ? &s.prompt("Rating", 30) : nullptr;
        if (c.card) s.prompt("Card", 60, 0, false);
        for (int i = 0; i < 60; ++i) s.world.frame(1.0 / 60);
        const double during = s.world.time().time;
        // Sixty frames make one second, so running time gains about 1 and held time about 0. The
        // 0.5 limit tells them apart without depending on the exact frame in which the hold
        // begins.
        EXPECT_EQ(during > before + 0.5, c.timeRuns) << during - before;
        // Closing the last covering one lets time run on from where it stood.
        if (covering) covering->setActive(false);
        adUp = false;
        for (int i = 0; i < 60; ++i) s.world.frame(1.0 / 60);
        // Exactly one second for sixty frames: time resumes at once, and the held second is not
        // made up afterwards. Where a card was raised it is still up here, and it does not hold
        // time.
        EXPECT_NEAR(s.world.time().time - during, 1.0, 1e-6);
    }
}

TEST(PromptQueue, LeavingTheSceneOfTheMarkerLetsTimeRunUnderPrompts) {
    Stage s;
    Object& course = s.world.createObject("Course");
    course.add<PromptsHoldTime>();
    s.prompt("Rating", 30);
    s.world.frame(1.0 / 60);
    EXPECT_TRUE(s.world.prompts().holdsTime());
    // The prompt stays up; only the marker goes. The hold therefore follows the marker's lifetime
    // and does not stick to the queue.
    s.world.destroy(course);
    s.world.frame(1.0 / 60);
    EXPECT_FALSE(s.world.prompts().holdsTime());
}

}  // namespace
}  // namespace lompat
