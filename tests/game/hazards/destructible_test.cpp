// Smashable targets (damage, bar, bulge, destruction, coins, the remaining count), the
// random colour and difficulty sizing, and animations that run only near the runner.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hazards/destructible.h"
#include "tests/game/hazards/hazard_fixture.h"
#include "tests/game/tagged_template.h"

namespace lompat {
namespace {

using testing::HazardFixture;
using testing::TaggedTemplate;

// Coins with a body, counted, each spawned on the frame it was made.
class CoinTemplate : public Template {
public:
    // Mutable because build is const. The frame number is pushed before the name is made, so the
    // size already counts the new coin and names run from Coin1. The list shows both how many
    // coins were made and on which frames.
    mutable std::vector<std::uint64_t> frames;
    const std::string& name() const override { return name_; }
    Object& build(World& w) const override {
        frames.push_back(w.time().frameCount);
        Object& o = w.newObject("Coin" + std::to_string(frames.size()));
        o.add<Rigidbody>();
        return o;
    }

private:
    std::string name_ = "Coin";
};

// The coin template is a member because the target holds a pointer to it and uses it long after
// startTarget has returned.
struct TargetFixture : HazardFixture {
    CoinTemplate coin;
    // A kinematic box target at (0, 0, 10) of scale 2, its bar (a root) with its fill, two
    // linked objects, a camera; the runner at the origin.
    void startTarget(std::function<void(ObjectBisaDestroy&)> set = {}) {
        // The whole scene is built inside the start callback, so the component finds its links in
        // place when it starts. The test's own settings are applied last and override the defaults
        // above them. Bar is inactive from the outset, and the lookups by name must still find it.
        start([&](World& w) {
            Object& cam = w.newObject("Camera");
            cam.setTag("MainCamera");
            cam.transform().setPosition({0, 5, -10});
            Object& bar = w.newObject("Bar");
            bar.setActive(false);
            w.newObject("Fill", &bar);
            w.newObject("Linked1");
            w.newObject("Linked2");
            Object& o = w.newObject("Target");
            o.transform().setPosition({0, 0, 10});
            o.transform().setLocalScale({2, 2, 2});
            o.add<Rigidbody>().isKinematic = true;
            o.add<BoxCollider>();
            auto& d = o.add<ObjectBisaDestroy>();
            d.darah = 0.3f;  // replaced at start
            d.iniBOXCOLIDER = true;
            d.TARGETDARAH = w.find("Bar");
            d.TARGETDARAHfull = w.find("Bar/Fill");
            d.SummonCOIN = &coin;
            d.ikutDestroy_1 = w.find("Linked1");
            d.ikutDestroy_2 = w.find("Linked2");
            if (set) set(d);
        });
    }
    Object& object() { return *world.find("Target"); }
    ObjectBisaDestroy& target() { return *object().get<ObjectBisaDestroy>(); }
    Object& bar() { return *world.find("Bar"); }
    // The contact is handed straight to the target's collider without moving anything or running a
    // frame. That lets a test land several hits on the same frame, which the bulge and
    // remaining-count tests depend on.
    void hit(const char* tag) {
        Collider& c = thing(tag, true);
        world.deliverTriggerEnter(*object().get<BoxCollider>(), c);
    }
};

TEST(ObjectBisaDestroy, DamageByAttackAndDefence) {
    struct Case {
        const char* tag;
        float defense;
        float after;   // health after one hit on a fresh target
        int toDestroy;  // hits that take it to 0.05 or less
    };
    // Damage is the attack's strength divided by DEFENSE: playerHIT at 5 takes 1.2 / 5 = 0.24, at
    // 2 it takes 0.6. Four hits of 0.24 leave 0.04, which is under the 0.05 limit, while three
    // leave 0.28. For the jump attack, 67 hits of 0.014 leave 0.062 and the 68th leaves 0.048.
    const Case cases[] = {
        {"playerHIT", 5, 0.76f, 4},
        {"playerHIT2", 5, 0.66f, 3},
        {"playerJUMPATTACK", 5, 0.986f, 68},
        {"playerHIT", 2, 0.4f, 2},
        {"playerHIT2", 10, 0.83f, 6},
        {"playerattack1", 5, 1.f, -1},  // not an attack on targets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.defense));
        TargetFixture f;
        f.startTarget([&](ObjectBisaDestroy& d) { d.DEFENSE = c.defense; });
        EXPECT_EQ(f.target().darah, 1);
        f.hit(c.tag);
        EXPECT_NEAR(f.target().darah, c.after, 1e-5);
        // A negative count marks a tag that does no damage. Such a target is never destroyed, so
        // the row ends here after checking that neither the attack state nor the bar came on.
        if (c.toDestroy < 0) {
            EXPECT_FALSE(f.target().sedangdiserang);
            EXPECT_FALSE(f.bar().activeSelf());
            continue;
        }
        // Starts at 1 for the hit already made above. The limit of 200 ends the loop with a failed
        // count if damage ever stops adding up.
        int hits = 1;
        while (!f.target().destroyed() && hits < 200) {
            f.hit(c.tag);
            ++hits;
        }
        EXPECT_EQ(hits, c.toDestroy);
    }
}

TEST(ObjectBisaDestroy, AHitShowsTheBarAtTheTargetSizedByTheRunnersDistance) {
    TargetFixture f;
    f.startTarget();
    f.place("Runner", {0, 0, -50});  // 60 from the target
    f.hit("playerHIT");
    EXPECT_TRUE(f.target().sedangdiserang);
    EXPECT_TRUE(f.bar().activeSelf());
    // The fill's width is the health itself, 0.76 after one hit of 0.24. The bar is a root object,
    // so its local position below is also its place in the world.
    EXPECT_TRUE(approxEqual(f.world.find("Bar/Fill")->transform().localScale(), {0.76f, 1, 0}));
    EXPECT_EQ(f.bar().transform().localPosition(), Vec3(0, 0, 10));
    EXPECT_FLOAT_EQ(f.target().distanceplayer, 60);
    EXPECT_FLOAT_EQ(f.target().distanceplayersize, 1);
    EXPECT_TRUE(approxEqual(f.bar().transform().localScale(), {2, 2, 0}));
    // The jolt: sideways -5 to 4, upwards 0 to 4, whole numbers.
    const Vec3 v = f.object().get<Rigidbody>()->velocity();
    for (float c : {v.x, v.z}) EXPECT_TRUE(c >= -5 && c <= 4 && c == std::floor(c)) << c;
    EXPECT_TRUE(v.y >= 0 && v.y <= 4 && v.y == std::floor(v.y)) << v.y;
    // The bar turns to the camera while under attack.
    f.frames(1);
    // The expected direction is camera minus bar: (0, 5, -10) - (0, 0, 10) = (0, 5, -20), made
    // unit length. The turn happens in the frame step, which is why a frame is run first.
    EXPECT_TRUE(approxEqual(f.bar().transform().forward(), normalizedOrZero(Vec3{0, 5, -20}), 1e-4f));
    // The runner going farther than the hit's distance plus 35 hides it.
    f.place("Runner", {0, 0, -84});
    f.frames(1);
    EXPECT_TRUE(f.bar().activeSelf());
    f.place("Runner", {0, 0, -86});
    f.frames(1);
    EXPECT_FALSE(f.bar().activeSelf());
    EXPECT_FALSE(f.target().sedangdiserang);
}

TEST(ObjectBisaDestroy, AMovedTargetLeavesItsBarWhereItWas) {
    TargetFixture f;
    f.startTarget();
    f.hit("playerHIT");
    f.place("Target", {3, 0, 10});
    f.frames(1);
    // The attack state ends as soon as the target has left the place where it was hit, but the bar
    // is neither hidden nor moved along. Code that expects the bar to be gone whenever
    // sedangdiserang is false would be wrong.
    EXPECT_FALSE(f.target().sedangdiserang);
    EXPECT_TRUE(f.bar().activeSelf());
    EXPECT_EQ(f.bar().transform().localPosition(), Vec3(0, 0, 10));
}

TEST(ObjectBisaDestroy, BulgingHitsGrowTheTargetOnceUntilItShrinksBack) {
    struct Case {
        const char* tag;
        bool bulges;
    };
    for (const Case c : {Case{"playerHIT", false}, Case{"playerHIT2", true}, Case{"playerJUMPATTACK", true}}) {
        SCOPED_TRACE(c.tag);
        TargetFixture f;
        // With a defence of 100 even playerHIT2 takes only 0.017, so the target survives both hits
        // and the scale can be watched on its own.
        f.startTarget([](ObjectBisaDestroy& d) { d.DEFENSE = 100; });
        f.hit(c.tag);
        f.hit(c.tag);  // still bulged: no second 4
        // A bulge adds 4 to x and y, 2 + 4 = 6, and leaves z alone. It shrinks by 0.25 a frame:
        // 5.75 after one, and back at 2 after 16 frames, the 1 and 15 run below. Three more frames
        // show that it stops there and does not go on shrinking.
        const float grown = c.bulges ? 6.f : 2.f;
        EXPECT_EQ(f.target().sizex, grown);
        EXPECT_EQ(f.target().sizey, grown);
        f.frames(1);
        EXPECT_TRUE(approxEqual(f.object().transform().localScale(), {c.bulges ? 5.75f : 2.f, c.bulges ? 5.75f : 2.f, 2}));
        f.frames(15);
        EXPECT_EQ(f.object().transform().localScale(), Vec3(2, 2, 2));
        f.frames(3);
        EXPECT_EQ(f.object().transform().localScale(), Vec3(2, 2, 2));
    }
}

TEST(ObjectBisaDestroy, DestroyedItFallsApartThrowsItsCoinsAndHidesWhatIsLinked) {
    TargetFixture f;
    f.startTarget([](ObjectBisaDestroy& d) { d.jumlahkoin = 3; });
    // Three hits of 0.34 take 1.02 in all, which leaves health just below zero. The next frame
    // step does the falling apart and sets it to exactly 0.
    for (int i = 0; i < 3; ++i) f.hit("playerHIT2");
    ASSERT_TRUE(f.target().destroyed());
    f.frames(1);
    // Read straight after the destroying frame, since the first coin is made on that same frame.
    // One coin follows on each of the next two, and the five frames run below are more than
    // needed, to show that no fourth coin comes.
    const std::uint64_t first = f.world.time().frameCount;
    EXPECT_EQ(f.target().darah, 0);
    EXPECT_FALSE(f.object().get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(f.object().get<BoxCollider>()->enabled());
    EXPECT_TRUE(f.target().sekali);
    const Vec3 burst = f.object().get<Rigidbody>()->velocity();
    EXPECT_TRUE(burst.x >= -15 && burst.x <= 14 && burst.z >= -15 && burst.z <= 14);
    EXPECT_TRUE(burst.y >= 10 && burst.y <= 24);
    EXPECT_FALSE(f.bar().activeSelf());  // the target had not moved since the hit
    EXPECT_FALSE(f.world.find("Linked1")->activeSelf());
    EXPECT_FALSE(f.world.find("Linked2")->activeSelf());
    f.frames(5);
    EXPECT_EQ(f.coin.frames, (std::vector<std::uint64_t>{first, first + 1, first + 2}));
    EXPECT_FALSE(f.target().bisasummoncoin);
    EXPECT_EQ(f.target().berapakoin, 3);
    for (int i = 1; i <= 3; ++i) {
        // Coins are thrown in whole-number ranges of their own, gentler than the target's burst,
        // and upwards by at least 3.
        const Vec3 v = f.world.find("Coin" + std::to_string(i))->get<Rigidbody>()->velocity();
        EXPECT_TRUE(v.x >= -7 && v.x <= 6 && v.z >= -7 && v.z <= 6 && v.y >= 3 && v.y <= 6) << i;
    }
}

TEST(ObjectBisaDestroy, TheRemainingCountDropsByExactlyOneThreeSecondsLater) {
    TargetFixture f;
    f.startTarget();
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 1;
    for (int i = 0; i < 3; ++i) f.hit("playerHIT2");
    // These two hits land on a target that is already destroyed and still lower its health: 1 -
    // 1.02 - 0.24 - 0.34 = -0.6. They must not start a second removal, which would lower the count
    // twice.
    f.hit("playerHIT");  // on the same frame as the destroying hit
    f.hit("playerHIT2");
    EXPECT_LT(f.target().darah, -0.5f);
    f.frames(1);
    f.place("Target", {2, -1, 10});  // falling: the bar stays until the target goes
    f.bar().setActive(true);
    // The checks sit on both sides of the three-second mark: at 2.9 the target is still there with
    // a single removal routine waiting, and 0.15 later it is gone and the count has dropped. The
    // four seconds at the end would expose a late second drop.
    f.seconds(2.9);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().jumlahMUSUH, 1);
    ASSERT_NE(f.world.find("Target"), nullptr);
    EXPECT_EQ(f.target().routineCount("DestroySEKARANG"), 1);
    f.seconds(0.15);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().jumlahMUSUH, 0);
    EXPECT_EQ(f.world.find("Target"), nullptr);
    EXPECT_FALSE(f.bar().activeSelf());
    f.seconds(4);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().jumlahMUSUH, 0);
}

TEST(ObjectBisaDestroy, WithoutRunnerCameraOrCoinNothingBreaks) {
    TargetFixture f;
    f.startTarget([](ObjectBisaDestroy& d) { d.SummonCOIN = nullptr; });
    // Runner and camera are looked up by tag, so removing the tag is enough to make them missing
    // while the objects stay in the scene.
    f.runner().setTag("Untagged");
    f.world.find("Camera")->setTag("Untagged");
    f.world.record<PlayerSaveRecord>().jumlahMUSUH = 21;
    f.hit("playerHIT");
    EXPECT_TRUE(f.bar().activeSelf());
    EXPECT_EQ(f.bar().transform().localScale(), Vec3(1, 1, 1));  // not sized without a runner
    f.frames(1);
    EXPECT_EQ(f.bar().transform().rotation(), quatIdentity());  // not turned without a camera
    // With the hit above this makes four, 4 x 0.24 = 0.96, enough to destroy the target. Removal
    // and the drop from 21 to 20 must go through with no coin template to throw from.
    for (int i = 0; i < 3; ++i) f.hit("playerHIT");
    f.seconds(3.1);
    EXPECT_EQ(f.world.find("Target"), nullptr);
    EXPECT_EQ(f.world.record<PlayerSaveRecord>().jumlahMUSUH, 20);
}

struct DressingFixture : HazardFixture {
    // The scale differs on each axis, so a factor applied to only one of them would show. The
    // settings are applied before start, because that is when the piece sizes itself and picks its
    // colour.
    void startPiece(const std::string& mesh, std::function<void(newAnimMeshRandom&)> set) {
        start([&](World& w) {
            Object& o = w.newObject("Piece");
            o.transform().setLocalScale({1, 2, 4});
            o.add<MeshRenderer>().mesh = mesh;
            o.add<Animator>().controller = "colours";
            set(o.add<newAnimMeshRandom>());
        });
    }
    Object& piece() { return *world.find("Piece"); }
};

TEST(newAnimMeshRandom, EasyGrowsHardShrinksBothDoBoth) {
    struct Case {
        const char* name;
        bool easy, hard;
        float factor;
    };
    // The two factors multiply when both modes are set: 1.22 x 0.7 = 0.854, so (1, 2, 4) becomes
    // (0.854, 1.708, 3.416).
    for (const Case c : {Case{"easy", true, false, 1.22f}, Case{"hard", false, true, 0.7f}, Case{"both", true, true, 1.22f * 0.7f},
                         Case{"neither", false, false, 1.f}}) {
        SCOPED_TRACE(c.name);
        DressingFixture f;
        f.startPiece("block", [&](newAnimMeshRandom& n) {
            n.ini_EASYMODE_otomatis = c.easy;
            n.ini_HARDMODE_otomatis = c.hard;
        });
        EXPECT_TRUE(approxEqual(f.piece().transform().localScale(), Vec3{1, 2, 4} * c.factor, 1e-5f));
    }
}

TEST(newAnimMeshRandom, ARandomColourOnlyForAColourMaterial) {
    // Numbers run from 1 to 20, so index 0 stays unused. Seeing both 1 and 20 over the 120 seeds
    // shows that the two ends of the range can be drawn, and fixed seeds make the outcome
    // repeatable.
    int seen[21] = {};
    for (int seed = 1; seed <= 120; ++seed) {
        DressingFixture f;
        // The seed has to be set before the piece starts, since the number is drawn then.
        f.world.random().setSeed(static_cast<std::uint64_t>(seed));
        f.startPiece("warna_block", [](newAnimMeshRandom& n) { n.RandomMaterial = true; });
        const auto& n = *f.piece().get<newAnimMeshRandom>();
        ASSERT_GE(n.randomnomor, 1);
        ASSERT_LE(n.randomnomor, 20);
        ++seen[n.randomnomor];
        EXPECT_EQ(n.namamaterial, "warna_block");
        EXPECT_TRUE(f.piece().get<Animator>()->isTriggerSet("rw" + std::to_string(n.randomnomor)));
        EXPECT_TRUE(f.piece().get<Animator>()->enabled());
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[20], 0);

    DressingFixture plain;
    // The name block lacks the warna that marks a colour material, so the request is withdrawn:
    // the flag is turned off, no number is drawn, no trigger is set and the animator is switched
    // off.
    plain.startPiece("block", [](newAnimMeshRandom& n) { n.RandomMaterial = true; });
    const auto& n = *plain.piece().get<newAnimMeshRandom>();
    EXPECT_FALSE(n.RandomMaterial);
    EXPECT_EQ(n.randomnomor, 0);
    EXPECT_FALSE(plain.piece().get<Animator>()->enabled());
    for (int i = 1; i <= 20; ++i) EXPECT_FALSE(plain.piece().get<Animator>()->isTriggerSet("rw" + std::to_string(i)));
}

TEST(newAnimMeshRandom, AddsAMeshShapeWhenAsked) {
    DressingFixture f;
    f.startPiece("cube", [](newAnimMeshRandom& n) { n.AddMeshCollider = true; });
    auto* shape = f.piece().get<MeshCollider>();
    ASSERT_NE(shape, nullptr);
    // The shape takes its mesh from the piece's renderer. The cast has the two compared as
    // strings.
    EXPECT_EQ(static_cast<const std::string&>(shape->mesh), "cube");
}

TEST(animatorDETECT, AnimatesWithinEightyUnitsAtItsSpeed) {
    struct Case {
        float distance;
        bool animating;
    };
    // The limit is inclusive, so 80 animates and 80.01 does not. The runner is placed straight
    // above the fan, which shows that height counts towards the distance.
    for (const Case c : {Case{0, true}, Case{80, true}, Case{80.01f, false}, Case{500, false}}) {
        SCOPED_TRACE(c.distance);
        HazardFixture f;
        f.start([&](World& w) {
            w.find("Runner")->transform().setPosition({0, c.distance, 0});
            Object& o = w.newObject("Fan");
            o.add<Animator>().controller = "spin";
            o.add<animatorDETECT>().ANIMSPEED = 0.5f;
        });
        Object& fan = *f.world.find("Fan");
        // ANIMSPEED is added to the normal speed of 1, so 0.5 gives 1.5. It is set even while the
        // runner is too far away for the fan to animate.
        EXPECT_EQ(fan.get<Animator>()->speed, 1.5f);
        EXPECT_EQ(fan.get<Animator>()->enabled(), c.animating);
        f.place("Runner", {0, 0, 0});
        f.frames(1);
        EXPECT_TRUE(fan.get<Animator>()->enabled());
    }
}

TEST(animatorDETECT, SwitchesItselfOffWithoutAnAnimationGraph) {
    struct Case {
        const char* name;
        bool animator;
    };
    // One row has an animator with no controller assigned, the other has no animator at all. In
    // both the component must disable itself and not reach for something that is not there.
    for (const Case c : {Case{"no graph", true}, Case{"no controller", false}}) {
        SCOPED_TRACE(c.name);
        HazardFixture f;
        f.start([&](World& w) {
            Object& o = w.newObject("Fan");
            if (c.animator) o.add<Animator>();
            o.add<animatorDETECT>();
        });
        f.frames(1);
        EXPECT_FALSE(f.world.find("Fan")->get<animatorDETECT>()->enabled());
    }
}

}  // namespace
}  // namespace lompat
