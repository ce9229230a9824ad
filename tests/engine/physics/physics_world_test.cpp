// The Bullet bridge driven through a world: falling and resting, triggers and collisions
// with their order, switched-off colliders, kinematic and moving bodies, riding a parent,
// teleports, compound bodies, clean-up and determinism.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace lompat {
namespace {

std::vector<std::string> events;

// Writes "self enter other", "self exit other" and "self hit other" for its object.
class Recorder : public Component {
public:
    std::function<void(Collider&)> onEnter;  // runs after the entry is written down
    Collision last;
    void onTriggerEnter(Collider& other) override {
        events.push_back(object().name() + " enter " + other.object().name());
        if (onEnter) onEnter(other);
    }
    void onTriggerExit(Collider& other) override { events.push_back(object().name() + " exit " + other.object().name()); }
    void onCollisionEnter(Collision& c) override {
        last = c;
        events.push_back(object().name() + " hit " + c.object().name());
    }
};

// Moves its object by position in every physics step, as the game's moving platforms do.
class Mover : public Component {
public:
    Vec3 perStep{0, 0, 0};
    void onPhysicsStep() override { object().transform().translate(perStep); }
};

int count(const std::string& e) {
    int n = 0;
    for (auto& x : events) n += x == e;
    return n;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        Log::clear();
    }

    // One frame of 0.02 s: exactly one physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02);
    }

    Object& make(const std::string& name, Vec3 at, Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        o.transform().setPosition(at);
        o.add<Recorder>();
        return o;
    }
    BoxCollider& box(Object& o, Vec3 size, bool trigger = false) {
        auto& b = o.add<BoxCollider>();
        b.size = size;
        b.isTrigger = trigger;
        return b;
    }
    // A 20 x 1 x 20 ground whose top is at y = 0, with a trigger 0.2 higher.
    Object& ground(bool withTrigger = true) {
        Object& g = make("Ground", {0, -0.5f, 0});
        box(g, {20, 1, 20});
        if (withTrigger) box(g, {20, 1.4f, 20}, true);
        return g;
    }
    Object& fallingBox(const std::string& name, Vec3 at) {
        Object& o = make(name, at);
        o.add<Rigidbody>();
        box(o, {1, 1, 1});
        return o;
    }
    // A dynamic unit box without gravity: it stays where it is put.
    Object& floatingBox(const std::string& name, Vec3 at) {
        Object& o = fallingBox(name, at);
        o.get<Rigidbody>()->useGravity = false;
        return o;
    }
    // A static trigger cube.
    Object& zone(const std::string& name, Vec3 at, float size = 4) {
        Object& z = make(name, at);
        box(z, {size, size, size}, true);
        return z;
    }

    World world;
    PhysicsWorld physics{world};
};

TEST_F(PhysicsTest, ABodyFallsOntoTheGroundEntersItsTriggerOnceAndRests) {
    ground();
    Object& b = fallingBox("Box", {0, 3, 0});
    steps(45);
    EXPECT_EQ(count("Box enter Ground"), 1);
    EXPECT_EQ(count("Ground enter Box"), 1);
    EXPECT_EQ(count("Box hit Ground"), 1);
    EXPECT_EQ(count("Ground hit Box"), 1);
    steps(200);  // rests, then sleeps: nothing more
    EXPECT_EQ(count("Box enter Ground"), 1);
    EXPECT_EQ(count("Box hit Ground"), 1);
    EXPECT_EQ(count("Box exit Ground"), 0);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 1e-3);
    EXPECT_TRUE(physics.asleep(*b.get<Rigidbody>()));
    // Leaving: one exit, from sleep.
    b.get<Rigidbody>()->setVelocity({0, 8, 0});
    steps(10);
    EXPECT_EQ(count("Box exit Ground"), 1);
    EXPECT_EQ(count("Ground exit Box"), 1);
    steps(100);  // falls back: a second entry
    EXPECT_EQ(count("Box enter Ground"), 2);
    EXPECT_EQ(count("Box exit Ground"), 1);
}

TEST_F(PhysicsTest, ACollisionStartReportsPointNormalAndImpactVelocity) {
    ground(false);
    Object& b = fallingBox("Box", {2, 2, 0});
    steps(40);
    ASSERT_EQ(count("Box hit Ground"), 1);
    const Collision& onBox = b.get<Recorder>()->last;
    EXPECT_NEAR(onBox.normal.y, 1, 1e-4);  // from the ground towards the box
    EXPECT_NEAR(onBox.point.y, 0, 0.1);  // within the first step's penetration
    EXPECT_NEAR(onBox.point.x, 2, 0.6);
    EXPECT_GT(onBox.relativeVelocity.y, 4);  // the ground comes up at the falling box
    const Collision& onGround = world.find("Ground")->get<Recorder>()->last;
    EXPECT_NEAR(onGround.normal.y, -1, 1e-4);
    EXPECT_LT(onGround.relativeVelocity.y, -4);
    EXPECT_EQ(&onGround.object(), &b);
}

TEST_F(PhysicsTest, ADynamicBoxLandsAndStaysOnAStaticBox) {
    Object& base = make("Base", {0, 1, 0});
    box(base, {2, 2, 2});  // top at y = 2
    Object& b = fallingBox("Box", {0.3f, 5, 0});
    steps(300);
    Vec3 p = b.transform().position();
    EXPECT_NEAR(p.y, 2.5f, 1e-3);
    EXPECT_NEAR(p.x, 0.3f, 1e-2);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().y, 0, 1e-3);
}

TEST_F(PhysicsTest, GravityFallsAsExpectedAndVelocityIsSynced) {
    Object& b = fallingBox("Box", {0, 100, 0});
    steps(50);  // one second
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().y, -9.81f, 1e-3);
    EXPECT_NEAR(b.transform().position().y, 100 - 0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsTest, KinematicAndGravityFreeBodiesDoNotFall) {
    Object& k = fallingBox("Kinematic", {0, 5, 0});
    k.get<Rigidbody>()->isKinematic = true;
    Object& f = fallingBox("Floating", {3, 5, 0});
    f.get<Rigidbody>()->useGravity = false;
    steps(50);
    EXPECT_EQ(k.transform().position(), Vec3(0, 5, 0));
    EXPECT_EQ(f.transform().position(), Vec3(3, 5, 0));
    // Switched on later, gravity takes hold.
    f.get<Rigidbody>()->useGravity = true;
    steps(10);
    EXPECT_LT(f.transform().position().y, 4.9f);
}

TEST_F(PhysicsTest, SetVelocityUpwardMakesABodyRiseAndAnImpulseAddsToIt) {
    ground(false);
    Object& b = fallingBox("Box", {0, 0.5f, 0});
    steps(20);
    float rest = b.transform().position().y;
    b.get<Rigidbody>()->setVelocity({0, 5, 0});
    steps(10);  // 0.2 s: up about 0.8
    EXPECT_GT(b.transform().position().y, rest + 0.6f);
    EXPECT_GT(b.get<Rigidbody>()->velocity().y, 2.5f);
    // addImpulse: a velocity change of impulse / mass.
    Object& c = floatingBox("Puck", {5, 10, 0});
    c.get<Rigidbody>()->mass = 2;
    steps(1);
    c.get<Rigidbody>()->addImpulse({4, 0, 0});
    steps(1);
    EXPECT_NEAR(c.get<Rigidbody>()->velocity().x, 2, 1e-5);
}

TEST_F(PhysicsTest, ATeleportMovesTheBodyAndKeepsItsVelocity) {
    Object& b = floatingBox("Box", {0, 50, 0});
    b.get<Rigidbody>()->setVelocity({1, 0, 0});
    steps(5);
    b.transform().setPosition({10, 20, 30});
    steps(1);
    EXPECT_NEAR(b.transform().position().x, 10.02f, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 20, 1e-4);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().x, 1, 1e-5);
    // A teleport into a trigger is seen in that step.
    zone("Zone", {-20, 0, 0});
    steps(1);
    b.transform().setPosition({-20, 0, 0});
    steps(1);
    EXPECT_EQ(count("Box enter Zone"), 1);
}

TEST_F(PhysicsTest, ABodyParentedToAMovingPlatformRidesAlong) {
    Object& platform = make("Platform", {0, 0, 0});
    box(platform, {4, 1, 4});  // top at 0.5
    auto& mover = platform.add<Mover>();
    Object& rider = fallingBox("Rider", {0, 1.2f, 0});
    steps(50);  // lands on the still platform
    ASSERT_NEAR(rider.transform().position().y, 1.0f, 1e-3);
    rider.setParent(&platform);
    mover.perStep = {0.05f, 0, 0};  // 2.5 units per second
    steps(40);
    Vec3 p = rider.transform().position();
    EXPECT_NEAR(platform.transform().position().x, 2.0f, 1e-4);
    EXPECT_NEAR(p.x, 2.0f, 0.02f);  // carried by the parent, not dragged twice
    EXPECT_NEAR(p.y, 1.0f, 2e-3);
    // Unparented, it stays behind as the platform moves on, and then falls off.
    rider.setParent(nullptr);
    steps(20);
    EXPECT_NEAR(rider.transform().position().x, 2.0f, 0.05f);
    steps(80);
    EXPECT_LT(rider.transform().position().y, 0.5f);
}

// A rider with a Rigidbody of its own (and a trigger child) standing on a moving platform,
// destroyed with it: when the rider's Rigidbody goes first, its box passes to the
// platform's body, which empties the rider's body and removes it; removing it a second
// time corrupted the table of poses.
TEST_F(PhysicsTest, ARiderWithItsOwnBodyGoesCleanlyWithItsMovingPlatform) {
    Object& other = floatingBox("Other", {5, 5, 5});
    Object& platform = fallingBox("Platform", {0, 0, 0});
    platform.get<Rigidbody>()->isKinematic = true;
    platform.add<Mover>().perStep = {0.02f, 0, 0};
    Object& rider = fallingBox("Rider", {0, 1.2f, 0});
    box(make("Collector", {0, 1.2f, 0}, &rider), {0.5f, 0.5f, 0.5f}, true);
    rider.setParent(&platform);
    steps(10);
    EXPECT_EQ(physics.bodyCount(), 4u);
    world.destroy(platform);
    steps(2);
    EXPECT_EQ(physics.bodyCount(), 1u);
    // A body freed twice would be handed out twice: two of these would share one.
    std::vector<Object*> late;
    for (int i = 0; i < 4; ++i) late.push_back(&floatingBox("Late" + std::to_string(i), {-5, 5, float(i) * 3}));
    late.push_back(&fallingBox("Falling", {5, 9, -5}));
    steps(5);
    EXPECT_EQ(physics.bodyCount(), 6u);
    EXPECT_NEAR(other.transform().position().y, 5.0f, 1e-4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(late[i]->transform().position().y, 5.0f, 1e-4) << i;
        EXPECT_NEAR(late[i]->transform().position().z, float(i) * 3, 1e-4) << i;
    }
    EXPECT_LT(late[4]->transform().position().y, 8.97f);  // falling
    for (Object* o : late) world.destroy(*o);
    steps(2);
    EXPECT_EQ(physics.bodyCount(), 1u);
}

TEST_F(PhysicsTest, AStaticColliderMovedByItsTransformPushesBodies) {
    ground(false);
    Object& wall = make("Wall", {-3, 1, 0});
    box(wall, {1, 2, 4});
    wall.add<Mover>().perStep = {0.04f, 0, 0};
    Object& b = fallingBox("Box", {0, 0.5f, 0});
    steps(100);  // the wall has come from -3 to +1
    EXPECT_GT(b.transform().position().x, 1.4f);
    EXPECT_GE(count("Box hit Wall"), 1);
}

TEST_F(PhysicsTest, ASwitchedOffColliderGivesNoEventsAndNoCollisionsUntilSwitchedOn) {
    Object& g = ground();
    auto& solid = *g.get<BoxCollider>();
    Object& b = fallingBox("Box", {0, 3, 0});
    solid.setEnabled(false);
    for (auto& c : g.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isTrigger) col->setEnabled(false);
    steps(60);
    EXPECT_TRUE(events.empty());
    EXPECT_LT(b.transform().position().y, -3);  // fell through
    b.transform().setPosition({0, 3, 0});
    b.get<Rigidbody>()->setVelocity({0, 0, 0});
    solid.setEnabled(true);
    steps(60);
    EXPECT_EQ(count("Box hit Ground"), 1);
    EXPECT_EQ(count("Box enter Ground"), 0);  // the trigger is still off
    EXPECT_NEAR(b.transform().position().y, 0.5f, 1e-3);
}

TEST_F(PhysicsTest, AColliderSwitchedOffWhileInsideLeavesWithoutAnExitAndReentersWhenBack) {
    auto& trigger = *zone("Zone", {0, 0, 0}).get<BoxCollider>();
    Object& b = floatingBox("Box", {0, 0, 0});
    steps(2);
    EXPECT_EQ(count("Box enter Zone"), 1);
    trigger.setEnabled(false);
    steps(5);
    EXPECT_EQ(count("Box exit Zone"), 0);
    trigger.setEnabled(true);
    steps(1);
    EXPECT_EQ(count("Box enter Zone"), 2);
    // Deactivating the body's object works the same way.
    b.setActive(false);
    steps(3);
    b.setActive(true);
    steps(1);
    EXPECT_EQ(count("Box enter Zone"), 3);
    EXPECT_EQ(count("Box exit Zone"), 0);
}

TEST_F(PhysicsTest, AColliderSwitchedOffByAnEarlierHandlerOfTheSameStepGetsNothing) {
    Object& z = zone("Zone", {0, 0, 0});
    Object& first = floatingBox("First", {0, 0, 0});
    Object& second = floatingBox("Second", {0.5f, 0, 0});
    // The zone's pairs come in creation order: First's entry runs first and switches
    // Second's collider off before Second's entry is delivered.
    z.get<Recorder>()->onEnter = [&](Collider& other) {
        if (&other.object() == &first) second.get<BoxCollider>()->setEnabled(false);
    };
    steps(1);
    EXPECT_EQ(count("Zone enter First"), 1);
    EXPECT_EQ(count("Zone enter Second"), 0);
    EXPECT_EQ(count("Second enter Zone"), 0);
}

TEST_F(PhysicsTest, DestroyingAnObjectWhileInsideGivesNoEventsAndRemovesItsBodies) {
    zone("Zone", {0, 0, 0});
    Object& b = floatingBox("Box", {0, 0, 0});
    steps(1);
    std::size_t withBox = physics.bodyCount();
    world.destroy(b);
    steps(3);
    EXPECT_EQ(physics.bodyCount(), withBox - 1);
    EXPECT_EQ(count("Zone exit Box"), 0);
    EXPECT_EQ(physics.touchingPairs(), 0u);
}

TEST_F(PhysicsTest, TwoStaticTriggersDoNotReportEachOther) {
    Object& a = make("A", {0, 0, 0});
    box(a, {2, 2, 2}, true);
    Object& b = make("B", {0.5f, 0, 0});
    box(b, {2, 2, 2}, true);
    box(b, {1, 1, 1});
    steps(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsTest, ATriggerThatLooksForOneLayerSeesOnlyColliderOnItAndFollowsLayerChanges) {
    Object& sight = zone("Sight", {0, 5, 0});
    sight.get<BoxCollider>()->contactLayers = 1 << 8;
    Object& player = floatingBox("Player", {-1.2f, 5, 0});
    player.get<BoxCollider>()->layer = 8;
    Object& other = floatingBox("Other", {1, 5, 0});
    floatingBox("Far", {1, 5, 0.5f});
    steps(2);
    // Only the player's pair; the two boxes on layer 0 still touch each other.
    EXPECT_EQ(events, (std::vector<std::string>{"Sight enter Player", "Player enter Sight", "Other hit Far", "Far hit Other"}));
    events.clear();
    other.get<BoxCollider>()->layer = 8;  // now it is seen
    player.get<BoxCollider>()->layer = 3;  // and the player is not
    steps(2);
    EXPECT_EQ(count("Sight exit Player"), 1);
    EXPECT_EQ(count("Sight enter Other"), 1);
    EXPECT_EQ(count("Sight enter Far"), 0);
}

TEST_F(PhysicsTest, SolidCollidersWhoseLayersDoNotMeetPassThroughEachOther) {
    Object& g = ground(false);
    g.get<BoxCollider>()->contactLayers = ~(1 << 6);
    Object& ghost = fallingBox("Ghost", {-3, 2, 0});
    ghost.get<BoxCollider>()->contactLayers = 1 << 5;  // leaves out the ground's layer 0
    Object& shade = fallingBox("Shade", {0, 2, 0});
    shade.get<BoxCollider>()->layer = 6;  // left out by the ground
    Object& box = fallingBox("Box", {3, 2, 0});
    steps(60);
    EXPECT_LT(ghost.transform().position().y, -2);
    EXPECT_LT(shade.transform().position().y, -2);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"Ground hit Box", "Box hit Ground"}));
}

TEST_F(PhysicsTest, APartOfACompoundBodyOnALayerTheOtherLeavesOutDoesNotTouchIt) {
    Object& g = ground(false);
    g.get<BoxCollider>()->contactLayers = ~(1 << 2);
    Object& body = make("Body", {0, 3, 0});
    body.add<Rigidbody>().freezeRotation = true;
    Object& foot = make("Foot", {0, 0, 0}, &body);
    box(foot, {1, 1, 1});
    foot.transform().setLocalPosition({1, -1, 0});
    Object& ghost = make("Ghost", {0, 0, 0}, &body);
    box(ghost, {1, 1, 1}).layer = 2;  // hangs a unit lower than the foot
    ghost.transform().setLocalPosition({-1, -2, 0});
    steps(150);
    // The body rests on its foot; the lower part is sunk in the ground, untouched.
    EXPECT_NEAR(foot.transform().position().y, 0.5f, 1e-3);
    EXPECT_NEAR(ghost.transform().position().y, -0.5f, 1e-3);
    EXPECT_EQ(count("Foot hit Ground"), 1);
    EXPECT_EQ(count("Ghost hit Ground"), 0);
    EXPECT_EQ(count("Ground hit Ghost"), 0);
}

TEST_F(PhysicsTest, ExitsComeBeforeEntriesBeforeCollisionsAndEachKindInCreationOrder) {
    ground(false);
    zone("ZoneA", {-10, 5, 0}, 2);
    zone("ZoneB", {10, 5, 0}, 2);
    // Bodies made in reverse order of their zones, to show the order is by sequence.
    Object& toB = floatingBox("ToB", {30, 5, 0});
    Object& toA = floatingBox("ToA", {-30, 5, 0});
    Object& leaving = floatingBox("Leaving", {10, 5, 0});
    Object& lander = floatingBox("Lander", {0, 3, 0});
    steps(1);
    ASSERT_EQ(count("Leaving enter ZoneB"), 1);
    events.clear();
    // All in one step: Leaving exits ZoneB, ToA and ToB enter, Lander is put on the ground.
    leaving.transform().setPosition({50, 5, 0});
    toA.transform().setPosition({-10, 5, 0});
    toB.transform().setPosition({10, 5, 0});
    lander.transform().setPosition({0, 0.5f, 0});
    lander.get<Rigidbody>()->setVelocity({0, -1, 0});
    steps(1);
    std::vector<std::string> expected = {"ZoneB exit Leaving", "Leaving exit ZoneB", "ZoneA enter ToA", "ToA enter ZoneA",
                                         "ZoneB enter ToB",    "ToB enter ZoneB",    "Ground hit Lander", "Lander hit Ground"};
    EXPECT_EQ(events, expected);
}

// A pile far denser than the bridge first makes room for (every sight sphere overlaps
// nearly every other body): its tables grow while pairs begin and end all the time, and
// each step's events still come exits first, then entries, then collision starts, each
// kind by pair and each pair delivered to both sides; the entries minus the exits are
// what overlaps at the end.
struct PileEvent {
    int step, kind;  // 0 exit, 1 entry, 2 collision start
    std::uint64_t self, other;  // collider sequences
};
std::vector<PileEvent> pileEvents;
int pileStep = 0;

class PileLog : public Component {
public:
    Collider* own = nullptr;
    void onTriggerExit(Collider& other) override { note(0, other); }
    void onTriggerEnter(Collider& other) override { note(1, other); }
    void onCollisionEnter(Collision& c) override { note(2, *c.collider); }

private:
    void note(int kind, Collider& other) {
        pileEvents.push_back({pileStep, kind, own->sequence(), other.sequence()});
    }
};

TEST_F(PhysicsTest, ADensePileGrowsThePairTablesAndKeepsTheEventOrder) {
    pileEvents.clear();
    pileStep = 0;
    // A pit 4 wide, and forty balls with sight spheres dropped into it from a column.
    Object& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<PileLog>().own = &floor.add<BoxCollider>();
    floor.get<BoxCollider>()->size = Vec3(8, 1, 8);
    for (int i = 0; i < 4; ++i) {
        Object& wall = world.createObject("Wall");
        const float s = i % 2 ? 1.f : -1.f;
        wall.transform().setPosition(i < 2 ? Vec3(2.5f * s, 2, 0) : Vec3(0, 2, 2.5f * s));
        auto& box = wall.add<BoxCollider>();
        box.size = i < 2 ? Vec3(1, 4, 6) : Vec3(6, 4, 1);
        wall.add<PileLog>().own = &box;
    }
    constexpr int kBalls = 40;
    constexpr float kRadius = 0.5f, kSight = 2;
    std::vector<Object*> balls;
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < kBalls; ++i) {
        Object& b = world.createObject("Ball");
        b.transform().setPosition({0.3f * static_cast<float>(i % 3) - 0.3f, 1 + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i % 2)});
        b.add<Rigidbody>().freezeRotation = true;
        b.add<SphereCollider>().radius = kRadius;
        b.add<PileLog>().own = b.get<SphereCollider>();
        Object& sight = world.createObject("Sight", &b);
        auto& s = sight.add<SphereCollider>();
        s.radius = kSight;
        s.isTrigger = true;
        sight.add<PileLog>().own = &s;
        balls.push_back(&b);
        spheres.push_back(b.get<SphereCollider>());
        spheres.push_back(&s);
    }
    const std::size_t colliders = 5 + 2 * kBalls;
    std::size_t most = 0;
    std::uint32_t seed = 7;
    for (pileStep = 0; pileStep < 600; ++pileStep) {
        // Now and then a few balls are kicked about, so pairs keep beginning and ending;
        // the last 120 steps let the pile settle for the final look.
        if (pileStep > 200 && pileStep < 480 && pileStep % 25 == 0)
            for (int k = 0; k < 6; ++k) {
                seed = seed * 1664525u + 1013904223u;
                Object& b = *balls[seed % kBalls];
                const float x = static_cast<float>(seed >> 8 & 0xff) / 128.f - 1, z = static_cast<float>(seed >> 16 & 0xff) / 128.f - 1;
                b.get<Rigidbody>()->setVelocity({4 * x, 6, 4 * z});
            }
        steps(1);
        most = std::max(most, physics.touchingPairs());
        if (pileStep % 20 == 0 || pileStep > 590) { Vec3 p = balls[39]->transform().position(); printf("step %d ball39 %.3f %.3f %.3f asleep %d sight %.3f %.3f %.3f\n", pileStep, p.x, p.y, p.z, physics.asleep(*balls[39]->get<Rigidbody>()), spheres[79]->object().transform().position().x, spheres[79]->object().transform().position().y, spheres[79]->object().transform().position().z); }
    }
    EXPECT_GT(most, 8 * colliders);
    printf("seq37 %llu seq79 %llu\n", (unsigned long long)spheres[37]->sequence(), (unsigned long long)spheres[79]->sequence());
    for (auto& e : pileEvents) if ((e.self == spheres[37]->sequence() && e.other == spheres[79]->sequence())) printf("ev step %d kind %d\n", e.step, e.kind);

    // Order within each step, and both sides of each pair one after the other.
    auto key = [](const PileEvent& e) { return std::tuple(e.step, e.kind, std::min(e.self, e.other), std::max(e.self, e.other)); };
    ASSERT_EQ(pileEvents.size() % 2, 0u);
    for (std::size_t i = 0; i + 1 < pileEvents.size(); i += 2) {
        const PileEvent& first = pileEvents[i];
        const PileEvent& second = pileEvents[i + 1];
        ASSERT_EQ(key(first), key(second)) << "event " << i;
        EXPECT_LT(first.self, first.other) << "event " << i;
        EXPECT_EQ(first.self, second.other) << "event " << i;
        if (i + 2 < pileEvents.size()) {
            ASSERT_LT(key(first), key(pileEvents[i + 2])) << "event " << i;
        }
    }
    // Entries minus exits per trigger pair against the overlaps of the spheres at the end.
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> inside;
    for (std::size_t i = 0; i < pileEvents.size(); i += 2) {
        const PileEvent& e = pileEvents[i];
        if (e.kind == 2) continue;
        int& n = inside[{e.self, e.other}];
        n += e.kind == 1 ? 1 : -1;
        ASSERT_TRUE(n == 0 || n == 1) << "event " << i;
    }
    int checked = 0;
    for (std::size_t i = 0; i < spheres.size(); ++i)
        for (std::size_t j = i + 1; j < spheres.size(); ++j) {
            // Pairs with a trigger, of two balls: a ball's sight never sees the ball itself.
            if ((!spheres[i]->isTrigger && !spheres[j]->isTrigger) || i / 2 == j / 2) continue;
            const float reach = spheres[i]->radius + spheres[j]->radius;
            const float d = distance(spheres[i]->object().transform().position(), spheres[j]->object().transform().position());
            if (std::fabs(d - reach) < 0.05f) continue;  // too close to call
            auto k = std::pair(std::min(spheres[i]->sequence(), spheres[j]->sequence()), std::max(spheres[i]->sequence(), spheres[j]->sequence()));
            EXPECT_EQ(inside.contains(k) && inside[k] == 1, d < reach) << "spheres " << i << " and " << j << " d " << d << " reach " << reach << " asleep " << physics.asleep(*spheres[i-i%2]->object().get<Rigidbody>()) << physics.asleep(*spheres[j-j%2]->object().get<Rigidbody>());
            ++checked;
        }
    EXPECT_GT(checked, kBalls * kBalls);
}

// The broadphase has room for a fixed number of objects and is replaced by a larger one
// when a body comes beyond it: bodies resting, in zones and falling carry on as they were.
TEST_F(PhysicsTest, MoreBodiesThanTheBroadphaseFirstHoldsCarryOnAcrossItsGrowth) {
    ground(false);
    zone("Zone", {0, 1, 0});
    Object& rests = fallingBox("Rests", {0, 0.5f, 0});
    Object& falls = fallingBox("Falls", {3, 8, 3});
    steps(20);
    ASSERT_EQ(count("Rests enter Zone"), 1);
    ASSERT_EQ(count("Rests hit Ground"), 1);
    // A row of small static boxes far below, in two lots: the second goes past the room.
    auto row = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            Object& o = world.createObject("Row");
            o.transform().setPosition({-8000.f + 2.f * static_cast<float>(i), -100, 0});
            o.add<BoxCollider>().size = Vec3(0.5f, 0.5f, 0.5f);
        }
    };
    row(0, 4000);
    steps(1);
    events.clear();
    row(4000, 4300);
    steps(100);
    EXPECT_EQ(physics.bodyCount(), 4300u + 4u);
    EXPECT_NEAR(rests.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(falls.transform().position().y, 0.5f, 0.02f);
    std::vector<std::string> expected = {"Ground hit Falls", "Falls hit Ground"};
    EXPECT_EQ(events, expected);
}

// A body moved by the physics alone carries the trigger on its object and those of its
// children: they follow it in the next step, with no other transform written in between,
// also once it wakes from sleep.
TEST_F(PhysicsTest, TriggersOnABodyFollowItWhenOnlyThePhysicsMovesIt) {
    ground(false);
    zone("Zone", {2, 1, 0}, 2);
    Object& ball = make("Ball", {0, 3, 0});
    ball.add<Rigidbody>().freezeRotation = true;
    ball.add<SphereCollider>().radius = 0.5f;
    auto& own = ball.add<SphereCollider>();
    own.isTrigger = true;
    own.radius = 0.6f;
    Object& sight = make("Sight", {0, 3, 0}, &ball);
    auto& s = sight.add<SphereCollider>();
    s.isTrigger = true;
    s.radius = 0.6f;
    steps(200);
    ASSERT_TRUE(physics.asleep(*ball.get<Rigidbody>()));
    // A hop into the zone, and along the ground out of it again.
    for (Vec3 v : {Vec3(2.4f, 3, 0), Vec3(6, 0, 0)}) {
        events.clear();
        ball.get<Rigidbody>()->setVelocity(v);
        steps(100);
        const char* kind = v.y > 0 ? " enter " : " exit ";
        EXPECT_EQ(count(std::string("Ball") + kind + "Zone"), 2) << kind;  // its solid sphere and its trigger
        EXPECT_EQ(count(std::string("Sight") + kind + "Zone"), 1) << kind;
        EXPECT_EQ(count(std::string("Zone") + kind + "Sight"), 1) << kind;
    }
}

TEST_F(PhysicsTest, AKinematicBodyMovedIntoAStaticTriggerEntersIt) {
    zone("Zone", {0, 0, 0});
    Object& k = floatingBox("Mover", {10, 0, 0});
    k.get<Rigidbody>()->isKinematic = true;
    steps(2);
    k.transform().setPosition({1, 0, 0});
    steps(1);
    EXPECT_EQ(count("Mover enter Zone"), 1);
    k.transform().setPosition({10, 0, 0});
    steps(1);
    EXPECT_EQ(count("Mover exit Zone"), 1);
}

TEST_F(PhysicsTest, ABodyMovingAboutDeepInsideALargeTriggerStaysInsideUntilItLeaves) {
    Object& z = zone("Zone", {0, 0, 0}, 20);
    Object& b = floatingBox("Box", {0, 0, 0});
    // Wandering about well inside, then across the wall, out, and in again.
    const Vec3 path[] = {{0, 0, 0}, {3, 0, 0}, {-6, 2, 5}, {8, -8, 8}, {9.4f, 0, 0}, {10.3f, 0, 0}, {30, 0, 0}, {5, 0, 0}};
    const char* expected[] = {"enter", "", "", "", "", "", "exit", "enter"};
    for (std::size_t i = 0; i < std::size(path); ++i) {
        events.clear();
        b.transform().setPosition(path[i]);
        steps(3);
        std::string want = expected[i][0] ? std::string("Box ") + expected[i] + " Zone" : "";
        EXPECT_EQ(events.size(), want.empty() ? 0u : 2u) << "at step " << i;
        if (!want.empty()) {
            EXPECT_EQ(count(want), 1) << "at step " << i;
        }
    }
    // Turned by 45 degrees, the zone no longer holds a point its old corner held.
    b.transform().setPosition({9, 0, 9});
    steps(3);
    events.clear();
    z.transform().setEulerAngles({0, 45, 0});
    steps(3);
    EXPECT_EQ(count("Box exit Zone"), 1);
}

// A step looks only at bodies something touched: each change reaches a body asleep on
// the ground, whether it comes through a field, a call or a transform, its own or that
// of a zone moved onto it.
TEST_F(PhysicsTest, ABodyAsleepHearsEveryChange) {
    auto y = [](const Object& b) { return b.transform().position().y; };
    struct Case {
        const char* what;
        std::function<void(Object& box, Object& zone)> change;
        int steps;
        std::function<bool(const Object& box)> seen;
    } cases[] = {
        {"an impulse", [](Object& b, Object&) { b.get<Rigidbody>()->addImpulse({0, 4, 0}); }, 10,
         [&](const Object& b) { return y(b) > 0.8f; }},
        {"a teleport", [](Object& b, Object&) { b.transform().setPosition({3, 0.5f, 0}); }, 2,
         [](const Object& b) { return std::fabs(b.transform().position().x - 3) < 1e-2f; }},
        {"a taller box", [](Object& b, Object&) { b.get<BoxCollider>()->size = {1, 3, 1}; }, 40,
         [&](const Object& b) { return y(b) > 1.3f; }},
        {"gravity off and a push", [](Object& b, Object&) {
             b.get<Rigidbody>()->useGravity = false;
             b.get<Rigidbody>()->setVelocity({0, 1, 0});
         }, 50, [&](const Object& b) { return y(b) > 1.2f; }},
        {"a zone moved onto it", [](Object&, Object& z) { z.transform().setPosition({0, 0.5f, 0}); }, 1,
         [](const Object&) { return count("Box enter Zone") == 1; }},
    };
    for (const auto& c : cases) {
        events.clear();
        Object& g = ground(false);
        Object& z = zone("Zone", {10, 0.5f, 10}, 2);
        Object& b = fallingBox("Box", {0, 0.5f, 0});
        steps(200);
        ASSERT_TRUE(physics.asleep(*b.get<Rigidbody>())) << c.what;
        c.change(b, z);
        steps(c.steps);
        EXPECT_TRUE(c.seen(b)) << c.what << ": y " << y(b);
        for (Object* o : {&b, &z, &g}) world.destroy(*o);
        steps(1);
    }
}

TEST_F(PhysicsTest, ASolidColliderMadeATriggerLetsBodiesThroughAndReportsEntries) {
    Object& g = ground(false);
    Object& b = fallingBox("Box", {0, 0.5f, 0});
    steps(20);
    ASSERT_EQ(count("Box hit Ground"), 1);
    g.get<BoxCollider>()->isTrigger = true;
    steps(1);
    EXPECT_EQ(count("Box enter Ground"), 1);
    steps(60);
    EXPECT_LT(b.transform().position().y, -2);  // fell through and out of the ground
    EXPECT_EQ(count("Box exit Ground"), 1);
    EXPECT_EQ(count("Box hit Ground"), 1);
}

TEST_F(PhysicsTest, ChildCollidersWithoutTheirOwnRigidbodyArePartOfTheParentsBody) {
    ground(false);
    Object& body = make("Body", {0, 3, 0});
    body.add<Rigidbody>().freezeRotation = true;
    Object& foot = make("Foot", {0, -1, 0}, &body);
    box(foot, {1, 1, 1});
    foot.transform().setLocalPosition({0, -1, 0});
    steps(150);
    // The body rests on its child's box: the foot's bottom is on the ground.
    EXPECT_NEAR(foot.transform().position().y, 0.5f, 1e-3);
    EXPECT_NEAR(body.transform().position().y, 1.5f, 1e-3);
    EXPECT_EQ(count("Foot hit Ground"), 1);  // reported on the collider's own object
    // A trigger on a child follows the body and never touches the body itself.
    Object& sensor = make("Sensor", {0, 0, 0}, &body);
    box(sensor, {3, 3.4f, 3}, true);
    sensor.transform().setLocalPosition({0, 0, 0});
    steps(2);
    EXPECT_EQ(count("Sensor enter Foot"), 0);
    EXPECT_EQ(count("Sensor enter Body"), 0);
    EXPECT_EQ(count("Sensor enter Ground"), 1);
}

TEST_F(PhysicsTest, ShapesFollowFieldChangesAndScale) {
    ground(false);
    Object& s = make("Ball", {0, 3, 0});
    s.add<Rigidbody>();
    auto& sphere = s.add<SphereCollider>();
    steps(100);
    EXPECT_NEAR(s.transform().position().y, 0.5f, 1e-3);
    sphere.radius = 1;
    steps(100);
    EXPECT_NEAR(s.transform().position().y, 1.0f, 1e-3);
    s.transform().setLocalScale({2, 2, 2});
    steps(100);
    EXPECT_NEAR(s.transform().position().y, 2.0f, 1e-3);
    // A capsule along z lies on its side; center offsets the shape.
    Object& c = make("Capsule", {5, 3, 0});
    c.add<Rigidbody>().freezeRotation = true;
    auto& cap = c.add<CapsuleCollider>();
    cap.direction = 2;
    cap.center = {0, 0.5f, 0};
    steps(100);
    EXPECT_NEAR(c.transform().position().y, 0.0f, 1e-3);
}

TEST_F(PhysicsTest, MeshCollidersUseBuiltInMeshesAndABoxForUnknownOnes) {
    Object& floor = make("Floor", {0, 0, 0});
    floor.add<MeshCollider>().mesh = "plane";
    Object& cube = make("Cube", {0, 3, 0});
    cube.add<Rigidbody>();
    cube.add<MeshCollider>().mesh = "cube";
    Object& odd = make("Odd", {3, 3, 0});
    odd.transform().setLocalScale({1, 2, 1});
    odd.add<Rigidbody>().freezeRotation = true;
    odd.add<MeshCollider>().mesh = "statue";
    steps(150);
    EXPECT_NEAR(cube.transform().position().y, 0.5f, 1e-3);
    EXPECT_NEAR(odd.transform().position().y, 1.0f, 1e-3);
    int lines = 0;
    for (auto& l : Log::lines()) lines += l.find("no built-in mesh \"statue\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(PhysicsTest, ABodyAddedToAWorldAlreadyRunningIsPickedUpAndRemovedWithItsComponent) {
    World other;
    Object& g = other.createObject("G");
    g.add<BoxCollider>().size = {10, 1, 10};
    Object& b = other.createObject("B");
    b.transform().setPosition({0, 2, 0});
    b.add<Rigidbody>();
    b.add<BoxCollider>();
    {
        PhysicsWorld late(other);  // registers what is already live
        for (int i = 0; i < 100; ++i) other.frame(0.02);
        EXPECT_NEAR(b.transform().position().y, 1.0f, 1e-3);
        EXPECT_EQ(late.bodyCount(), 2u);
    }
    EXPECT_EQ(other.physics(), nullptr);
    other.frame(0.02);  // no physics, no crash
}

TEST_F(PhysicsTest, ASceneLoadRemovesEveryBodyOfTheOldScene) {
    ground();
    fallingBox("Box", {0, 3, 0});
    steps(30);
    EXPECT_GT(physics.bodyCount(), 0u);
    world.loadSceneNow("next", true);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.touchingPairs(), 0u);
    steps(2);
    EXPECT_EQ(physics.bodyCount(), 0u);
}

// The same inputs give bit-identical poses.
std::vector<Vec3> simulate() {
    World w;
    PhysicsWorld p(w);
    Object& g = w.createObject("G");
    g.transform().setPosition({0, -0.5f, 0});
    g.add<BoxCollider>().size = {30, 1, 30};
    std::vector<Object*> bodies;
    for (int i = 0; i < 40; ++i) {
        Object& o = w.createObject(std::string("B").append(std::to_string(i)));
        o.transform().setPosition({float(i % 5) * 0.7f, 1.f + float(i) * 0.9f, float(i % 3) * 0.4f});
        o.transform().setEulerAngles({float(i * 7), float(i * 13), 0});
        o.add<Rigidbody>();
        if (i % 2) o.add<SphereCollider>();
        else o.add<BoxCollider>();
        bodies.push_back(&o);
    }
    for (int f = 0; f < 300; ++f) {
        if (f == 100) bodies[3]->get<Rigidbody>()->setVelocity({2, 6, 0});
        if (f == 150) bodies[8]->transform().setPosition({0, 10, 0});
        w.frame(0.02);
    }
    std::vector<Vec3> out;
    for (Object* o : bodies) {
        out.push_back(o->transform().position());
        out.push_back(o->transform().eulerAngles());
    }
    return out;
}

TEST_F(PhysicsTest, TwoRunsWithTheSameInputsGiveBitIdenticalPoses) {
    std::vector<Vec3> a = simulate();
    std::vector<Vec3> b = simulate();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)), 0);
}

}  // namespace
}  // namespace lompat
