// The engine's guarantees, one table row each: frame order, activation, start and
// destroy timing, spawning, find by tag, routines, scene loads and shared records.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/scene_io/registry.h"

namespace lompat {
namespace {

// One log for the whole file, written by every Rec in whatever world it lives. A test that reads
// it has to clear it first, or it would see callbacks left by an earlier world.
std::vector<std::string> events;
void note(const std::string& e) { events.push_back(e); }

// Records every callback as "id.callback".
class Rec : public Component {
public:
    std::string id = "?";
    int ticks = 0;
    void onCreate() override { note(id + ".create"); }
    void onActivate() override { note(id + ".activate"); }
    void onStart() override { note(id + ".start"); }
    void onPhysicsStep() override { note(id + ".physics"); }
    std::function<void()> hook;  // runs once, inside the next frame step
    void onFrame() override {
        note(id + ".frame");
        // The hook is emptied before it is called, so it cannot run twice, and a hook that sets a
        // new one leaves that one for the next frame step.
        if (hook) std::exchange(hook, nullptr)();
    }
    void onLateFrame() override { note(id + ".late"); }
    void onDeactivate() override { note(id + ".deactivate"); }
    void onDestroy() override { note(id + ".destroy"); }
    void onSceneLoaded(const SceneInfo& s) override { note(id + ".loaded " + s.name); }

    // Calling once() only creates the routine. Its first note is written when startRoutine runs
    // the body up to the wait.
    Routine once(double seconds) {
        note(id + ".routine begins");
        co_await wait(seconds);
        note(id + ".routine resumes");
    }
    // Ticks once per second by restarting itself by name.
    Routine ticker() {
        co_await wait(1);
        ++ticks;
        // The stop has to come before the start: stopping by name ends every instance of that
        // name, so the other order would cancel the new ticker as well. The body is itself one of
        // the stopped instances and must still run on to the next line.
        stopRoutine("ticker");
        startRoutine("ticker", ticker());
    }
};

// Only a frame step: the lists must call it and nothing else.
class FrameOnly : public Component {
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

// A template that builds one Rec object with a child.
class RecTemplate : public Template {
public:
    std::string name_ = "Copy";
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        Object& root = w.newObject("Copy");
        // The id is set after add and still reaches the create note, because newObject and add run
        // no callbacks here. They come when spawn wakes the finished tree, parent before child.
        root.add<Rec>().id = "copy";
        Object& child = w.newObject("Child", &root);
        child.add<Rec>().id = "copychild";
        return root;
    }
};

// Two scenes: "one" holds A, "two" holds B.
class TwoScenes : public SceneProvider {
public:
    int sceneCount() const override { return 2; }
    std::string sceneName(int i) const override { return i == 0 ? "one" : "two"; }
    // An unknown name gives -1, while sceneName and buildScene treat whatever is not the first
    // scene as "two".
    int sceneIndex(std::string_view n) const override { return n == "one" ? 0 : n == "two" ? 1 : -1; }
    void buildScene(World& w, const std::string& name) override {
        Object& o = w.newObject(name == "one" ? "A" : "B");
        o.add<Rec>().id = name == "one" ? "A" : "B";
    }
};

// A fresh world with a scene provider and a template to spawn from. The world is given only the
// address of scenes, so the provider has to stay in place for as long as scenes are loaded.
struct Fixture {
    World world;
    TwoScenes scenes;
    RecTemplate copy;
    Fixture() { world.setSceneProvider(&scenes); }
    // The order of the steps matters. The active flag is set before the object wakes, so an
    // inactive one gets no callbacks at all, and the id is set before wake so that the create note
    // already carries the name.
    Object& make(const std::string& name, Object* parent = nullptr, bool active = true) {
        Object& o = world.newObject(name, parent);
        o.setActive(active);
        o.add<Rec>().id = name;
        world.wake(o);
        return o;
    }
    // There is no null check: the path must name an existing object that has a Rec.
    Rec& rec(const std::string& path) { return *world.find(path)->get<Rec>(); }
    // The default of 0.02 s is exactly one physics step, so a plain frame() logs one physics
    // callback per active Rec.
    void frame(double dt = 0.02) { world.frame(dt); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
};

// A script runs in its own Fixture, and the whole log must then equal expected. An extra, missing
// or swapped callback fails the row.
struct Case {
    const char* name;
    std::function<void(Fixture&)> script;
    std::vector<std::string> expected;
};

const std::vector<Case> kCases = {
    {"one frame runs start, physics, frame, routines, late in that order",
     [](Fixture& f) {
         f.make("A");
         events.clear();
         // Posted work runs at the head of the next frame, ahead even of onStart. The second frame
         // shows that neither the posted call nor onStart is repeated.
         f.world.post([] { note("posted"); });
         f.frame(0.02);
         note("--");
         f.frame(0.02);
     },
     {"posted", "A.start", "A.physics", "A.frame", "A.late", "--", "A.physics", "A.frame", "A.late"}},
    {"creation and activation callbacks run before make returns",
     [](Fixture& f) { f.make("A"); },
     {"A.create", "A.activate"}},
    {"an inactive object gets onCreate at its first activation only",
     [](Fixture& f) {
         f.make("A", nullptr, false);
         note("--");
         // find also returns inactive objects; otherwise this line would dereference null.
         f.world.find("A")->setActive(true);
         f.world.find("A")->setActive(false);
         f.world.find("A")->setActive(true);
     },
     {"--", "A.create", "A.activate", "A.deactivate", "A.activate"}},
    {"deactivating a parent deactivates its children; a child off on its own stays off",
     [](Fixture& f) {
         Object& p = f.make("P");
         Object& c = f.world.newObject("C", &p);
         c.add<Rec>().id = "C";
         Object& d = f.world.newObject("D", &p);
         // D is switched off by its own flag, so neither waking it nor toggling its parent logs
         // anything for it. C has its own flag on and follows P both ways, with the parent called
         // first.
         d.setActive(false);
         d.add<Rec>().id = "D";
         f.world.wake(c);
         f.world.wake(d);
         events.clear();
         p.setActive(false);
         p.setActive(true);
     },
     {"P.deactivate", "C.deactivate", "P.activate", "C.activate"}},
    {"a disabled component gets no steps; enabling it runs onActivate, then start next frame",
     [](Fixture& f) {
         f.make("A");
         Rec& r = f.rec("A");
         // Disabling takes effect at once: A.deactivate is logged before the frame, and the frame
         // adds nothing. Since onStart had not run yet, it is still owed and comes in the first
         // frame after enabling.
         r.setEnabled(false);
         f.frame();
         note("--");
         r.setEnabled(true);
         f.frame();
     },
     {"A.create", "A.activate", "A.deactivate", "--", "A.activate", "A.start", "A.physics", "A.frame", "A.late"}},
    {"an object made in a frame step starts in the next frame, before its first frame step",
     [](Fixture& f) {
         f.make("A");
         f.frame();
         events.clear();
         // B is made in the middle of A's frame step. Its create and activate run inside make, but
         // it gets neither a frame nor a late step until the next frame, where its start comes
         // before the physics steps.
         f.rec("A").hook = [&f] { f.make("B"); };
         f.frame();
         note("--");
         f.frame();
     },
     {"A.physics", "A.frame", "B.create", "B.activate", "A.late", "--", "B.start", "A.physics", "B.physics", "A.frame",
      "B.frame", "A.late", "B.late"}},
    {"onStart runs once even across deactivation",
     [](Fixture& f) {
         f.make("A");
         f.frame();
         // Switching off and on again logs deactivate and activate, which the clear below removes.
         // What remains shows a frame without a second A.start.
         f.world.find("A")->setActive(false);
         f.world.find("A")->setActive(true);
         events.clear();
         f.frame();
     },
     {"A.physics", "A.frame", "A.late"}},
    {"destroy waits for the end of the frame, children first",
     [](Fixture& f) {
         Object& p = f.make("P");
         Object& c = f.world.newObject("C", &p);
         c.add<Rec>().id = "C";
         f.world.wake(c);
         f.frame();
         events.clear();
         // Destroying P takes C with it, but both still get their full set of steps in the coming
         // frame. At its end the whole tree is deactivated before anything is destroyed, children
         // first in both passes. Plain deactivation goes the other way, parent first.
         f.world.destroy(p);
         note(f.world.find("P") ? "still there" : "gone");
         f.frame();
         note(f.world.find("P") ? "still there" : "gone");
     },
     {"still there", "P.physics", "C.physics", "P.frame", "C.frame", "P.late", "C.late", "C.deactivate", "P.deactivate",
      "C.destroy", "P.destroy", "gone"}},
    {"spawning a template copies it at once with creation and activation callbacks",
     [](Fixture& f) {
         // The log is not cleared here, so it shows that create and activate finish for the parent
         // before the child gets either, and that the position is already in place when spawn
         // returns.
         Object& o = f.world.spawn(f.copy, Vec3{1, 2, 3}, quatIdentity());
         note(o.transform().position() == Vec3{1, 2, 3} ? "at 1 2 3" : "elsewhere");
         f.frame();
     },
     {"copy.create", "copy.activate", "copychild.create", "copychild.activate", "at 1 2 3", "copy.start",
      "copychild.start", "copy.physics", "copychild.physics", "copy.frame", "copychild.frame", "copy.late", "copychild.late"}},
    {"a routine runs at once to its first wait and resumes after its seconds of game time",
     [](Fixture& f) {
         f.make("A");
         f.frame();
         events.clear();
         f.rec("A").startRoutine("once", f.rec("A").once(0.1));
         note("started");
         // Five frames of 0.02 s add up to the 0.1 s wait, so the routine must resume in the fifth
         // frame and not a sixth, whatever rounding the sum picks up. It resumes between the frame
         // step and the late step.
         f.frames(5, 0.02);  // 0.1 s
     },
     {"A.routine begins", "started", "A.physics", "A.frame", "A.late", "A.physics", "A.frame", "A.late", "A.physics",
      "A.frame", "A.late", "A.physics", "A.frame", "A.late", "A.physics", "A.frame", "A.routine resumes", "A.late"}},
    {"wait(0) resumes in the next frame, even at time scale 0",
     [](Fixture& f) {
         Object& o = f.world.createObject("Z");
         auto& r = o.add<Rec>();
         r.id = "Z";
         // At scale 0 no game time passes, which is why the expected list has no Z.physics. A wait
         // of 0 needs a new frame, not elapsed time, so it ends all the same.
         f.world.time().timeScale = 0;
         f.frame();
         events.clear();
         r.startRoutine("once", r.once(0));
         note("started");
         f.frame();
     },
     {"Z.routine begins", "started", "Z.frame", "Z.routine resumes", "Z.late"}},
    {"a scene load waits for the end of the frame; the new scene starts next frame",
     [](Fixture& f) {
         f.world.loadSceneNow("one");
         f.frame();
         events.clear();
         // loadSceneNow switches at once, while loadScene only asks for the switch, so the scene
         // name noted next is still "one". At the end of the frame A is destroyed before B is
         // built, and B hears of its own scene's load.
         f.world.loadScene("two");
         note(std::string("scene ") + f.world.activeScene().name);
         f.frame();
         note(std::string("scene ") + f.world.activeScene().name);
         f.frame();
     },
     {"scene one", "A.physics", "A.frame", "A.late", "A.deactivate", "A.destroy", "B.create", "B.activate", "B.loaded two",
      "scene two", "B.start", "B.physics", "B.frame", "B.late"}},
    {"a kept object survives a load and hears the scene-loaded notification",
     [](Fixture& f) {
         f.world.loadSceneNow("one");
         Object& k = f.make("K");
         f.world.keepAcrossScenes(k);
         f.frame();
         events.clear();
         // Loading by index 1 is the same as loading "two". K gets no deactivate or destroy, and
         // it is told of the load before the newly built B.
         f.world.loadScene(1);
         f.frame();
         note(f.world.find("K") ? "K kept" : "K lost");
         note(f.world.find("A") ? "A kept" : "A gone");
     },
     {"A.physics", "K.physics", "A.frame", "K.frame", "A.late", "K.late", "A.deactivate", "A.destroy", "B.create",
      "B.activate", "K.loaded two", "B.loaded two", "K kept", "A gone"}},
};

// GoogleTest finds this by argument type and uses it when it prints a parameter. Without it a
// failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WorldGuarantees : public testing::TestWithParam<Case> {};

TEST_P(WorldGuarantees, HoldsInOrder) {
    events.clear();
    {
        // The inner scope ends the world inside the test. The log is compared while the world is
        // still alive, so nothing noted during its destruction can reach the comparison.
        Fixture f;
        GetParam().script(f);
        EXPECT_EQ(events, GetParam().expected) << GetParam().name;
        events.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, WorldGuarantees, testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // Test names may hold only letters, digits and underscores. The cast keeps isalnum defined for
    // negative char values, and the index in front keeps names distinct even after the cut to 40
    // characters.
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return std::to_string(info.index) + "_" + n.substr(0, 40);
});

// ---- routines, counted rather than traced ----

TEST(Routines, SelfRestartTicksOncePerSecond) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    r.startRoutine("ticker", r.ticker());
    // 299 frames of 1/60 s fall one short of five seconds, so the fifth tick must come with frame
    // 300 exactly. Five restarts in a row therefore lose no frame, and only the newest instance is
    // left running.
    f.frames(299);  // 4.983 s
    EXPECT_EQ(r.ticks, 4);
    f.frames(1);
    EXPECT_EQ(r.ticks, 5);
    EXPECT_EQ(r.routineCount("ticker"), 1);
    EXPECT_EQ(f.world.scheduler().running(), 1u);
}

TEST(Routines, RoomMadeAheadLeavesTheSampleUnrunAndTheCopiesAsUsual) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    events.clear();
    // The routine passed in only shows reserve what kind to make room for. It is neither run nor
    // counted as running, and the 50 real ones below behave as they would without the call.
    f.world.scheduler().reserve(r.once(1), 50);
    EXPECT_TRUE(events.empty());  // the sample never ran
    EXPECT_EQ(f.world.scheduler().running(), 0u);
    for (int i = 0; i < 50; ++i) r.startRoutine("once", r.once(1));
    EXPECT_EQ(r.routineCount("once"), 50);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A.routine begins"), 50);
    // 60 frames of 1/60 s make up the one-second wait, so all 50 finish by the last of them.
    f.frames(60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A.routine resumes"), 50);
    EXPECT_EQ(f.world.scheduler().running(), 0u);
}

TEST(Routines, StopByNameEndsEveryInstanceOfThatName) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    r.startRoutine("once", r.once(1));
    r.startRoutine("once", r.once(1));
    r.startRoutine("ticker", r.ticker());
    EXPECT_EQ(r.routineCount("once"), 2);
    // Both "once" instances go, while the ticker on the same component keeps its time: 120 frames
    // are two seconds, hence two ticks.
    r.stopRoutine("once");
    EXPECT_EQ(r.routineCount("once"), 0);
    events.clear();
    f.frames(120);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A.routine resumes"), 0);
    EXPECT_EQ(r.ticks, 2);
}

TEST(Routines, DeactivationCancelsAndReactivationDoesNotResume) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    r.startRoutine("ticker", r.ticker());
    // The ticker is stopped halfway through its first second. The two seconds after reactivation
    // would be enough for a tick if the wait had merely been paused.
    f.frames(30);
    f.world.find("A")->setActive(false);
    EXPECT_EQ(f.world.scheduler().running(), 0u);
    f.world.find("A")->setActive(true);
    f.frames(120);
    EXPECT_EQ(r.ticks, 0);
}

TEST(Routines, RefusedOnAnInactiveObject) {
    Fixture f;
    f.make("A", nullptr, false);
    Rec& r = *f.world.find("A")->get<Rec>();
    // startRoutine returns false and starts nothing. The component is reached through find, which
    // returns the object although it is inactive.
    EXPECT_FALSE(r.startRoutine("once", r.once(1)));
    EXPECT_EQ(f.world.scheduler().running(), 0u);
}

TEST(Routines, TimeScaleZeroFreezesWaits) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    r.startRoutine("ticker", r.ticker());
    f.world.time().timeScale = 0;
    // Ten seconds' worth of frames at scale 0 use up none of the wait. Back at scale 1 it still
    // needs its full second, so 60 frames give exactly one tick.
    f.frames(600);
    EXPECT_EQ(r.ticks, 0);
    f.world.time().timeScale = 1;
    f.frames(60);
    EXPECT_EQ(r.ticks, 1);
}

TEST(Routines, DestroyingTheOwnerEndsItsRoutines) {
    Fixture f;
    f.make("A");
    Rec& r = f.rec("A");
    r.startRoutine("ticker", r.ticker());
    // The object is freed at the end of the next frame. From then on r refers to a dead component,
    // so only the scheduler is asked.
    f.world.destroy(*f.world.find("A"));
    f.frame();
    EXPECT_EQ(f.world.scheduler().running(), 0u);
    f.frames(120);  // no stale wake-up touches the freed component
}

// ---- lists, physics steps, find by tag ----

TEST(FrameLists, OnlyComponentsWithAFrameStepAreCalled) {
    World w;
    Object& o = w.createObject("O");
    auto& a = o.add<FrameOnly>();
    auto& b = o.add<Rec>();
    b.setEnabled(false);
    // Equality rather than a bit test: a flag for a step that FrameOnly does not override would
    // fail too.
    EXPECT_EQ(a.callbacks(), kOnFrame);
    w.frame(0.016);
    w.frame(0.016);
    EXPECT_EQ(a.frames, 2);
}

// The number of steps is frames times dt times scale, divided by 0.02. Two frames of 0.05 s give
// 0.1 s and 5 steps; sixty of 1/60 s give 1 s and 50 steps. Time left over from one frame must
// carry into the next, or the 0.05 row would give 4.
TEST(PhysicsSteps, FollowAccumulatedGameTime) {
    struct Case {
        double dt, scale;
        int frames, steps;
    } cases[] = {{0.02, 1, 10, 10}, {0.05, 1, 2, 5}, {1.0 / 60, 1, 60, 50}, {0.02, 0, 10, 0}, {0.02, 0.5, 10, 5}};
    for (const auto& c : cases) {
        events.clear();
        World w;
        Object& o = w.createObject("O");
        o.add<Rec>().id = std::string(1, 'O');
        w.time().timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) w.frame(c.dt);
        EXPECT_EQ(std::count(events.begin(), events.end(), "O.physics"), c.steps) << c.dt << " x" << c.scale;
        events.clear();
    }
}

class KeyWatcher : public Component {
public:
    int pressesSeen = 0;
    // Adds one for each physics step that sees the key go down, so a press seen by two steps would
    // show as 2.
    void onPhysicsStep() override { pressesSeen += world().input().getKeyDown(Key::Space); }
};

TEST(PhysicsSteps, AKeyPressIsSeenOnceByTheNextPhysicsStep) {
    World w;
    auto& k = w.createObject("O").add<KeyWatcher>();
    w.frame(0.02);
    w.input().queueKey(Key::Space, true);
    // The press arrives in a frame too short for a step and has to be held over. The next frame
    // brings the total to 0.04 s, which is two steps: the first sees the press, and the second
    // must not.
    w.frame(0.01);  // no physics step in this frame
    EXPECT_EQ(k.pressesSeen, 0);
    w.frame(0.03);  // two steps; the press counts once
    EXPECT_EQ(k.pressesSeen, 1);
    w.frame(0.02);
    EXPECT_EQ(k.pressesSeen, 1);
}

TEST(FindByTag, FirstActiveInSceneOrder) {
    World w;
    Object& a = w.createObject("A");
    Object& b = w.createObject("B");
    Object& c = w.createObject("C", &b);
    a.setTag("PLAYER");
    c.setTag("PLAYER");
    EXPECT_EQ(w.findWithTag("PLAYER"), &a);
    a.setActive(false);
    EXPECT_EQ(w.findWithTag("PLAYER"), &c);
    // C's own flag stays on, but an inactive parent hides it from the search. Once B is back, C is
    // counted again while A, still off, is not.
    b.setActive(false);
    EXPECT_EQ(w.findWithTag("PLAYER"), nullptr);
    EXPECT_EQ(w.findWithTag("Player"), nullptr);  // tags are case-sensitive
    b.setActive(true);
    EXPECT_EQ(w.countWithTag("PLAYER"), 1);
}

TEST(ObjectRefs, EmptyOnceTheObjectIsDestroyed) {
    World w;
    Object& a = w.createObject("A");
    ObjectRef r = a.ref();
    EXPECT_EQ(r.get(), &a);
    w.destroy(a);
    // Destruction is put off to the end of the frame, so the reference still gives the object
    // until then.
    EXPECT_EQ(r.get(), &a);
    w.frame(0.02);
    EXPECT_EQ(r.get(), nullptr);
    Object& b = w.createObject("B");  // may reuse the slot
    // A reference that went by the slot alone would now return B, a different object.
    EXPECT_EQ(r.get(), nullptr);
    EXPECT_EQ(ObjectRef(&b).get(), &b);
}

// A removal still waiting for the end of the frame when an immediate scene load frees the
// object is forgotten with it, not carried out on freed memory.
TEST(ObjectRefs, ARemovalPendingWhenASceneLoadFreesTheObjectIsDropped) {
    Fixture f;
    f.world.loadSceneNow("one");
    Object* a = f.world.find("A");
    ASSERT_NE(a, nullptr);
    ObjectRef r = a->ref();
    f.world.destroy(*a);
    // The removal of A is still queued when this load frees it. The frame below reaches the point
    // where queued removals are carried out, so a leftover entry would be acted on there.
    f.world.loadSceneNow("two");
    EXPECT_EQ(r.get(), nullptr);
    f.frame();
    EXPECT_NE(f.world.find("B"), nullptr);
    EXPECT_EQ(f.world.find("A"), nullptr);
}

TEST(Transforms, ChildFollowsParentAndKeepsWorldPlaceWhenReparented) {
    World w;
    Object& p = w.createObject("P");
    Object& c = w.createObject("C");
    p.transform().setPosition(Vec3{10, 0, 0});
    p.transform().setEulerAngles(Vec3{0, 90, 0});
    c.transform().setPosition(Vec3{10, 0, 1});
    c.setParent(&p);
    EXPECT_TRUE(approxEqual(c.transform().position(), Vec3{10, 0, 1}));
    // Seen from P, C is at (0, 0, 1) in world directions. Undoing P's 90 degree yaw turns that
    // into (-1, 0, 0). The local place then stays fixed, so moving P to (0, 5, 0) puts C at (0, 5,
    // 1).
    EXPECT_TRUE(approxEqual(c.transform().localPosition(), Vec3{-1, 0, 0}));
    p.transform().setPosition(Vec3{0, 5, 0});
    EXPECT_TRUE(approxEqual(c.transform().position(), Vec3{0, 5, 1}));
    EXPECT_EQ(w.find("P/C"), &c);
}

TEST(Random, BothBoundsIncludedAndSeedRepeats) {
    Random r(42);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        int v = r.range(9, 14);
        ASSERT_GE(v, 9);
        ASSERT_LE(v, 14);
        ++seen[static_cast<std::size_t>(v - 9)];
    }
    // Six values share 6000 draws, about 1000 each, so 800 leaves wide room for chance. The fixed
    // seed makes the outcome the same on every run.
    for (int n : seen) EXPECT_GT(n, 800);
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    EXPECT_EQ(Random(3).range(5, 5), 5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        // The float arguments choose the float overload; the int one above would yield whole
        // numbers only.
        float v = r.range(0.f, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
}

struct OwnerRecord {
    int counter = 0;
};

TEST(SharedRecords, ResetPutsEveryRecordBack) {
    Registry reg;
    reg.record<OwnerRecord>("Owner").LOMPAT_FIELD(OwnerRecord, counter);
    World w;
    OwnerRecord& r = w.record<OwnerRecord>();
    r.counter = 9;
    // The reset writes into the existing record, so the reference taken before it stays valid. It
    // covers Owner because the type was registered above, which also makes its field reachable as
    // "Owner.counter".
    reg.resetRecords(w.records());
    EXPECT_EQ(r.counter, 0);  // the same instance, back to its app-start value
    ASSERT_NE(reg.sharedField("Owner.counter"), nullptr);
    EXPECT_EQ(reg.sharedField("Owner.counter")->type, FieldType::Int);
}

}  // namespace
}  // namespace lompat

namespace lompat {
namespace {

class Fetcher : public Component {
public:
    // Held here so that the request outlives the wait, which is handed only a reference to it.
    std::shared_ptr<HttpRequest> request;
    std::string got;
    // url is taken by value because the routine's body runs later than the call; a reference could
    // outlast the caller's string.
    Routine fetch(std::string url) {
        request = world().http().get(url);
        co_await waitUntilDone(*request);
        got = request->error() ? std::string("error: ") + *request->error() : request->body();
    }
};

TEST(Routines, WaitUntilAnHttpRequestIsDone) {
    World w;
    ScriptedHttp http;
    http.script("http://page.test/", ScriptedHttp::Answer{ScriptedHttp::Answer::Kind::Text, "hello", 200});
    w.setHttp(&http);
    auto& f = w.createObject("F").add<Fetcher>();
    f.startRoutine("fetch", f.fetch("http://page.test/"));
    EXPECT_EQ(f.got, "");  // waits at least until the next frame
    w.frame(0.02);
    // One frame is enough, since the scripted answer is ready by then. The second address has no
    // script and comes back as the error "offline", yet it still counts as a fetch under the
    // wildcard.
    EXPECT_EQ(f.got, "hello");
    f.startRoutine("fetch", f.fetch("http://other.test/"));
    w.frame(0.02);
    EXPECT_EQ(f.got, "error: offline");
    EXPECT_EQ(http.fetches("http://page.test/"), 1);
    EXPECT_EQ(http.fetches("http://*"), 2);
}

// A copy that spawns `per` copies of its own template when it wakes, as a component that
// spawns on activation does in a template that names itself (or a cycle of them).
class SelfSpawning : public Template {
public:
    int per = 1;
    // Counts the calls of build, including copies that are then refused. It is mutable because
    // build is const.
    mutable int built = 0;
    std::string name_ = "Loop";
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override;
};

class SpawnOnWake : public Component {
public:
    const SelfSpawning* from = nullptr;
    void onActivate() override {
        // Each spawn here wakes its copy before returning, which runs this loop again one level
        // deeper. The nesting ends only when the world refuses a spawn.
        for (int i = 0; i < from->per; ++i) world().spawn(*from, {0, 0, 0}, Quat{1, 0, 0, 0});
    }
};

Object& SelfSpawning::build(World& w) const {
    ++built;
    Object& o = w.newObject("Loop");
    o.setTag("loop");
    // Set while building, before the copy wakes, because onActivate reads it at once.
    o.add<SpawnOnWake>().from = this;
    return o;
}

TEST(Spawning, TemplatesThatSpawnEachOtherWhenTheyWakeStopWithOneLine) {
    struct Case { int per; int woken; };
    // A chain stops at the depth limit; a branching one at the number of nested copies.
    // woken: every copy that woke, the outermost one included.
    for (Case c : {Case{1, World::kMaxSpawnDepth}, Case{2, World::kMaxNestedSpawns + 1}, Case{4, World::kMaxNestedSpawns + 1}}) {
        SCOPED_TRACE(c.per);
        World w;
        SelfSpawning loop;
        loop.per = c.per;
        // The log is shared by all worlds, so lines from an earlier row would spoil the count of
        // one.
        Log::clear();
        w.spawn(loop, {0, 0, 0}, Quat{1, 0, 0, 0});
        EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
        EXPECT_NE(Log::joined().find("a copy of Loop is not spawned"), std::string::npos) << Log::joined();
        w.frame(0.02);
        EXPECT_EQ(w.countWithTag("loop"), c.woken) << "the refused copies went at the end of the frame";
        // Each copy that woke tries `per` spawns, and the outermost spawn adds one build. More
        // builds than that would mean refused spawns were tried again.
        EXPECT_LE(loop.built, c.woken * c.per + 1) << "each woken copy tried its own spawns once";
        // The limits count one outermost spawn: the next starts afresh.
        const int before = loop.built;
        // Copies read per when they wake, so with 0 the new one spawns nothing: exactly one more
        // build and no further log line.
        loop.per = 0;
        w.spawn(loop, {0, 0, 0}, Quat{1, 0, 0, 0});
        EXPECT_EQ(loop.built, before + 1);
        EXPECT_EQ(Log::lines().size(), 1u);
    }
}

// A copy that spawns a copy of its own template every frame, as a timed spawner in a
// template that names itself does every few seconds.
class Doubling : public Template {
public:
    std::string name_ = "Doubling";
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override;
};

class SpawnEachFrame : public Component {
public:
    const Doubling* from = nullptr;
    // A copy made here gets its first frame step in the next frame, so the number doubles per
    // frame: 1, 2, 4, and past 1000 after ten frames.
    void onFrame() override { world().spawn(*from, {0, 0, 0}, Quat{1, 0, 0, 0}); }
};

Object& Doubling::build(World& w) const {
    Object& o = w.newObject("Doubling");
    o.setTag("doubling");
    o.add<SpawnEachFrame>().from = this;
    return o;
}

TEST(Spawning, CopiesThatSpawnCopiesOfThemselvesStopAtTheObjectLimit) {
    World w;
    w.setObjectLimit(1000);
    Doubling doubling;
    Log::clear();
    w.spawn(doubling, {0, 0, 0}, Quat{1, 0, 0, 0});
    for (int i = 0; i < 30; ++i) w.frame(0.02);  // doubling each frame would be 2^30
    EXPECT_LE(w.objectCount(), 1000u + 1);
    EXPECT_GE(w.countWithTag("doubling"), 999);
    EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
    EXPECT_NE(Log::joined().find("a copy of Doubling is not spawned: 1000 objects are there already"), std::string::npos);
    // With room again, spawning goes on.
    for (Object* o : std::vector<Object*>(w.sceneRoots().begin(), w.sceneRoots().begin() + 500)) w.destroy(*o);
    // The 500 destroyed objects leave at the end of the coming frame, after its frame steps have
    // spawned. Filling up towards 2000 and then losing 500 still leaves well over 1000.
    w.setObjectLimit(2000);
    w.frame(0.02);
    EXPECT_GT(w.countWithTag("doubling"), 1000);
}

}  // namespace
}  // namespace lompat

namespace lompat {
namespace {

// A line written every frame of a long session: the console keeps the newest lines only,
// and keeps them in order.
TEST(Console, KeepsTheNewestLinesOfALongSession) {
    Log::clear();
    // Far more lines than are kept, so old ones must be dropped on the way. The size is held to a
    // range, leaving open how many go at a time.
    for (int i = 0; i < 250000; ++i) Log::line(std::to_string(i));
    const auto& lines = Log::lines();
    EXPECT_GE(lines.size(), 50000u);
    EXPECT_LE(lines.size(), 100000u);
    EXPECT_EQ(lines.back(), "249999");
    // If the kept lines run without a gap from k to 249999, there are 250000 - k of them, so front
    // plus size is 250000. A line lost in the middle would make the sum smaller.
    EXPECT_EQ(std::stoi(lines.front()) + static_cast<int>(lines.size()), 250000);
    Log::clear();
}

}  // namespace
}  // namespace lompat
