// The timed, spawning and summon-button components on small scenes built in code.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/register.h"
#include "game/util/timed.h"
#include "tests/game/tagged_template.h"

namespace lompat {
namespace {

using testing::TaggedTemplate;

// The scene's content is a function that each test supplies, and its name can be changed too.
// Index lookups follow the current name. An empty function gives an empty scene; without the check
// in buildScene, calling it would throw.
struct OneScene : SceneProvider {
    std::string name = "level1";
    std::function<void(World&)> build;
    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return name; }
    int sceneIndex(std::string_view n) const override { return n == name ? 0 : -1; }
    void buildScene(World& w, const std::string&) override {
        if (build) build(w);
    }
};

// scene is declared before world, so it outlives the world that points to it.
struct Fixture {
    Registry registry;
    OneScene scene;
    World world;
    Fixture() {
        registerGame(registry);
        world.setSceneProvider(&scene);
    }
    // The builder must be stored before the load, since the load is what runs it. A test may call
    // this repeatedly, each time loading the scene afresh in the same world.
    void start(std::function<void(World&)> build) {
        scene.build = std::move(build);
        world.loadSceneNow(scene.name);
    }
    void frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 0.57 * 100 can land just under
        // 57, and a bare cast would then run one frame too few.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) world.frame(0.01);
    }
    Object* find(const char* path) { return world.find(path); }
};

// Each row: a component on object "Own" (whose child "Other" is the target), its delay,
// and what stands when the delay has run.
struct DelayCase {
    const char* name;
    // Runs during the scene build, while Own is still inactive, so the fields are set before the
    // component is first activated.
    std::function<void(Object& own, Object& other)> add;
    double delay;
    // When ownExists is false the other two are not compared, as there is no object left to ask.
    // otherActive means active in the hierarchy, so it is also false when only the parent was
    // switched off.
    bool ownActive, ownExists, otherActive;
};

TEST(TimedComponents, EachActsOnceItsDelayHasRun) {
    const DelayCase cases[] = {
        {"deaktiftimer", [](Object& o, Object&) { o.add<deaktiftimer>().berapadetik = 2; }, 2, false, true, false},
        {"Deaktif_timer2 destroy", [](Object& o, Object&) { auto& d = o.add<Deaktif_timer2>(); d.berapadetik = 1; d.DESTROY_aja = true; },
         1, false, false, false},
        {"Deaktif_timer2 both flags destroy", [](Object& o, Object&) {
             // With both flags set destruction wins: the object is gone, not merely inactive.
             auto& d = o.add<Deaktif_timer2>(); d.berapadetik = 1; d.DESTROY_aja = d.NONAKTIF_aja = true; }, 1, false, false, false},
        {"Deaktif_timer2 deactivate", [](Object& o, Object&) { auto& d = o.add<Deaktif_timer2>(); d.berapadetik = 1; d.NONAKTIF_aja = true; },
         1, false, true, false},
        {"Deaktif_timer2 no flag", [](Object& o, Object&) { o.add<Deaktif_timer2>().berapadetik = 1; }, 1, true, true, true},
        {"deaktive target", [](Object& o, Object& other) { auto& d = o.add<deaktive>(); d.berapadetik = 1.5f; d.target = &other; },
         1.5, true, true, false},
        {"deaktive destroy", [](Object& o, Object& other) {
             // With destroysaja the component's own object is destroyed, although a target is set.
             auto& d = o.add<deaktive>(); d.berapadetik = 1.5f; d.target = &other; d.destroysaja = true; }, 1.5, false, false, false},
        {"sadetikhilang", [](Object& o, Object&) { o.add<sadetikhilang>(); }, 0.6, false, true, false},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.start([&](World& w) {
            Object& own = w.newObject("Own");
            // Starting inactive puts the beginning of the delay at the activation below. If it ran
            // from the load, sadetikhilang's 0.6 s would be over before the first check, at 0.5 +
            // 0.57 s.
            own.setActive(false);
            Object& other = w.newObject("Other", &own);
            c.add(own, other);
        });
        f.frames(0.5);
        f.find("Own")->setActive(true);
        // The checks bracket the delay: for 2 s, nothing may have happened at 1.97 s, and the
        // effect must show at 2.02 s.
        f.frames(c.delay - 0.03);
        EXPECT_TRUE(f.find("Own")->activeSelf()) << "nothing before the delay";
        EXPECT_TRUE(f.find("Own/Other")->activeSelf());
        f.frames(0.05);
        // Looked up again because the object may have been destroyed. The lookup finds inactive
        // objects too, so null here means gone, not hidden.
        Object* own = f.find("Own");
        EXPECT_EQ(own != nullptr, c.ownExists);
        if (own) {
            EXPECT_EQ(own->activeSelf(), c.ownActive);
            EXPECT_EQ(f.find("Own/Other")->activeInHierarchy(), c.otherActive);
        }
    }
}

TEST(TimedComponents, ADeactivationCancelsTheDelayAndTheNextActivationWaitsInFull) {
    Fixture f;
    f.start([](World& w) { w.newObject("Notice").add<deaktiftimer>().berapadetik = 3; });
    Object& notice = *f.find("Notice");
    f.frames(1);
    notice.setActive(false);
    f.frames(1);
    notice.setActive(true);
    // 4.9 s after the load. A delay that ran on through the pause would have ended at 3 s, and one
    // that resumed with its first second already counted would have ended by now.
    f.frames(2.9);
    EXPECT_TRUE(notice.activeSelf()) << "3 s after the second activation, not after the first";
    f.frames(0.15);
    EXPECT_FALSE(notice.activeSelf());
}

TEST(TimedComponents, StarcoroutineaktifActivatesItsTargetAfterTheDelay) {
    Fixture f;
    f.start([](World& w) {
        Object& target = w.newObject("Target");
        target.setActive(false);
        // The component sits on an active object of its own, because the target starts out
        // inactive.
        auto& s = w.newObject("Starter").add<starcoroutineaktif>();
        s.berapadetik = 2;
        s.TARGET = &target;
    });
    f.frames(1.95);
    EXPECT_FALSE(f.find("Target")->activeSelf());
    f.frames(0.1);
    EXPECT_TRUE(f.find("Target")->activeSelf());
}

TEST(TimedComponents, ThrownPickUpsPopSidewaysAndDrop) {
    Fixture f;
    // Seeded once, outside the loop: seeding in each round would repeat the same draw 400 times.
    f.world.random().setSeed(11);
    int seen[10] = {};
    for (int i = 0; i < 400; ++i) {
        f.start([](World& w) {
            Object& coin = w.newObject("Coin");
            coin.add<Rigidbody2D>();
            coin.add<Deaktif_timer2>().INICOIN = true;
        });
        // Read straight after the load, with no frame run, so gravity has not yet changed the -4
        // downward speed.
        const Vec2 v = f.find("Coin")->get<Rigidbody2D>()->velocity;
        ASSERT_GE(v.x, -5);
        ASSERT_LE(v.x, 4);
        EXPECT_EQ(v.x, static_cast<float>(static_cast<int>(v.x)));
        EXPECT_EQ(v.y, -4);
        // Speeds -5 to 4 map to indexes 0 to 9. The two range assertions above must come first, as
        // they keep the index inside the array.
        ++seen[static_cast<int>(v.x) + 5];
    }
    for (int i = 0; i < 10; ++i) EXPECT_GT(seen[i], 0) << "sideways speed " << i - 5 << " never drawn";
}

TEST(TimedComponents, SummonAktiWithBothFlagsSpawnsAtOnceAndShowsItsPanelLater) {
    Fixture f;
    TaggedTemplate effect("Effect");
    f.start([&](World& w) {
        Object& panel = w.newObject("Panel");
        panel.setActive(false);
        Object& own = w.newObject("Own");
        own.transform().setPosition({1, 2, 3});
        auto& s = own.add<SummonAkti>();
        s.PANELAKTIF = &panel;
        s.PANELAKTIFsummon = &effect;
        s.hanyaAKTIF = s.hanyaSUMMON = true;
    });
    // No frame has run yet, so the copy was made during the load itself; only the panel waits,
    // until some time between 0.25 and 0.35 s.
    EXPECT_EQ(effect.copies, 1);
    EXPECT_EQ(f.world.findWithTag("Effect")->transform().position(), (Vec3{1, 2, 3}));
    f.frames(0.25);
    EXPECT_FALSE(f.find("Panel")->activeSelf());
    f.frames(0.1);
    EXPECT_TRUE(f.find("Panel")->activeSelf());
}

TEST(TimedComponents, SummonTimerSpawnsEveryFiveSecondsInsideItsRanges) {
    Fixture f;
    TaggedTemplate tree("Tree");
    f.world.random().setSeed(3);
    f.start([&](World& w) { w.newObject("Spawner").add<summon_timer>().Summon_Timer = &tree; });
    f.frames(4.95);
    EXPECT_EQ(tree.copies, 0);
    f.frames(0.1);
    EXPECT_EQ(tree.copies, 1);
    // 105.05 s in total, and 105 / 5 gives 21 spawns. The extra 0.05 s keeps the count clear of
    // the exact moment of a spawn.
    f.frames(100);
    EXPECT_EQ(tree.copies, 21);
    int inRange = 0;
    f.world.forEachObject([&](Object& o) {
        if (o.tag() != "Tree") return;
        const Vec3 p = o.transform().position();
        // The condition adds 1 for a tree inside the ranges and 0 otherwise, so a sum of 21 means
        // that no copy fell outside.
        inRange += p.x > -3050 && p.x <= -2986 && p.z >= -42 && p.z <= 24 && p.y == 25;
    });
    EXPECT_EQ(inRange, 21);
}

TEST(TimedComponents, PrefabSummonSpawnsTheChosenTemplatesInOrder) {
    Fixture f;
    TaggedTemplate a("A"), b("B"), c("C"), d("D");
    f.start([&](World& w) {
        auto& p = w.newObject("Own").add<PrefabSummon>();
        p.prefab = &a;
        p.prefabB = &b;
        p.prefabC = &c;
        p.prefabD = &d;
        // aktifinB stays unset although prefabB has a template, so B must not appear.
        p.aktifinA = p.aktifinC = p.aktifinD = true;
    });
    // One decimal digit per template: 1 + 0 + 100 + 1000 = 1101. A missing, doubled or unwanted
    // copy changes its own digit.
    EXPECT_EQ(a.copies + b.copies * 10 + c.copies * 100 + d.copies * 1000, 1101);
    std::string order;
    // The one-letter filter leaves out "Own", so the string holds just the copies, in root order.
    for (Object* o : f.world.sceneRoots())
        if (o->name().size() == 1) order += o->name();
    EXPECT_EQ(order, "ACD");
}

TEST(SummonButtons, SpawnAndRemove) {
    Fixture f;
    TaggedTemplate t("Thing");
    f.start([&](World& w) {
        w.newObject("Summon").add<ButtonSummon>().targetsummon = &t;
        w.newObject("Summon2").add<btn_summon>().targetSUMMON = &t;
        w.newObject("Gone").add<btn_destroy>();
    });
    f.find("Summon")->get<ButtonSummon>()->SUMMON();
    f.find("Summon2")->get<btn_summon>()->xCLICKSUMMON();
    EXPECT_EQ(t.copies, 2);
    f.find("Gone")->get<btn_destroy>()->DESTROY_THIS();
    // The removal is checked after a frame has passed, not right after the call.
    f.frames(0.01);
    EXPECT_EQ(f.find("Gone"), nullptr);
}

TEST(SummonButtons, ServesOnlyInGameScenes) {
    struct Case { const char* scene; bool serves; };
    // The name must contain "game" or "GAME", at any position and in exactly that case: "minigame"
    // and "BIGGAME" serve, "Game" and "gAmE" do not.
    const Case cases[] = {{"gameplay1", true}, {"minigame", true}, {"GAMEPLAY", true}, {"BIGGAME", true},
                          {"Game", false}, {"gAmE", false}, {"mainmenu", false}, {"level1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(btn_summon::servesIn(c.scene), c.serves);
        Fixture f;
        // Set before start, which loads the scene under this name.
        f.scene.name = c.scene;
        f.start([](World& w) {
            Object& picture = w.newObject("Picture");
            Object& b = w.newObject("Button");
            b.add<Button>();
            b.add<btn_summon>().gambar = &picture;
        });
        f.frames(0.02);
        // Outside a game scene the button stays in place but cannot be pressed, and its picture is
        // switched off.
        EXPECT_EQ(f.find("Button")->get<Button>()->interactable, c.serves);
        EXPECT_EQ(f.find("Picture")->activeSelf(), c.serves);
    }
}

}  // namespace
}  // namespace lompat
