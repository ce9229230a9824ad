// One Bullet dynamics world with the engine's settings. The bridge runs on it, and the
// physics benchmark builds its bare-Bullet yardstick from the same settings.
#pragma once
#include <cstddef>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

namespace lompat {

// Per-body material and sleep settings the bridge gives every body.
struct BulletBodyDefaults {
    // Bullet multiplies the two frictions of a contact: sqrt(0.6) on both sides gives
    // the usual game-engine default of 0.6 for the pair.
    static constexpr float friction = 0.7745967f;
    static constexpr float restitution = 0.f;
    static constexpr float linearSleepingThreshold = 0.1f;   // m/s
    static constexpr float angularSleepingThreshold = 0.1f;  // rad/s
};

// The dispatcher, telling how many manifolds its list has room for: that list only grows,
// so tables sized to it need to grow only in a step in which Bullet grew it.
struct BulletDispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    std::size_t manifoldRoom() const { return static_cast<std::size_t>(m_manifoldsPtr.capacity()); }
};

struct BulletWorld {
    // Bullet's sphere-box test: by default these pairs take its general convex test, which
    // costs several times as much for walkers on a floor and sight spheres at a wall.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<BulletDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;  // declared last: destroyed first

    explicit BulletWorld(const btVector3& gravity = btVector3(0, -9.81f, 0)) {
        configuration = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<BulletDispatcher>(configuration.get());
        boxSphere.m_swapped = true;
        dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        broadphase = std::make_unique<btDbvtBroadphase>();
        // Moved bodies' new pairs are found in one pass over the trees after all have moved,
        // rather than by a search per moved body in which a pile finds each pair twice.
        broadphase->m_deferedcollide = true;
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                          configuration.get());
        world->setGravity(gravity);
        // Only moved and awake objects need new bounding boxes; static ones never move
        // without the bridge waking them.
        world->setForceUpdateAllAabbs(false);
        // Every penetration is resolved by position (split impulse) rather than by added
        // velocity, so resting bodies neither sink nor gain energy.
        btContactSolverInfo& info = world->getSolverInfo();
        info.m_splitImpulse = 1;
        info.m_splitImpulsePenetrationThreshold = 0;
        info.m_erp2 = 0.8f;
    }
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // One step of exactly dt, no sub-steps and no interpolation.
    void step(btScalar dt) { world->stepSimulation(dt, 0); }
};

}  // namespace lompat
