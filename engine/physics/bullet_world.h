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
    unsigned handles = 4096;  // of the broadphase, which grows by roomForOneMore
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<BulletDispatcher> dispatcher;
    std::unique_ptr<bt32BitAxisSweep3> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;  // declared last: destroyed first

    explicit BulletWorld(const btVector3& gravity = btVector3(0, -9.81f, 0)) {
        configuration = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<BulletDispatcher>(configuration.get());
        boxSphere.m_swapped = true;
        dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        broadphase = sweep(handles);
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

    // Room in the broadphase for one more object. The sweep has a fixed number of handles
    // (one is its sentinel): a full one is replaced by one twice its size, every object
    // moved over in the world's order; their contacts are found afresh in the next step.
    void roomForOneMore() {
        if (broadphase->getNumHandles() + 2 <= handles) return;
        handles *= 2;
        std::unique_ptr<bt32BitAxisSweep3> bigger = sweep(handles);
        btOverlappingPairCache& pairs = *broadphase->getOverlappingPairCache();
        bigger->getOverlappingPairCache()->setOverlapFilterCallback(pairs.getOverlapFilterCallback());
        const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        btCollisionObjectArray& objects = world->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* o = objects[i];
            btBroadphaseProxy* p = o->getBroadphaseHandle();
            const int group = p->m_collisionFilterGroup, mask = p->m_collisionFilterMask;
            pairs.cleanProxyFromPairs(p, dispatcher.get());
            broadphase->destroyProxy(p, dispatcher.get());
            btVector3 lo, hi;
            o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
            o->setBroadphaseHandle(bigger->createProxy(lo - margin, hi + margin, o->getCollisionShape()->getShapeType(), o,
                                                       group, mask, dispatcher.get()));
        }
        world->setBroadphase(bigger.get());
        broadphase = std::move(bigger);
    }

private:
    // Sweep and prune over bounds far beyond any scene (an object outside is held at the
    // edge, still correct, only tested against more): a pile of bodies that jostle finds
    // its pairs by the few bounds that pass each other, where a tree is searched again for
    // every pair of every moved body in every step. No ray queries go through Bullet, so
    // the sweep keeps no tree of its own for them.
    static std::unique_ptr<bt32BitAxisSweep3> sweep(unsigned handles) {
        const btVector3 far(10000, 10000, 10000);
        return std::make_unique<bt32BitAxisSweep3>(-far, far, handles, nullptr, true);
    }
};

}  // namespace lompat
