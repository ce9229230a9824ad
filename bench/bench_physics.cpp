// Cost of the physics bridge: 1,000 dynamic bodies on a ground stepped through a world
// with the bridge, side by side with bare Bullet stepping the same bodies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "alloc_hook.h"
#include "side_by_side.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {
using namespace lompat;

// Bullet's own heap use, counted apart from ours.
std::atomic<long long> bulletAllocations{0};
void* countedAlloc(size_t n) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void* countedAlignedAlloc(size_t n, int alignment) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::aligned_alloc(static_cast<size_t>(alignment), (n + static_cast<size_t>(alignment) - 1) / static_cast<size_t>(alignment) * static_cast<size_t>(alignment));
}
[[maybe_unused]] const bool hooked = [] {
    btAlignedAllocSetCustom(countedAlloc, std::free);
    btAlignedAllocSetCustomAligned(countedAlignedAlloc, std::free);
    return true;
}();

constexpr int kBodies = 1000;
constexpr double kStep = 0.02;

// Body i: a unit box (even i) or a sphere of radius 0.5 (odd i), on a 40 x 25 grid,
// just above the ground.
btVector3 startOf(int i) { return btVector3(float(i % 40) * 1.5f - 30.f, 0.55f, float(i / 40) * 1.5f - 18.f); }

// Bare Bullet with the bridge's world settings and the same bodies.
struct Bare {
    BulletWorld bullet;
    btBoxShape groundShape{btVector3(40, 0.5f, 40)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphereShape{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit Bare(bool sleeping) {
        btRigidBody::btRigidBodyConstructionInfo gi(0, nullptr, &groundShape);
        gi.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        gi.m_friction = BulletBodyDefaults::friction;
        bodies.push_back(std::make_unique<btRigidBody>(gi));
        bullet.world->addRigidBody(bodies.back().get());
        // The default angular drag of 0.05 as the bridge turns it into Bullet damping.
        float angularDamping = 1.f - std::pow(1.f - 0.05f * float(kStep), 1.f / float(kStep));
        for (int i = 0; i < kBodies; ++i) {
            btCollisionShape* shape = i % 2 ? static_cast<btCollisionShape*>(&sphereShape) : &boxShape;
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, shape, inertia);
            ci.m_startWorldTransform.setOrigin(startOf(i));
            ci.m_friction = BulletBodyDefaults::friction;
            ci.m_restitution = BulletBodyDefaults::restitution;
            ci.m_linearSleepingThreshold = BulletBodyDefaults::linearSleepingThreshold;
            ci.m_angularSleepingThreshold = BulletBodyDefaults::angularSleepingThreshold;
            ci.m_angularDamping = angularDamping;
            bodies.push_back(std::make_unique<btRigidBody>(ci));
            bullet.world->addRigidBody(bodies.back().get());
            if (!sleeping) bodies.back()->forceActivationState(DISABLE_DEACTIVATION);
        }
    }
    ~Bare() {
        for (auto& b : bodies) bullet.world->removeRigidBody(b.get());
    }
    void step() { bullet.step(kStep); }
    // Body 0 put somewhere else, as the game moves its runner.
    void teleport(btVector3 p) {
        btTransform t = bodies[1]->getWorldTransform();
        t.setOrigin(p);
        bodies[1]->setWorldTransform(t);
        bodies[1]->setInterpolationWorldTransform(t);
        bodies[1]->activate();
    }
    int awake() const {
        int n = 0;
        for (auto& b : bodies) n += b->getInvMass() > 0 && b->isActive();
        return n;
    }
};

// The same scene as objects and components, stepped by World::frame.
struct Bridged {
    World world;
    PhysicsWorld physics{world};
    std::vector<Rigidbody*> rigidbodies;

    explicit Bridged(bool sleeping) {
        physics.setSleeping(sleeping);
        Object& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.add<BoxCollider>().size = {80, 1, 80};
        for (int i = 0; i < kBodies; ++i) {
            Object& o = world.createObject("Body");
            btVector3 p = startOf(i);
            o.transform().setPosition({p.x(), p.y(), p.z()});
            rigidbodies.push_back(&o.add<Rigidbody>());
            if (i % 2) o.add<SphereCollider>();
            else o.add<BoxCollider>();
        }
    }
    void step() { world.frame(kStep); }  // one frame of 0.02 s: exactly one physics step
    void teleport(btVector3 p) { rigidbodies[0]->object().transform().setPosition({p.x(), p.y(), p.z()}); }
    int awake() const {
        int n = 0;
        for (auto* rb : rigidbodies) n += !physics.asleep(*rb);
        return n;
    }
};

// range(0): 0 keeps every body awake (all resting on the ground, in contact every step);
// 1 lets them fall asleep once at rest, as the game runs, while one body is moved by
// position every step, as the runner is; 2 lets every body sleep.
void BM_PhysicsBridgeAgainstBareBullet(benchmark::State& state) {
    const bool sleeping = state.range(0) >= 1;
    const bool mover = state.range(0) == 1;
    Bridged bridged(sleeping);
    Bare bare(sleeping);
    for (int i = 0; i < 300; ++i) {  // land and settle (and fall asleep)
        bridged.step();
        bare.step();
    }
    using Clock = std::chrono::steady_clock;
    bench::SideBySide times;
    long long before = bench::allocations.load();
    long long bulletBefore = bulletAllocations.load();
    // Each iteration steps both worlds for a block of steps, one world after the other,
    // so that each runs with its own data in the caches, as a game's one world does.
    constexpr int kBlock = 10;
    long long k = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            if (mover) bridged.teleport(startOf(0) + btVector3(float((k + i) % 25) * 0.02f, 0, 0));
            bridged.step();
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            if (mover) bare.teleport(startOf(0) + btVector3(float((k + i) % 25) * 0.02f, 0, 0));
            bare.step();
        }
        auto t2 = Clock::now();
        k += kBlock;
        times.add(std::chrono::duration<double>(t1 - t0).count() / kBlock, std::chrono::duration<double>(t2 - t1).count() / kBlock);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kBlock);
    }
    double n = static_cast<double>(state.iterations());
    long long allocs = bench::allocations.load() - before;
    times.report(state, "bridge", "bullet");
    state.counters["awake"] = bridged.awake();
    state.counters["bare_awake"] = bare.awake();
    state.counters["pairs"] = static_cast<double>(bridged.physics.touchingPairs());
    state.counters["allocs_per_step"] = static_cast<double>(allocs) / n / kBlock;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(bulletAllocations.load() - bulletBefore) / n / kBlock / 2;
    if (allocs != 0) state.SkipWithError("a steady physics step allocated");
}
BENCHMARK(BM_PhysicsBridgeAgainstBareBullet)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
