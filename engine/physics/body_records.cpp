// Body records: colliders and Rigidbodies assigned to bodies, and the pools they come from.
#include "engine/physics/body_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_pairs.h"

namespace lompat::bridge {
namespace {

// Colliders and Rigidbodies going live, going dead or changing parents are turned here into
// membership of bodies. Adding a collider, adding or removing a Rigidbody and reparenting all come
// down to assign, which finds the target body through the nearest linked Rigidbody up the chain
// and moves the record there. Bullet shapes are not built here: changed bodies are marked dirty
// and listed, takeDue hands them over, and built then files each rebuilt body in the dynamic and
// compound lists. A body left with neither colliders nor Rigidbody goes back to the pool at once,
// so a Body pointer can be stale after a detach.
Kind kindOf(Collider& c) {
    if (dynamic_cast<BoxCollider*>(&c)) return Kind::Box;
    if (dynamic_cast<SphereCollider*>(&c)) return Kind::Sphere;
    if (dynamic_cast<CapsuleCollider*>(&c)) return Kind::Capsule;
    if (dynamic_cast<MeshCollider*>(&c)) return Kind::Mesh;
    return Kind::Other;
}

// A pooled body as new; its lists keep their room.
void reset(Body& b) {
    // The vectors are moved out before the body is overwritten, because assigning a fresh Body
    // would otherwise drop their buffers and the next use would allocate again.
    std::vector<ColliderRec*> colliders = std::move(b.colliders), built = std::move(b.built);
    std::vector<std::unique_ptr<btCollisionShape>> parts = std::move(b.parts);
    colliders.clear();
    built.clear();
    parts.clear();
    b = Body{};
    b.colliders = std::move(colliders);
    b.built = std::move(built);
    b.parts = std::move(parts);
}

}  // namespace

// Lists the body without setting dirty: a velocity write needs a look before the step, not a
// rebuild.
void Body::rigidbodyWritten() { records->due(*this); }

BodyRecords::~BodyRecords() { clear(); }

void BodyRecords::clear() {
    // Bullet's world holds plain pointers to the rigid bodies, so they leave it before bodyStore_
    // destroys them. The components live on, so their links and records are nulled too.
    for (Body* b : bodies_) {
        if (b->bt) bullet_.world->removeRigidBody(b->bt.get());
        if (b->rb) b->rb->setLink(nullptr);
    }
    for (auto& r : recordStore_)
        if (r->collider) r->collider->setPhysicsRecord(nullptr);
    bodies_.clear();
    poses_.clear();
    dynamics_.clear();
    compounds_.clear();
    due_.clear();
    recordStore_.clear();
    freeRecords_.clear();
    bodyStore_.clear();
    freeBodies_.clear();
    freeSlots_.clear();
    slots_ = 0;
    liveColliders_ = 0;
}

template <class T>
void BodyRecords::eraseOne(std::vector<T>& v, const T& x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// The link is the test, not the mere presence of a Rigidbody: a second one on the same object
// never gets a link and is passed over.
Rigidbody* BodyRecords::movingRigidbody(const Object& o) {
    for (const auto& c : o.components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->link()) return rb;
    return nullptr;
}

Object* BodyRecords::ownerOf(Object* o) {
    for (; o; o = o->parent())
        if (movingRigidbody(*o)) return o;
    return nullptr;
}

void BodyRecords::markDirty(Body& b) {
    b.dirty = true;
    due(b);
}

void BodyRecords::takeDue(std::vector<Body*>& out) {
    out.clear();
    auto bySeq = [](const Body* x, const Body* y) { return x->seq < y->seq; };
    // With 100 bodies, 26 due give 104 > 100 and the whole list is scanned; 25 give 100 and the
    // short list is sorted instead. Both ways yield ascending seq.
    if (due_.size() * 4 > bodies_.size()) {
        // Most of them: picked out of the bodies, which are in creation order already.
        for (Body* b : bodies_)
            if (b->listed) {
                b->listed = false;
                out.push_back(b);
            }
        due_.clear();
        return;
    }
    // The swap also hands the caller's emptied buffer to due_, so both keep their room from step
    // to step.
    out.swap(due_);
    for (Body* b : out) b->listed = false;
    if (!std::is_sorted(out.begin(), out.end(), bySeq)) std::sort(out.begin(), out.end(), bySeq);
}

Body* BodyRecords::pooledBody() {
    Body* b = bodyStore_.emplace_back(std::make_unique<Body>()).get();
    b->colliders.reserve(2);
    b->built.reserve(2);
    return b;
}

void BodyRecords::reserve(std::size_t n) {
    if (bodyStore_.size() >= n && recordStore_.size() >= n) return;
    // Ahead of need, by half again, so that a growing world reserves now and then.
    n += n / 2;
    recordStore_.reserve(n);
    freeRecords_.reserve(n);
    while (recordStore_.size() < n) freeRecords_.push_back(recordStore_.emplace_back(std::make_unique<ColliderRec>()).get());
    bodyStore_.reserve(n);
    freeBodies_.reserve(n);
    while (bodyStore_.size() < n) freeBodies_.push_back(pooledBody());
    for (auto* v : {&bodies_, &compounds_, &due_}) v->reserve(n);
    poses_.reserve(n);
    dynamics_.reserve(n);
    freeSlots_.reserve(n);
    contacts_.reserveFor(n);
}

Body& BodyRecords::newBody(Object* object, bool trigger) {
    Body* b;
    if (!freeBodies_.empty()) {
        b = freeBodies_.back();
        freeBodies_.pop_back();
        LOMPAT_ASSERT(b->pose == kNone, "a body on the free list is still in use (released twice?)");
    } else {
        b = pooledBody();
    }
    reset(*b);
    b->records = this;
    b->contacts = &contacts_;
    b->object = object;
    b->trigger = trigger;
    // Sequence numbers are never reused, so appending to bodies_ keeps it sorted even when the
    // Body itself comes from the pool. Slots, in contrast, are recycled.
    b->seq = nextBodySeq_++;
    if (freeSlots_.empty()) {
        b->slot = slots_++;
    } else {
        b->slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    contacts_.slotAdded(b->slot);
    b->pose = static_cast<std::uint32_t>(poses_.size());
    poses_.push_back(Pose{object, 0, b});
    bodies_.push_back(b);
    markDirty(*b);
    return *b;
}

// A linked Rigidbody decides at once. Otherwise the object's colliders are searched for a solid
// body posed by this very object; the last condition rejects an ancestor's body that a collider
// still sits in while a subtree is being reassigned.
Body* BodyRecords::findSolid(Object* o) const {
    if (Rigidbody* rb = movingRigidbody(*o)) return bodyMovedBy(*rb);
    for (const auto& c : o->components())
        if (auto* col = dynamic_cast<Collider*>(c.get()))
            if (ColliderRec* r = recordOf(*col); r && r->body && !r->body->trigger && r->body->object == o) return r->body;
    return nullptr;
}

Body& BodyRecords::solidBody(Object* o) {
    if (Body* b = findSolid(o)) return *b;
    return newBody(o, false);
}

void BodyRecords::removeBody(Body& b) {
    LOMPAT_ASSERT(b.pose != kNone, "a body released that is not in use (released twice?)");
    LOMPAT_ASSERT(b.pose < poses_.size() && poses_[b.pose].body == &b, "a body released whose pose entry is not its own");
    // The order matters: out of the world first, then the rigid body, then the shapes it points
    // to.
    if (b.bt) bullet_.world->removeRigidBody(b.bt.get());
    b.bt.reset();
    b.parts.clear();
    b.shape.reset();
    contacts_.bodyGone(b);
    freeSlots_.push_back(b.slot);
    eraseOne(bodies_, &b);
    // The last pose fills the gap, so removal moves one entry. With five poses and b at 1, entry 4
    // is copied to 1 and its body's index becomes 1. If b is itself last, this writes its own
    // index back, which is why kNone is set afterwards.
    Pose& gap = poses_[b.pose];
    gap = poses_.back();
    gap.body->pose = b.pose;
    poses_.pop_back();
    b.pose = kNone;  // gone: a caller holding it may ask again (removeIfEmpty)
    if (b.dynamicListed) std::erase_if(dynamics_, [&](const Dynamic& d) { return d.body == &b; });
    if (b.compoundListed) eraseOne(compounds_, &b);
    if (b.listed) eraseOne(due_, &b);
    freeBodies_.push_back(&b);
}

// A Rigidbody leaving a child of a moving body hands the child's colliders to the parent's
// body, which removes its own emptied body on the way; then it asks again.
void BodyRecords::removeIfEmpty(Body& b) {
    // The pose is tested first, since a body already released must not be released again.
    if (b.pose != kNone && b.colliders.empty() && !b.rb) removeBody(b);
}

void BodyRecords::detach(ColliderRec& r) {
    Body* b = r.body;
    if (!b) return;
    r.body = nullptr;
    eraseOne(b->colliders, &r);
    // Entries are nulled rather than erased, because positions in built are shape indices and the
    // Bullet shape keeps its old layout until the rebuild.
    for (auto*& p : b->built)
        if (p == &r) p = nullptr;
    if (b->single == &r) b->single = nullptr;
    contacts_.colliderLeft(r);
    markDirty(*b);
    removeIfEmpty(*b);
}

void BodyRecords::assign(ColliderRec& r) {
    Object* o = &r.collider->object();
    r.trigger = r.collider->isTrigger;
    Object* owner = ownerOf(o);
    Body* target;
    if (r.trigger) {
        // A trigger keeps the body it has; a new one is made when the collider has none yet or was
        // solid until now.
        target = (r.body && r.body->trigger) ? r.body : &newBody(o, true);
        if (target->owner != owner) {
            target->owner = owner;
            markDirty(*target);
        }
    } else {
        target = &solidBody(owner ? owner : o);
    }
    // The target is found before detaching, so a collider that stays where it is causes no rebuild
    // and its body is not released and made again.
    if (r.body == target) return;
    detach(r);
    r.body = target;
    target->colliders.push_back(&r);
    markDirty(*target);
}

void BodyRecords::assignSubtree(Object& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()))
            if (ColliderRec* r = recordOf(*col)) assign(*r);
    // Children with a Rigidbody of their own are visited too; ownerOf finds that nearer one first,
    // so their colliders stay with it.
    for (Object* child : o.children()) assignSubtree(*child);
}

void BodyRecords::addCollider(Collider& c) {
    LOMPAT_ASSERT(!recordOf(c), "a collider added that has a record already");
    ColliderRec* r;
    if (!freeRecords_.empty()) {
        r = freeRecords_.back();
        freeRecords_.pop_back();
        LOMPAT_ASSERT(!r->collider, "a collider record on the free list is still in use (released twice?)");
    } else {
        r = recordStore_.emplace_back(std::make_unique<ColliderRec>()).get();
    }
    // The string is carried across the reset for its buffer, then cleared so no old mesh name
    // remains.
    std::string mesh = std::move(r->mesh);
    *r = ColliderRec{};
    r->mesh = std::move(mesh);
    r->mesh.clear();
    r->collider = &c;
    r->kind = kindOf(c);
    r->seq = c.sequence();
    c.setPhysicsRecord(r);
    ++liveColliders_;
    assign(*r);
    contacts_.reserveFor(liveColliders_);
}

void BodyRecords::removeCollider(Collider& c) {
    ColliderRec* r = recordOf(c);
    if (!r) return;
    LOMPAT_ASSERT(r->collider == &c, "a collider's record belongs to another collider");
    contacts_.forget(*r);
    detach(*r);
    c.setPhysicsRecord(nullptr);
    r->collider = nullptr;
    freeRecords_.push_back(r);
    --liveColliders_;
}

void BodyRecords::addRigidbody(Rigidbody& rb) {
    Object* o = &rb.object();
    if (movingRigidbody(*o)) {
        Log::line("more than one Rigidbody on " + o->path() + ": only the first one moves it");
        return;
    }
    // A static body the object already has is taken over, with its colliders, instead of being
    // replaced.
    Body& b = solidBody(o);
    b.rb = &rb;
    b.owner = o;
    // The link must be set before the subtree is assigned, since ownerOf recognises a moving
    // object by it.
    rb.setLink(&b);
    markDirty(b);
    assignSubtree(*o);
}

void BodyRecords::removeRigidbody(Rigidbody& rb) {
    Body* b = bodyMovedBy(rb);
    if (!b) return;
    // Unlinking first makes the reassignment look past this Rigidbody. With no other above, the
    // object's own solid colliders find this same body again and stay, while those of descendants
    // move to bodies of their own.
    rb.setLink(nullptr);
    b->rb = nullptr;
    b->owner = nullptr;
    markDirty(*b);
    assignSubtree(rb.object());
    removeIfEmpty(*b);
}

void BodyRecords::built(Body& b) {
    const bool dynamic = b.mode == Mode::Dynamic;
    if (dynamic && !b.dynamicListed) {
        // Inserted by seq, not appended, as an older body may turn dynamic late: seq 5 goes
        // between 3 and 7.
        auto at = std::lower_bound(dynamics_.begin(), dynamics_.end(), b.seq,
                                   [](const Dynamic& d, std::uint64_t s) { return d.body->seq < s; });
        dynamics_.insert(at, Dynamic{b.bt.get(), &b, b.slot});
        b.dynamicListed = true;
    } else if (dynamic) {
        auto at = std::lower_bound(dynamics_.begin(), dynamics_.end(), b.seq,
                                   [](const Dynamic& d, std::uint64_t s) { return d.body->seq < s; });
        LOMPAT_ASSERT(at != dynamics_.end() && at->body == &b, "a dynamic body missing from its list");
        // The entry caches the Bullet pointer, which a rebuild may have replaced.
        at->bt = b.bt.get();
    } else if (b.dynamicListed) {
        std::erase_if(dynamics_, [&](const Dynamic& d) { return d.body == &b; });
        b.dynamicListed = false;
    }
    // The body that moves this one's object, if another: after a step moves it, the bodies
    // on its object and below it are looked at before the next step.
    if (!dynamic)
        for (Object* o = b.object; o; o = o->parent())
            if (Rigidbody* rb = movingRigidbody(*o)) {
                Body* carrier = bodyMovedBy(*rb);
                // A kinematic body meets its own Rigidbody first; the walk goes on to find one
                // further up that carries it.
                if (carrier == &b) continue;
                if (carrier) carrier->carries = true;
                break;
            }
    if (b.compound != b.compoundListed) {
        if (b.compound) compounds_.push_back(&b);
        else eraseOne(compounds_, &b);
        b.compoundListed = b.compound;
    }
}

}  // namespace lompat::bridge
