// The Bullet bridge as the world's physics backend: its parts and the order of a step.
// Body records (body_records), shape building (shape_building), pose sync (pose_sync)
// and contact pairs (contact_pairs) each have their own file.
#include "engine/physics/physics_world.h"

#include "engine/physics/body_records.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/pose_sync.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_building.h"

namespace lompat {

using namespace bridge;

// Hands the world's callbacks to the parts held here and fixes the order of a step. Component
// callbacks change the body records; a step then lets pose sync apply what changed to Bullet, runs
// the simulation, copies the results back and delivers the contacts. Parts keep references to
// parts declared above them, and members are destroyed in reverse, so the declaration order has to
// stay.
struct PhysicsWorld::Impl {
    World* world = nullptr;
    BulletWorld bullet;  // first: the parts below take their Bullet objects out of it
    bridge::Settings settings;
    ContactPairs contacts{bullet};
    BodyRecords records{bullet, contacts};
    ShapeBuilder shapes{bullet, records, settings};
    PoseSync poses{records, shapes, contacts};
    std::size_t tracked = 0;  // colliders and Rigidbodies of the world, live or not

    void clear() {
        records.clear();
        contacts.clear();
        tracked = 0;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// The delegated constructor has already made impl_, which attached() relies on.
PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld() { world.setPhysics(this); }

PhysicsWorld::~PhysicsWorld() {
    // Only while the world still points here: a backend plugged in since then must stay.
    if (impl_->world && impl_->world->physics() == this) impl_->world->setPhysics(nullptr);
}

void PhysicsWorld::attached(World& world) {
    impl_->clear();
    impl_->world = &world;
}

void PhysicsWorld::detached(World& world) {
    // A world other than the current one must not wipe the current one's records.
    if (impl_->world != &world) return;
    impl_->clear();
    impl_->world = nullptr;
}

void PhysicsWorld::componentLive(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) impl_->records.addCollider(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) impl_->records.addRigidbody(*rb);
}

void PhysicsWorld::componentDead(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) impl_->records.removeCollider(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) impl_->records.removeRigidbody(*rb);
}

// Components that are not live count too: room is reserved on adding, not on going live.
void PhysicsWorld::componentAdded(Component&) { impl_->records.reserve(++impl_->tracked); }

void PhysicsWorld::componentRemoved(Component&) { --impl_->tracked; }

void PhysicsWorld::reparented(Object& object) { impl_->records.assignSubtree(object); }

void PhysicsWorld::step(World& world, double dt) {
    Impl& m = *impl_;
    // Set before preStep(), whose rebuilds turn drag into damping for this step length.
    m.settings.fixedStep = world.time().fixedDeltaTime;
    m.poses.preStep();
    m.contacts.bulletStep(static_cast<btScalar>(dt));
    m.poses.writeBack();
    m.contacts.update();
    m.contacts.deliver(world);
}

Vec3 PhysicsWorld::gravity() const { return toVec(impl_->bullet.world->getGravity()); }

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->bullet.world->setGravity(toBt(g));
    // Bullet's own setter passes over sleeping bodies, so each dynamic one that uses gravity is
    // set here and woken.
    for (Body* b : impl_->records.bodies())
        if (b->bt && b->mode == Mode::Dynamic && b->gravity) {
            b->bt->setGravity(toBt(g));
            impl_->poses.wakeNow(*b);
        }
}

void PhysicsWorld::setSleeping(bool allowed) {
    impl_->settings.sleeping = allowed;
    for (Body* b : impl_->records.bodies())
        if (b->bt && b->mode == Mode::Dynamic) {
            // Forced, because setActivationState() would not leave DISABLE_DEACTIVATION.
            b->bt->forceActivationState(allowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
            b->awake = true;
            impl_->records.due(*b);
        }
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(impl_->bullet.world->getNumCollisionObjects());
}

std::size_t PhysicsWorld::touchingPairs() const { return impl_->contacts.touching(); }

bool PhysicsWorld::asleep(const Rigidbody& rb) const {
    const Body* b = BodyRecords::bodyMovedBy(rb);
    // False unless this Rigidbody is the one the record names, and false before the body is built.
    if (!b || b->rb != &rb || !b->bt) return false;
    return !b->bt->isActive();
}

}  // namespace lompat
