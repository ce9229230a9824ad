// Body records: which body each live collider and Rigidbody belongs to. Records change at
// once when components go live or dead or objects get new parents; the Bullet objects of
// changed bodies are rebuilt before the next step. Records and bodies come from pools
// that keep what they held, so colliders switched on and off during play take no memory
// from the heap once the pools are warm.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/assert.h"
#include "engine/physics/bridge.h"

namespace lompat {

class Collider;
class Object;
class Rigidbody;
struct BulletWorld;

namespace bridge {

class ContactPairs;

class BodyRecords {
public:
    BodyRecords(BulletWorld& bullet, ContactPairs& contacts) : bullet_(bullet), contacts_(contacts) {}
    ~BodyRecords();
    BodyRecords(const BodyRecords&) = delete;
    BodyRecords& operator=(const BodyRecords&) = delete;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addRigidbody(Rigidbody& rb);
    void removeRigidbody(Rigidbody& rb);
    // An awake object got another parent: its colliders may belong to other bodies now.
    void assignSubtree(Object& o);
    // Puts a collider in the body it belongs to now.
    void assign(ColliderRec& r);
    // Forgets every record (the components stay as they are).
    void clear();
    // Room for this many colliders and Rigidbodies live at once, each with a body of its
    // own: records, bodies and every list, so that going live takes nothing from the heap.
    void reserve(std::size_t components);

    static ColliderRec* recordOf(const Collider& c) { return static_cast<ColliderRec*>(c.physicsRecord()); }
    // The solid body a Rigidbody moves, if the bridge moves its object by it.
    static Body* bodyMovedBy(const Rigidbody& rb) { return static_cast<Body*>(rb.link()); }

    // Every body in creation order.
    const std::vector<Body*>& bodies() const { return bodies_; }
    std::size_t liveColliders() const { return liveColliders_; }

    // The pose each body was last read from or written to, apart from the bodies for one
    // quick pass over all of them: the body is looked at when its object has moved since.
    struct Pose {
        const Object* object;
        std::uint64_t syncedAt;  // Transform::currentStamp() then
        Body* body;
    };
    const std::vector<Pose>& poses() const { return poses_; }
    std::uint64_t& syncedAt(const Body& b) {
        LOMPAT_ASSERT(b.pose < poses_.size() && poses_[b.pose].body == &b, "a body's pose entry is not its own (a released body?)");
        return poses_[b.pose].syncedAt;
    }
    // Dynamic bodies in creation order, with their Bullet objects for the pass after a step.
    struct Dynamic {
        btRigidBody* bt;
        Body* body;
        std::uint32_t slot;
    };
    const std::vector<Dynamic>& dynamics() const { return dynamics_; }
    // Bodies with shapes on several objects: a part may move against the body.
    const std::vector<Body*>& compounds() const { return compounds_; }

    // Bodies to look at before the next step: changed, moved, written to or awake.
    void due(Body& b) {
        LOMPAT_ASSERT(b.pose != kNone, "a released body marked to be looked at");
        if (b.listed) return;
        b.listed = true;
        due_.push_back(&b);
    }
    // Hands over the bodies due, in creation order; the list starts afresh.
    void takeDue(std::vector<Body*>& out);
    // After a body was built: its place among the dynamic and the compound bodies.
    void built(Body& b);

private:
    friend struct BodyRecordsProbe;  // tests that break the pools on purpose
    Body& newBody(Object* object, bool trigger);
    Body* pooledBody();
    Body& solidBody(Object* o);
    Body* findSolid(Object* o) const;
    static Rigidbody* movingRigidbody(const Object& o);
    static Object* ownerOf(Object* o);
    void markDirty(Body& b);
    void removeBody(Body& b);
    void removeIfEmpty(Body& b);
    void detach(ColliderRec& r);
    template <class T>
    static void eraseOne(std::vector<T>& v, const T& x);

    BulletWorld& bullet_;
    ContactPairs& contacts_;
    std::uint64_t nextBodySeq_ = 1;
    std::vector<Body*> bodies_;  // creation order
    std::vector<Pose> poses_;
    std::vector<Dynamic> dynamics_;
    std::vector<Body*> compounds_;
    std::vector<Body*> due_;
    std::size_t liveColliders_ = 0;
    // The pools: every record and body ever made; those not in use wait in the free lists.
    std::vector<std::unique_ptr<ColliderRec>> recordStore_;
    std::vector<ColliderRec*> freeRecords_;
    std::vector<std::unique_ptr<Body>> bodyStore_;
    std::vector<Body*> freeBodies_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint32_t slots_ = 0;
};

}  // namespace bridge
}  // namespace lompat
