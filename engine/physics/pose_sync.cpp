// Pose sync: the passes before and after each Bullet step.
#include "engine/physics/pose_sync.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "engine/core/watched.h"
#include "engine/physics/body_records.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/shape_building.h"

namespace lompat::bridge {
namespace {

// Newest stamp between an object and an ancestor (exclusive): it moved relative to it.
std::uint64_t stampBelow(const Object* o, const Object* top) {
    std::uint64_t s = 0;
    for (; o && o != top; o = o->parent()) s = std::max(s, o->transform().stamp());
    return s;
}

// A collision object's activation state and user pointer (past its transforms).
void prefetchObject(const btCollisionObject* o) {
    __builtin_prefetch(reinterpret_cast<const char*>(o) + 192);
    __builtin_prefetch(reinterpret_cast<const char*>(o) + 256);
}

}  // namespace

void PoseSync::wake(Body& b) {
    b.bt->activate();
    b.awake = true;
}

void PoseSync::wakeNow(Body& b) {
    wake(b);
    records_.due(b);
}

void PoseSync::preStep() {
    contacts_.beginStep();
    if (WatchedWrites::count() != seenWrites_) fullPass();
    else quickPass();
}

// Every body in creation order, with its fields checked against what it was built from:
// after any watched field changed anywhere.
void PoseSync::fullPass() {
    records_.takeDue(walking_);  // all of them are looked at
    for (;;) {
        contacts_.restartActive();
        switched_.clear();
        const std::vector<Body*>& bodies = records_.bodies();
        const std::size_t n = bodies.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 8 < n) {
                const Body& a = *bodies[i + 8];
                if (a.single) __builtin_prefetch(a.single->collider);
                if (a.rb) __builtin_prefetch(reinterpret_cast<const char*>(a.rb) + sizeof(Component));
                __builtin_prefetch(&a.object->transform());
            }
            Body& b = *bodies[i];
            bool rebuild = b.dirty;
            auto check = [&](ColliderRec* r) {
                if (!ShapeBuilder::shapeChanged(*r)) return;
                if (r->collider->isTrigger != r->trigger) switched_.push_back(r);
                else rebuild = true;
            };
            if (!b.dirty && b.single) check(b.single);  // the common case, one collider
            else
                for (ColliderRec* r : b.colliders) check(r);
            if (b.rb && !rebuild && ShapeBuilder::rigidbodyChanged(b)) rebuild = true;
            if (rebuild) shapes_.build(b);
            sync(b);
        }
        if (switched_.empty()) break;
        // A collider became a trigger or solid: it moves to another body. Once more,
        // to build those; the others' sync has nothing left to do.
        for (ColliderRec* r : switched_) records_.assign(*r);
    }
    seenWrites_ = WatchedWrites::count();
}

// No watched field changed: only the bodies due, and those whose objects moved.
void PoseSync::quickPass() {
    if (Transform::currentStamp() != quietStamp_) {
        const auto& poses = records_.poses();
        const std::size_t n = poses.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 8 < n) __builtin_prefetch(&poses[i + 8].object->transform());
            const BodyRecords::Pose& p = poses[i];
            std::uint64_t stamp = p.object->transform().stamp();
            for (const Object* up = p.object->parent(); up; up = up->parent()) stamp = std::max(stamp, up->transform().stamp());
            if (stamp > p.syncedAt) records_.due(*p.body);
        }
    }
    for (Body* b : records_.compounds())
        if (partMoved(*b)) records_.due(*b);
    records_.takeDue(walking_);
    for (Body* b : walking_) {
        if (b->dirty) shapes_.build(*b);
        sync(*b);
    }
}

bool PoseSync::partMoved(Body& b) {
    const std::uint64_t synced = records_.syncedAt(b);
    for (ColliderRec* r : b.colliders) {
        const Object* co = &r->collider->object();
        if (co != b.object && stampBelow(co, b.object) > synced) return true;
    }
    return false;
}

// The pose of a moved object, velocity writes and impulses.
void PoseSync::sync(Body& b) {
    Transform& t = b.object->transform();
    bool moved = t.chainStamp() > records_.syncedAt(b);
    if (b.compound && partMoved(b)) {
        shapes_.build(b);  // a part moved against the body
        moved = false;
    }
    if (moved) {
        if (t.lossyScale() != b.scale || b.mode == Mode::Static) {
            b.moved = b.moved || !b.rb;
            shapes_.build(b);
        } else {
            Quat rot = t.rotation();
            btTransform x(toBt(rot), toBt(t.position() + rotate(rot, b.offset)));
            b.bt->setWorldTransform(x);
            b.bt->setInterpolationWorldTransform(x);  // a teleport: no kinematic velocity
            records_.syncedAt(b) = Transform::currentStamp();
            if (b.mode == Mode::Dynamic) wake(b);
            else b.kick = true;
        }
    }
    btRigidBody& body = *b.bt;
    if (b.mode != Mode::Dynamic) {
        // Awake only in the steps it was built or moved in, so that resting bodies
        // around it can sleep and a new trigger sees bodies that already sleep.
        // (Bullet changes only dynamic bodies' activation.)
        int want = b.kick ? ACTIVE_TAG : ISLAND_SLEEPING;
        if (b.state != want) {
            body.forceActivationState(want);
            b.state = want;
        }
        if (b.kick) body.setDeactivationTime(0);
        b.activeAtStep = b.kick;
        if (b.kick) contacts_.awake(b);
        b.kick = false;
        if (b.state == ACTIVE_TAG) records_.due(b);  // back to sleep before the next step
        return;
    }
    Rigidbody& rb = *b.rb;
    if (rb.velocityWrites() != b.velocityWrites) {
        b.velocityWrites = rb.velocityWrites();
        body.setLinearVelocity(toBt(rb.velocity()));
        body.setAngularVelocity(toBt(rb.angularVelocity()) * body.getAngularFactor());
        wake(b);
    }
    Vec3 impulse = rb.takePendingImpulse();
    if (impulse != Vec3(0, 0, 0)) {
        body.applyCentralImpulse(toBt(impulse));
        wake(b);
    }
    // Bullet changes activation only inside a step: `awake` is what it left, or our wake.
    b.activeAtStep = b.awake;
    if (b.awake) contacts_.awake(b);
}

void PoseSync::writeBack() {
    const auto& dynamics = records_.dynamics();
    const std::size_t n = dynamics.size();
    const std::uint64_t step = contacts_.step();
    const std::uint64_t before = Transform::currentStamp();
    bool carried = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n) prefetchObject(dynamics[i + 8].bt);
        const BodyRecords::Dynamic& d = dynamics[i];
        const bool active = d.bt->isActive();
        // Asleep before and after the step: nothing moved.
        if (!active && !contacts_.awakeIn(d.slot, step)) continue;
        Body& b = *d.body;
        LOMPAT_ASSERT(b.bt.get() == d.bt && b.rb, "a dynamic list entry out of step with its body");
        btRigidBody& body = *d.bt;
        b.awake = active;
        b.preVelocity = toBt(b.rb->velocity());  // still the one it went into the step with
        b.preVelocityStep = step;
        const btTransform& x = body.getWorldTransform();
        Quat rot = toQuat(x.getRotation());
        Transform& t = b.object->transform();
        if (!b.freeze) t.setRotation(rot);
        else rot = t.rotation();
        t.setPosition(toVec(x.getOrigin()) - rotate(rot, b.offset));
        b.rb->syncFromSimulation(toVec(body.getLinearVelocity()), toVec(body.getAngularVelocity()));
        records_.syncedAt(b) = Transform::currentStamp();
        if (active) records_.due(b);
        carried = carried || b.carries;
    }
    // Bodies that follow one moved here have not moved with it yet: the next pass looks.
    quietStamp_ = carried ? before : Transform::currentStamp();
}

}  // namespace lompat::bridge
