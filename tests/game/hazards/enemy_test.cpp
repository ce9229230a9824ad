// The walker's states, chase, hops, death and comeback, and the creature animator's speed
// and attack range, on scenes built in code.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hazards/enemy.h"
#include "tests/game/hazards/hazard_fixture.h"

namespace lompat {
namespace {

using testing::HazardFixture;

// Scenes with one walker or one animated creature are stepped frame by frame, and their flags, hit
// points, impulses and animator state are checked. The fixtures build the scene and run its first
// frame, so the tests begin after the start steps. No physics runs here: contacts are delivered by
// hand, the trigger sphere receiving the runner's touch and the solid capsule receiving hits and
// the ground, and impulses are read off the body. Waits are tested by stepping to just short of
// their end and then just past it.
struct WalkerFixture : HazardFixture {
    // A walker at the origin with a body, a trigger and an animator; the runner at `runnerAt`.
    void startWalker(int darah, Vec3 runnerAt, double dt = 1.0 / 60) {
        // The builder runs inside start(), so the locals it captures by reference are still alive.
        // The scene already holds the runner by then, which is why it can be found and moved here.
        start([&](World& w) {
            w.find("Runner")->transform().setPosition(runnerAt);
            Object& o = w.newObject("Walker");
            o.add<Rigidbody>();
            o.add<SphereCollider>().isTrigger = true;
            o.add<CapsuleCollider>();
            o.add<Animator>().controller = "pocong";
            o.add<Enemy>().darah = darah;
        }, dt);
    }
    Object& object() { return *world.find("Walker"); }
    Enemy& walker() { return *object().get<Enemy>(); }
    Animator& anim() { return *object().get<Animator>(); }
    Rigidbody& body() { return *object().get<Rigidbody>(); }
    void touchedByRunner() { world.deliverTriggerEnter(*object().get<SphereCollider>(), runnerCollider()); }
    void hitBy(const char* tag) {
        Collider& c = thing(tag, false);
        world.deliverCollisionEnter(*object().get<CapsuleCollider>(), c, Collision{});
    }
};

// The two blocks contrast the ways into a chase: a hit costs one hit point and sets bisajalan
// within the contact itself, while a touch costs nothing and sets it from a routine one second
// later.
TEST(Enemy, AnAttackStartsTheChaseAtOnceTheRunnersTouchOneSecondLater) {
    {
        WalkerFixture f;
        f.startWalker(3, {0, 0, 20});
        EXPECT_FALSE(f.walker().bisajalan);
        f.hitBy("playerattack1");
        EXPECT_TRUE(f.walker().bisajalan);
        EXPECT_EQ(f.walker().darah, 2);
    }
    {
        WalkerFixture f;
        f.startWalker(3, {0, 0, 20});
        f.touchedByRunner();
        f.touchedByRunner();  // a second touch while the first waits changes nothing
        // Both touches are logged, so the log count shows contacts received, not routines started.
        EXPECT_EQ(HazardFixture::logCount("bisajalan pocong true"), 2);
        // At 60 frames a second this is 57 frames, three short of the one-second wait. The next
        // 0.1 s brings the total to 63, just past it.
        f.seconds(0.95);
        EXPECT_FALSE(f.walker().bisajalan);
        EXPECT_EQ(f.object().transform().position(), Vec3(0, 0, 0));
        f.seconds(0.1);
        EXPECT_TRUE(f.walker().bisajalan);
        EXPECT_EQ(f.walker().routineCount("BISAJALAN"), 0);
        EXPECT_EQ(f.walker().darah, 3);
    }
}

// Hit points at zero do not kill within the contact: the next frame notices them, sets "dead" and
// clears sekalimati. That cleared flag marks a death already handled, so later hits lower darah
// without a second death.
TEST(Enemy, WithOneHitPointOneHitKillsItOnceAndItGoesTwoSecondsLater) {
    WalkerFixture f;
    f.startWalker(1, {0, 0, 20});
    f.hitBy("playerattack1");
    EXPECT_FALSE(f.anim().getBool("dead"));
    f.frames(1);
    EXPECT_TRUE(f.anim().getBool("dead"));
    EXPECT_FALSE(f.anim().getBool("run"));
    EXPECT_EQ(f.walker().speed, 0);
    EXPECT_FALSE(f.walker().sekalimati);
    f.hitBy("playerattack1");
    f.hitBy("playerattack1");
    f.frames(10);
    // The hits go on counting below zero: 1 - 1 - 1 - 1 = -2.
    EXPECT_EQ(f.walker().darah, -2);
    EXPECT_EQ(HazardFixture::logCount("pocong mati"), 1);
    // Dead, it neither moves nor turns.
    EXPECT_EQ(f.object().transform().position(), Vec3(0, 0, 0));
    // The runner touching a dead walker starts nothing but is still logged.
    f.touchedByRunner();
    EXPECT_EQ(f.walker().routineCount("BISAJALAN"), 0);
    EXPECT_EQ(HazardFixture::logCount("bisajalan pocong true"), 1);
    // The death frame, the 10 frames above and these 102 make 113, short of the 120 frames that
    // two seconds take. The last 12 reach 125, when the walker must be gone.
    f.seconds(1.7);
    ASSERT_NE(f.world.find("Walker"), nullptr);
    f.seconds(0.2);
    EXPECT_EQ(f.world.find("Walker"), nullptr);
}

// The arrival limit includes its edge: at exactly 1 unit the walker stands, at 1.01 it runs.
TEST(Enemy, ArrivedWithinOneUnitAndChasingBeyond) {
    struct Case {
        float distance;
        bool run;
        float speed;
    };
    for (const Case c : {Case{1.f, false, 0.f}, Case{0.5f, false, 0.f}, Case{1.01f, true, 2.f}, Case{30.f, true, 2.f}}) {
        SCOPED_TRACE(c.distance);
        WalkerFixture f;
        f.startWalker(2, {0, 0, c.distance});
        // Setting the flag directly skips the contact and its wait, so the next frame is the first
        // chasing frame.
        f.walker().bisajalan = true;
        const Vec3 before = f.object().transform().position();
        f.frames(1);
        EXPECT_EQ(f.anim().getBool("run"), c.run);
        EXPECT_EQ(f.walker().speed, c.speed);
        // Only the second move of the first chasing frame walks (the first had speed 0).
        EXPECT_NEAR(f.object().transform().position().z - before.z, c.speed / 60, 1e-5);
    }
}

// Speed is 2 yet the walker covers 4 units a second, because it moves twice in each chasing frame.
TEST(Enemy, ChasingCoversFourUnitsASecondAndStopsOnArrival) {
    WalkerFixture f;
    f.startWalker(2, {0, 0, 50});
    f.walker().bisajalan = true;
    f.seconds(2);
    // 120 frames of two moves at 2/60 each give 8 units, less the one move lost in the first
    // frame, when speed was still 0.
    EXPECT_NEAR(f.object().transform().position().z, 8 - 2.f / 60, 0.05);
    // The runner is put 0.8 ahead of wherever the walker got to, inside the arrival limit of 1.
    f.place("Runner", {0, 0, f.object().transform().position().z + 0.8f});
    f.frames(1);
    EXPECT_EQ(f.walker().speed, 0);
    EXPECT_FALSE(f.anim().getBool("run"));
    EXPECT_TRUE(f.walker().bisajalan);  // resumes once the runner is away again
    f.place("Runner", {0, 0, 40});
    f.frames(2);
    EXPECT_EQ(f.walker().speed, 2);
}

// The turn copies the runner's facing and not the direction to the runner, who stands straight
// ahead at yaw 0 while the walker still turns to 95. The step is fixed per frame, so the same
// frame counts hold for every dt.
TEST(Enemy, TurnsTenDegreesAFrameTowardsTheRunnersFacingAtAnyFrameRate) {
    for (const double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(dt);
        WalkerFixture f;
        f.startWalker(2, {0, 0, 500}, dt);
        f.runner().transform().setRotation(angleAxis(95, vecUp()));
        f.walker().bisajalan = true;
        f.frames(1, dt);
        EXPECT_NEAR(f.object().transform().eulerAngles().y, 10, 1e-3);
        f.frames(8, dt);
        EXPECT_NEAR(f.object().transform().eulerAngles().y, 90, 1e-3);
        // After nine frames at 10 degrees only 5 remain, and the last step stops at 95 instead of
        // overshooting to 100.
        f.frames(1, dt);
        EXPECT_NEAR(f.object().transform().eulerAngles().y, 95, 1e-3);
    }
}

// The runner stands 500 units off so that the walker cannot arrive and end the chase during the
// long run.
TEST(Enemy, BigHopOncePerGroundContactAndASmallHopEveryThreeSeconds) {
    WalkerFixture f;
    f.startWalker(2, {0, 0, 500});
    f.walker().bisajalan = true;
    f.frames(1);
    // Taking the impulse also empties it, so each later read sees only what was added since. The
    // height is random, hence a range of even numbers from 18 to 28.
    const Vec3 big = f.body().takePendingImpulse();
    EXPECT_EQ(big.x, 0);
    EXPECT_EQ(big.z, 0);
    EXPECT_GE(big.y, 18);
    EXPECT_LE(big.y, 28);
    EXPECT_EQ(std::fmod(big.y, 2.f), 0);
    EXPECT_FALSE(f.walker().bisaloncat);
    // 10 s of chasing in the air: only the small hops, each 3 s after the first chasing
    // frame that follows the one before.
    std::vector<int> hopFrames;
    for (int frame = 1; frame <= 600; ++frame) {
        f.frames(1);
        const Vec3 i = f.body().takePendingImpulse();
        if (i != Vec3(0, 0, 0)) {
            EXPECT_EQ(i, Vec3(0, 6, 0));
            hopFrames.push_back(frame);
        }
    }
    // The first wait began in the chasing frame before the loop, so it ends at frame 180. The next
    // begins one frame later, at 181, and ends at 361; the one begun at 362 ends at 542. A fourth
    // would end at 723, after the loop.
    EXPECT_EQ(hopFrames, (std::vector<int>{180, 361, 542}));
    // Landing allows the next big hop, on the next chasing frame.
    f.hitBy("TANAH");
    // Touching the ground only raises the flag; the impulse itself comes from the next chasing
    // frame.
    EXPECT_TRUE(f.walker().bisaloncat);
    f.frames(1);
    EXPECT_GE(f.body().takePendingImpulse().y, 18);
    // A pending small hop still comes after the chase stops.
    f.walker().bisajalan = false;
    // The wait begun at frame 543 is still running, and 3.1 s outlasts it. With the chase off no
    // new wait begins, so exactly one small hop is found.
    f.seconds(3.1);
    EXPECT_EQ(f.body().takePendingImpulse(), Vec3(0, 6, 0));
}

// The comeback adds to what is left instead of resetting it: 2 remaining plus 2 at the start give
// 4, ten seconds after the call.
TEST(Enemy, TheComebackAddsTheStartingHitPointsAndHopsHigh) {
    WalkerFixture f;
    f.startWalker(2, {0, 0, 0.5f});  // arrived: no chase hops in the way
    f.walker().startRespawn();
    f.seconds(9.9);
    EXPECT_EQ(f.walker().darah, 2);
    f.seconds(0.2);
    EXPECT_EQ(f.walker().darah, 4);
    EXPECT_TRUE(f.walker().bisajalan);
    EXPECT_EQ(f.body().takePendingImpulse(), Vec3(0, 30, 0));
    // The comeback turns the chase on only briefly; half a second later it is off again.
    f.seconds(0.5);
    EXPECT_FALSE(f.walker().bisajalan);
}

TEST(Enemy, HitPointsBackAboveZeroClearTheDeath) {
    WalkerFixture f;
    f.startWalker(1, {0, 0, 500});
    f.hitBy("playerattack1");
    f.frames(1);
    ASSERT_TRUE(f.anim().getBool("dead"));
    // Only one frame has passed since the death was noticed, well inside the two seconds before
    // removal. Raising darah is enough to clear "dead" and to arm sekalimati for another death.
    f.walker().darah = 1;
    f.frames(1);
    EXPECT_FALSE(f.anim().getBool("dead"));
    EXPECT_TRUE(f.walker().sekalimati);
}

TEST(Enemy, RandomPositionLiesInOneOfFourBandsFarOut) {
    WalkerFixture f;
    f.startWalker(1, {0, 0, 500});
    int bands[5] = {};
    for (int i = 0; i < 400; ++i) {
        f.walker().RANDOMPOSISI();
        const Enemy& e = f.walker();
        const Vec3 p = f.object().transform().position();
        // These two stop the test at once, since the value indexes bands below. Slot 0 stays
        // unused because the bands are numbered from 1.
        ASSERT_GE(e.randomposisi, 1);
        ASSERT_LE(e.randomposisi, 4);
        ++bands[e.randomposisi];
        EXPECT_EQ(p.x, e.randomX);
        EXPECT_EQ(p.z, e.randomZ);
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_GE(p.y, 200);
        EXPECT_LE(p.y, 269);
        switch (e.randomposisi) {
            case 1: EXPECT_TRUE(p.x > -200 && p.x <= -180 && p.z >= -250 && p.z <= 249) << p.x << " " << p.z; break;
            case 2: EXPECT_TRUE(p.x >= 300 && p.x <= 349 && p.z >= -250 && p.z <= 249) << p.x << " " << p.z; break;
            case 3: EXPECT_TRUE(p.x >= -250 && p.x <= 349 && p.z >= 250 && p.z <= 269) << p.x << " " << p.z; break;
            case 4: EXPECT_TRUE(p.x >= -250 && p.x <= 349 && p.z > -270 && p.z <= -250) << p.x << " " << p.z; break;
        }
    }
    // An even choice would give about 100 of the 400 draws to each band, so more than 50 leaves
    // room for chance.
    for (int b = 1; b <= 4; ++b) EXPECT_GT(bands[b], 50) << b;
}

// Losing its tag hides the runner although the object remains. Zero hit points and a chase already
// on would otherwise bring a death and movement.
TEST(Enemy, WithoutARunnerItDoesNothing) {
    HazardFixture f;
    f.start([](World& w) {
        w.find("Runner")->setTag("Untagged");
        Object& o = w.newObject("Walker");
        auto& e = o.add<Enemy>();
        e.darah = 0;
        e.bisajalan = true;
    });
    f.frames(5);
    EXPECT_EQ(HazardFixture::logCount("pocong mati"), 0);
    EXPECT_EQ(f.world.find("Walker")->transform().position(), Vec3(0, 0, 0));
}

// The runner is placed along x, so its x is the distance to the creature at the origin.
struct CreatureFixture : HazardFixture {
    void startCreature(float runnerDistance, std::function<void(EnemyAnimator&)> flags = {}) {
        start([&](World& w) {
            w.find("Runner")->transform().setPosition({runnerDistance, 0, 0});
            Object& o = w.newObject("Creature");
            o.add<Animator>().controller = "pocong";
            auto& a = o.add<EnemyAnimator>();
            // The level flags are set while the scene is built, ahead of the first frame in which
            // the playback speed is chosen. An empty std::function throws when called, hence the
            // check.
            if (flags) flags(a);
        });
    }
    Object& object() { return *world.find("Creature"); }
    Animator& anim() { return *object().get<Animator>(); }
    EnemyAnimator& animator() { return *object().get<EnemyAnimator>(); }
};

// The highest level set decides alone and levels do not add up: level2 with level4 gives 2.5, plus
// a random 0 to 0.35, so at most 2.85.
TEST(EnemyAnimator, PlaybackSpeedByTheHighestLevelSetPlusASmallSpread) {
    struct Case {
        const char* name;
        std::function<void(EnemyAnimator&)> flags;
        float base;
    };
    const Case cases[] = {
        {"none: the controller's default", {}, 1.f},
        {"level1", [](EnemyAnimator& a) { a.level1 = true; }, 1.f},
        {"level2", [](EnemyAnimator& a) { a.level2 = true; }, 1.5f},
        {"level3", [](EnemyAnimator& a) { a.level3 = true; }, 2.f},
        {"level2 and level4", [](EnemyAnimator& a) { a.level2 = a.level4 = true; }, 2.5f},
        {"all", [](EnemyAnimator& a) { a.level1 = a.level2 = a.level3 = a.level4 = a.level5 = true; }, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float lowest = 10, highest = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            CreatureFixture f;
            // The seed must be set before the scene starts, because the spread is drawn during the
            // start.
            f.world.random().setSeed(static_cast<std::uint64_t>(seed));
            f.startCreature(10, c.flags);
            lowest = std::min(lowest, f.anim().speed);
            highest = std::max(highest, f.anim().speed);
        }
        EXPECT_GE(lowest, c.base);
        EXPECT_LE(highest, c.base + 0.35f + 1e-6f);
        // Without this a constant speed would pass the two bounds; the 40 seeds must really
        // differ.
        EXPECT_GT(highest - lowest, 0.1f);
    }
}

TEST(EnemyAnimator, AttacksWithinFiftyUnitsAndFreezesBeyond) {
    struct Case {
        float distance;
        bool animating;
    };
    for (const Case c : {Case{10, true}, Case{50, true}, Case{50.01f, false}, Case{200, false}}) {
        SCOPED_TRACE(c.distance);
        CreatureFixture f;
        f.startCreature(c.distance);
        // An attack fires at most four seconds after it was begun, so 4.1 s is enough to see the
        // first one. At exactly 50 units the creature still counts as near.
        f.seconds(4.1);
        EXPECT_EQ(f.anim().enabled(), c.animating);
        EXPECT_EQ(f.anim().isTriggerSet("attack"), c.animating);
        EXPECT_EQ(f.animator().routineCount("attack") > 0, c.animating);
    }
}

TEST(EnemyAnimator, AttacksStartedNearStillFireUpToFourSecondsAfterLeaving) {
    CreatureFixture f;
    f.startCreature(20);  // one frame near: one attack waiting
    f.place("Runner", {120, 0, 0});
    // Clearing the trigger makes sure that one seen later comes from the attack still waiting.
    f.anim().resetTrigger("attack");
    f.seconds(4.1);
    EXPECT_TRUE(f.anim().isTriggerSet("attack"));
    EXPECT_FALSE(f.anim().enabled());
    f.anim().resetTrigger("attack");
    // Five seconds outlast the longest wait, so an attack begun while the runner was far would
    // have shown by now.
    f.seconds(5);
    EXPECT_FALSE(f.anim().isTriggerSet("attack"));
    EXPECT_EQ(f.animator().routineCount("attack"), 0);
}

}  // namespace
}  // namespace lompat
