// Contact pairs: the collider pairs touching after each step, from Bullet's manifolds,
// and the trigger exit, trigger entry and collision start events of the pairs that began
// or ended, each kind ordered by the colliders' creation sequence. Bullet looks again only
// at manifolds with a body that was awake; the other pairs stand as they were, so only the
// pairs of awake bodies are compared with what they were, and a step costs what its
// awake bodies touch, not every pair of the world.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/bridge.h"

namespace lompat {

class World;
struct BulletWorld;

namespace bridge {

class ContactPairs {
public:
    // Installs the bridge's broadphase filter, near callback and manifold callbacks.
    explicit ContactPairs(BulletWorld& bullet);
    ContactPairs(const ContactPairs&) = delete;
    ContactPairs& operator=(const ContactPairs&) = delete;

    // A new step: no body is awake in it yet.
    void beginStep();
    // The step's awake bodies are listed afresh (a pass over the bodies starts again).
    void restartActive();
    // The body is awake for this step's collision detection.
    void awake(Body& b) {
        active_.push_back(&b);
        awakeAt_[b.slot] = steps_;
    }
    std::uint64_t step() const { return steps_; }
    bool awakeIn(std::uint32_t slot, std::uint64_t step) const { return awakeAt_[slot] == step; }

    // After the step: the touching pairs and the events of those that began or ended.
    void update();
    // Delivers the events through the world.
    void deliver(World& world);

    // Records: a body slot came into use; a collider left its body (its pairs are looked
    // at afresh); a collider went (its pairs and pending events are dropped, silently).
    void slotAdded(std::uint32_t slot);
    void colliderLeft(const ColliderRec& r);
    void forget(const ColliderRec& r);
    // A body goes back to the pool: off every list (its manifolds went with its Bullet object).
    void bodyGone(Body& b);
    // One Bullet step of dt, with this bridge's contact callbacks told that its manifolds
    // are the only ones that change.
    void bulletStep(btScalar dt);
    // Bullet's contact callbacks: a manifold got its first contact point, or lost its last.
    // While this bridge steps: steppedStart() is true when the manifold was listed already
    // for the same two objects (then nothing else is to be done).
    bool steppedStart(const btPersistentManifold* m);
    void steppedEnd(const btPersistentManifold* m);
    void manifoldStarted(const btPersistentManifold* m, Body& b0, Body& b1);
    void manifoldEnded(const btPersistentManifold* m);
    // Room for about four pairs a collider, so that steps do not grow the lists.
    void reserveFor(std::size_t colliders);
    void clear();

    std::size_t touching() const { return livePairs_; }

private:
    // Two colliders in contact after a step.
    struct Pair {
        std::uint64_t a = 0, b = 0;  // collider sequences, a < b
        ColliderRec* ra = nullptr;
        ColliderRec* rb = nullptr;
        const btPersistentManifold* manifold = nullptr;  // where it was seen; valid in its step only
        Body* ba = nullptr;  // ra's and rb's bodies when it was seen; link 2 id + 0 and
        Body* bb = nullptr;  // 2 id + 1 put it on their lists
        std::uint64_t taken = 0;  // the step it was taken up for a new look
        std::uint32_t fresh = kNone;  // while taken up: the pair found afresh that continues it
        float distance = 0;       // of its deepest point
        int point = 0;
        bool trigger = false;
        bool swapped = false;  // a is on the manifold's body 1
        bool live = false;     // in use in the store
        bool stale = false;    // a collider of it left its body: to be looked at afresh
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool same(const Pair& o) const { return a == o.a && b == o.b; }
    };
    struct Hit {
        std::uint64_t a = 0, b = 0;  // the pair's collider sequences, for the event order
        ColliderRec* ra = nullptr;
        ColliderRec* rb = nullptr;
        Collision collision;  // as a sees it
        bool operator<(const Hit& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    void scan(const btPersistentManifold* m);
    Hit hitOf(const Pair& p) const;
    void take(std::uint32_t id);
    void release(std::uint32_t id);
    // The pairs taken up, by their colliders' sequences, for the match with those found.
    void indexTaken();
    std::uint32_t findTaken(const Pair& p) const;
    // Room for this many manifolds with contact points and as many touching pairs: every
    // table of pairs and manifolds, so that a step within it takes nothing from the heap.
    void makeRoom(std::size_t pairs);
    // Bullet's manifold list grew in the step: the tables follow it, so that however dense
    // a pile gets, the bridge grows its tables only in a step in which Bullet grew its own.
    void followBullet();
    std::uint32_t& manifoldSlot(const btPersistentManifold* m);
    void dropManifold(std::uint32_t node);
    // The manifolds that lost their last point and got none back: off their lists.
    void settleEndings();
    bool refilled(const btPersistentManifold* m);
    void flushEnded();
    // Doubly linked lists in pools, so that a body in many contacts (the ground) has room
    // for them without a list of its own to grow.
    struct Link {
        std::uint32_t next = kNone, prev = kNone;
        bool listed = false;
    };
    // A manifold with contact points: links 2 n and 2 n + 1 put it on its bodies' lists.
    struct ManifoldNode {
        const btPersistentManifold* manifold = nullptr;
        Body* body[2] = {nullptr, nullptr};
        const btCollisionObject* object[2] = {nullptr, nullptr};
        // Lost its last point in this step. Bullet empties and refills the manifold of two
        // spheres in every step: it stays listed unless it is still empty after the step.
        bool ending = false;
        bool queued = false;  // on endings_
    };
    template <class Node>
    static void push(std::vector<Node>& nodes, std::uint32_t& head, std::uint32_t n);
    template <class Node>
    static void unlink(std::vector<Node>& nodes, std::uint32_t& head, std::uint32_t n);

    BulletWorld& bullet_;
    std::uint64_t steps_ = 0;
    std::vector<std::uint64_t> awakeAt_;  // by body slot: the last step the body was awake in
    std::vector<Body*> active_;           // awake when this step's collision detection ran
    // The pairs touching after the last step, each listed on both its bodies, so that a
    // step looks only at the pairs of the bodies awake in it (and the stale ones).
    std::vector<Pair> store_;
    std::vector<Link> pairLinks_;
    std::vector<std::uint32_t> freePairs_, stale_, takenIds_;
    std::size_t livePairs_ = 0;
    std::size_t room_ = 0;  // what makeRoom last made room for
    // Manifolds with contact points, found by their address (open addressing, linear
    // probing, at most half full), so that one that ends is taken off its lists at once.
    std::vector<ManifoldNode> manifoldNodes_;
    std::vector<Link> manifoldLinks_;
    std::vector<std::uint32_t> freeManifoldNodes_, endings_;
    // The manifold whose end came last while stepping, not yet looked up: Bullet empties a
    // sphere pair's manifold and gives it its new point at once, so the two cancel out.
    struct JustEnded {
        const btPersistentManifold* manifold = nullptr;
        const btCollisionObject* object[2] = {nullptr, nullptr};
    } justEnded_;
    std::vector<std::uint32_t> manifoldIndex_;  // node, kNone when free
    std::size_t liveManifolds_ = 0;
    // Scratch of the pair update: pairs found afresh (those taken up for a new look are in
    // takenIds_), and the events.
    std::vector<Pair> fresh_, exits_, enters_;
    std::vector<std::uint32_t> freshMatch_;  // by fresh pair: the stored one it continues
    std::vector<std::uint32_t> takenIndex_;  // open addressing over takenIds_, kNone when free
    std::uint64_t takenMask_ = 0;
    std::vector<Hit> hits_;
    bool freshFromCompound_ = false;  // a fresh pair came from a compound body's manifold
};

}  // namespace bridge
}  // namespace lompat
