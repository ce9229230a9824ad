// Contact pairs: manifold bookkeeping, the pair update after each step and its events.
#include "engine/physics/contact_pairs.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/free_index.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_world.h"

namespace lompat::bridge {
namespace {

// Shapes closer than this touch (the usual default contact offset).
constexpr float kContactOffset = 0.01f;

// Broadphase filter: the usual group and mask test, the colliders' layers, and never two
// objects of one body (a Rigidbody's trigger colliders do not touch its own solid shape).
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* b0 = static_cast<Body*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* b1 = static_cast<Body*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!b0 || !b1) return true;
        if (!(b0->layers & b1->contactLayers) || !(b1->layers & b0->contactLayers)) return false;
        return !(b0->owner && b0->owner == b1->owner);
    }
};
OverlapFilter filter;  // holds nothing: one serves every bridge

// The parts of a compound body meet another shape only when their layers let them (the
// broadphase looked at the bodies' joined layers). Shapes carry their collider record.
bool partsMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* r0 = static_cast<const ColliderRec*>(s0->getUserPointer());
    const auto* r1 = static_cast<const ColliderRec*>(s1->getUserPointer());
    return !r0 || !r1 || ((r0->layer & r1->contactLayers) && (r1->layer & r0->contactLayers));
}

// Every manifold that holds contact points is listed on both its bodies, so the contact
// scan looks only at the manifolds of bodies that were awake.
// While a bridge steps its Bullet world, the callbacks are about its manifolds only, and
// those of a manifold it has listed need not look at the two objects.
thread_local ContactPairs* stepping = nullptr;

void onManifoldStarted(btPersistentManifold* const& m) {
    if (stepping && stepping->steppedStart(m)) return;
    Body* b0 = bodyOf(m->getBody0());
    Body* b1 = bodyOf(m->getBody1());
    if (b0 && b1) b0->contacts->manifoldStarted(m, *b0, *b1);
}

void onManifoldEnded(btPersistentManifold* const& m) {
    if (stepping) {
        stepping->steppedEnd(m);
        return;
    }
    Body* b0 = bodyOf(m->getBody0());
    Body* b1 = bodyOf(m->getBody1());
    if (b0 && b1) b0->contacts->manifoldEnded(m);
}

// A body deep inside a box trigger stays inside, so its pair needs no new look: without
// this, Bullet runs a penetration query (EPA) for it every step, which makes large zones
// expensive. Skipped only when the pair touched at its last look and the other shape,
// a single convex one, lies wholly inside the box; everything else takes the usual path.
bool stillDeepInsideBoxTrigger(const btBroadphasePair& pair, const btCollisionObject* o0, const btCollisionObject* o1) {
    // Triggers have no contact response; most pairs stop at this first look.
    const bool trigger0 = !o0->hasContactResponse();
    if (trigger0 == !o1->hasContactResponse() || !bodyOf(o0) || !bodyOf(o1)) return false;
    const btCollisionObject* zone = trigger0 ? o0 : o1;
    const btCollisionObject* other = zone == o0 ? o1 : o0;
    if (zone->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE || other->getCollisionShape()->isCompound())
        return false;
    thread_local btManifoldArray manifolds;  // keeps its capacity between calls
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    if (manifolds.size() == 0) return false;
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() == 0) return false;
    btVector3 lo, hi;
    other->getCollisionShape()->getAabb(other->getWorldTransform(), lo, hi);
    const btVector3 half = static_cast<const btBoxShape*>(zone->getCollisionShape())->getHalfExtentsWithoutMargin();
    const btTransform toZone = zone->getWorldTransform().inverse();
    for (int c = 0; c < 8; ++c) {
        btVector3 p = toZone(btVector3(c & 1 ? hi.x() : lo.x(), c & 2 ? hi.y() : lo.y(), c & 4 ? hi.z() : lo.z()));
        if (std::fabs(p.x()) > half.x() || std::fabs(p.y()) > half.y() || std::fabs(p.z()) > half.z()) return false;
    }
    return true;
}

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Two sleeping objects: Bullet's own callback would not look either (most pairs of a
    // world at rest stop here, without a call).
    if (!o0->isActive() && !o1->isActive()) return;
    if (pair.m_algorithm && stillDeepInsideBoxTrigger(pair, o0, o1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

ColliderRec* partOf(const Body& b, int index) {
    if (index < 0 || index >= static_cast<int>(b.built.size())) return nullptr;
    return b.built[static_cast<std::size_t>(index)];
}

}  // namespace

ContactPairs::ContactPairs(BulletWorld& bullet) : bullet_(bullet) {
    gContactStartedCallback = onManifoldStarted;
    gContactEndedCallback = onManifoldEnded;
    bullet_.world->getPairCache()->setOverlapFilterCallback(&filter);
    gCompoundChildShapePairCallback = partsMeet;
    gCompoundCompoundChildShapePairCallback = partsMeet;
    bullet_.dispatcher->setNearCallback(nearCallback);
    makeRoom(256);
}

void ContactPairs::beginStep() {
    ++steps_;
    restartActive();
}

void ContactPairs::restartActive() {
    for (Body* b : active_) b->activeAtStep = false;
    active_.clear();
}

void ContactPairs::slotAdded(std::uint32_t slot) {
    if (slot >= awakeAt_.size()) awakeAt_.resize(slot + 1, 0);
    awakeAt_[slot] = 0;
}

void ContactPairs::reserveFor(std::size_t colliders) {
    if (room_ < 4 * colliders) makeRoom(4 * colliders);
    if (awakeAt_.capacity() < colliders) awakeAt_.reserve(colliders);
    if (active_.capacity() < colliders) active_.reserve(colliders);
}

void ContactPairs::makeRoom(std::size_t pairs) {
    room_ = pairs;
    // Fresh pairs and their events: a manifold of a compound body may name a few pairs.
    for (auto* v : {&fresh_, &exits_, &enters_}) v->reserve(2 * pairs);
    hits_.reserve(2 * pairs);
    freshMatch_.reserve(2 * pairs);
    store_.reserve(2 * pairs);
    pairLinks_.reserve(4 * pairs);
    for (auto* v : {&freePairs_, &stale_, &takenIds_}) v->reserve(2 * pairs);
    takenIndex_.reserve(8 * pairs);
    manifoldNodes_.reserve(pairs);
    manifoldLinks_.reserve(2 * pairs);
    freeManifoldNodes_.reserve(pairs);
    endings_.reserve(pairs);
    std::size_t size = 16;
    while (size < 2 * pairs) size *= 2;
    if (manifoldIndex_.size() >= size) return;
    // Every live manifold into the larger index.
    manifoldIndex_.assign(size, kNone);
    for (std::uint32_t n = 0; n < manifoldNodes_.size(); ++n)
        if (manifoldNodes_[n].manifold) manifoldSlot(manifoldNodes_[n].manifold) = n;
}

void ContactPairs::followBullet() {
    const std::size_t bullet = bullet_.dispatcher->manifoldRoom();
    if (bullet > room_) makeRoom(bullet);
}

void ContactPairs::clear() {
    awakeAt_.clear();
    active_.clear();
    store_.clear();
    pairLinks_.clear();
    for (auto* v : {&freePairs_, &stale_, &takenIds_, &freeManifoldNodes_, &endings_}) v->clear();
    livePairs_ = 0;
    manifoldNodes_.clear();
    manifoldLinks_.clear();
    std::fill(manifoldIndex_.begin(), manifoldIndex_.end(), kNone);
    liveManifolds_ = 0;
    for (auto* v : {&fresh_, &exits_, &enters_}) v->clear();
    hits_.clear();
}

template <class Node>
void ContactPairs::push(std::vector<Node>& nodes, std::uint32_t& head, std::uint32_t n) {
    Link& l = nodes[n];
    l.prev = kNone;
    l.next = head;
    l.listed = true;
    if (head != kNone) nodes[head].prev = n;
    head = n;
}

template <class Node>
void ContactPairs::unlink(std::vector<Node>& nodes, std::uint32_t& head, std::uint32_t n) {
    Link& l = nodes[n];
    if (!l.listed) return;
    if (l.prev != kNone) nodes[l.prev].next = l.next;
    else head = l.next;
    if (l.next != kNone) nodes[l.next].prev = l.prev;
    l = Link{};
}

namespace {
std::size_t addressHash(const void* p) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
}
}  // namespace

// The index entry of the manifold, or the free entry where it would go.
std::uint32_t& ContactPairs::manifoldSlot(const btPersistentManifold* m) {
    const std::size_t mask = manifoldIndex_.size() - 1;
    for (std::size_t h = addressHash(m) & mask;; h = (h + 1) & mask) {
        std::uint32_t& n = manifoldIndex_[h];
        if (n == kNone || manifoldNodes_[n].manifold == m) return n;
    }
}

void ContactPairs::manifoldStarted(const btPersistentManifold* m, Body& b0, Body& b1) {
    if (2 * (liveManifolds_ + 1) > manifoldIndex_.size()) makeRoom(2 * room_);
    std::uint32_t* entry = &manifoldSlot(m);
    if (*entry != kNone) {
        ManifoldNode& node = manifoldNodes_[*entry];
        if (node.body[0] == &b0 && node.body[1] == &b1) {
            node.ending = false;  // refilled: it stays
            node.object[0] = m->getBody0();
            node.object[1] = m->getBody1();
            return;
        }
        // Its address went to a manifold of other bodies.
        dropManifold(*entry);
        entry = &manifoldSlot(m);
    }
    const std::uint32_t n = takeFree(manifoldNodes_, freeManifoldNodes_);
    *entry = n;
    ++liveManifolds_;
    if (manifoldLinks_.size() < 2 * manifoldNodes_.size()) manifoldLinks_.resize(2 * manifoldNodes_.size());
    manifoldNodes_[n] = ManifoldNode{m, {&b0, &b1}, {m->getBody0(), m->getBody1()}};
    push(manifoldLinks_, b0.manifolds, 2 * n);
    push(manifoldLinks_, b1.manifolds, 2 * n + 1);
}

void ContactPairs::bulletStep(btScalar dt) {
    stepping = this;
    bullet_.step(dt);
    flushEnded();
    stepping = nullptr;
}

bool ContactPairs::steppedStart(const btPersistentManifold* m) {
    if (justEnded_.manifold == m && justEnded_.object[0] == m->getBody0() && justEnded_.object[1] == m->getBody1()) {
        justEnded_.manifold = nullptr;
        return true;
    }
    flushEnded();
    return refilled(m);
}

void ContactPairs::steppedEnd(const btPersistentManifold* m) {
    flushEnded();
    justEnded_ = JustEnded{m, {m->getBody0(), m->getBody1()}};
}

void ContactPairs::flushEnded() {
    if (!justEnded_.manifold) return;
    manifoldEnded(justEnded_.manifold);
    justEnded_.manifold = nullptr;
}

bool ContactPairs::refilled(const btPersistentManifold* m) {
    const std::uint32_t n = manifoldSlot(m);
    if (n == kNone) return false;
    ManifoldNode& node = manifoldNodes_[n];
    if (node.object[0] != m->getBody0() || node.object[1] != m->getBody1()) return false;
    node.ending = false;
    return true;
}

void ContactPairs::manifoldEnded(const btPersistentManifold* m) {
    if (manifoldIndex_.empty()) return;
    const std::uint32_t n = manifoldSlot(m);
    if (n == kNone) return;
    ManifoldNode& node = manifoldNodes_[n];
    node.ending = true;
    if (!node.queued) {
        node.queued = true;
        endings_.push_back(n);
    }
}

void ContactPairs::settleEndings() {
    for (std::uint32_t n : endings_) {
        ManifoldNode& node = manifoldNodes_[n];
        node.queued = false;
        if (node.manifold && node.ending) dropManifold(n);
    }
    endings_.clear();
}

// Off both lists and out of the index; the entries after it in its run move up, so that
// every lookup still finds its manifold without markers of removed ones.
void ContactPairs::dropManifold(std::uint32_t n) {
    ManifoldNode& node = manifoldNodes_[n];
    unlink(manifoldLinks_, node.body[0]->manifolds, 2 * n);
    unlink(manifoldLinks_, node.body[1]->manifolds, 2 * n + 1);
    const std::size_t mask = manifoldIndex_.size() - 1;
    std::size_t gap = addressHash(node.manifold) & mask;
    while (manifoldIndex_[gap] != n) gap = (gap + 1) & mask;
    for (std::size_t h = (gap + 1) & mask; manifoldIndex_[h] != kNone; h = (h + 1) & mask) {
        const std::size_t home = addressHash(manifoldNodes_[manifoldIndex_[h]].manifold) & mask;
        // An entry may fill the gap when its home is not after the gap (cyclically) up to it.
        if (((h - home) & mask) >= ((h - gap) & mask)) {
            manifoldIndex_[gap] = manifoldIndex_[h];
            gap = h;
        }
    }
    manifoldIndex_[gap] = kNone;
    node = ManifoldNode{};
    freeManifoldNodes_.push_back(n);
    --liveManifolds_;
}

void ContactPairs::bodyGone(Body& b) {
    while (b.manifolds != kNone) dropManifold(b.manifolds / 2);
    while (b.pairs != kNone) unlink(pairLinks_, b.pairs, b.pairs);
}

void ContactPairs::release(std::uint32_t id) {
    Pair& p = store_[id];
    unlink(pairLinks_, p.ba->pairs, 2 * id);
    unlink(pairLinks_, p.bb->pairs, 2 * id + 1);
    p.live = false;
    freePairs_.push_back(id);
    --livePairs_;
}

void ContactPairs::colliderLeft(const ColliderRec& r) {
    // Its pairs name the body it leaves: they are looked at afresh.
    for (std::uint32_t id = 0; id < store_.size(); ++id) {
        Pair& p = store_[id];
        if (p.live && !p.stale && (p.ra == &r || p.rb == &r)) {
            p.stale = true;
            stale_.push_back(id);
        }
    }
}

void ContactPairs::forget(const ColliderRec& r) {
    for (std::uint32_t id = 0; id < store_.size(); ++id) {
        Pair& p = store_[id];
        if (!p.live || (p.ra != &r && p.rb != &r)) continue;
        if (p.stale) std::erase(stale_, id);
        release(id);
    }
    for (auto* v : {&exits_, &enters_})
        for (Pair& p : *v)
            if (p.ra == &r || p.rb == &r) p.ra = p.rb = nullptr;
    for (Hit& h : hits_)
        if (h.ra == &r || h.rb == &r) h.ra = h.rb = nullptr;
}

void ContactPairs::take(std::uint32_t id) {
    Pair& p = store_[id];
    if (!p.live || p.taken == steps_) return;
    p.taken = steps_;
    takenIds_.push_back(id);
}

namespace {
std::uint64_t keyHash(std::uint64_t a, std::uint64_t b) {
    return (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full + (a >> 7));
}
}  // namespace

void ContactPairs::indexTaken() {
    std::size_t size = 8;
    while (size < 2 * takenIds_.size()) size *= 2;
    takenIndex_.assign(size, kNone);
    takenMask_ = size - 1;
    for (std::uint32_t id : takenIds_) {
        std::uint64_t h = keyHash(store_[id].a, store_[id].b) & takenMask_;
        while (takenIndex_[h] != kNone) h = (h + 1) & takenMask_;
        takenIndex_[h] = id;
    }
}

std::uint32_t ContactPairs::findTaken(const Pair& p) const {
    for (std::uint64_t h = keyHash(p.a, p.b) & takenMask_;; h = (h + 1) & takenMask_) {
        const std::uint32_t id = takenIndex_[h];
        if (id == kNone || store_[id].same(p)) return id;
    }
}

void ContactPairs::update() {
    exits_.clear();
    enters_.clear();
    hits_.clear();
    followBullet();
    settleEndings();
    if (active_.empty()) return;
    // The pairs of the awake bodies, and those whose colliders moved to other bodies, are
    // taken out for a new look; every other pair stands.
    takenIds_.clear();
    for (const Body* b : active_)
        for (std::uint32_t n = b->pairs; n != kNone; n = pairLinks_[n].next) take(n / 2);
    for (std::uint32_t id : stale_) take(id);
    stale_.clear();
    fresh_.clear();
    btDispatcher& d = *bullet_.dispatcher;
    if (active_.size() * 4 > static_cast<std::size_t>(d.getNumManifolds())) {
        // Many awake: every manifold, in Bullet's order.
        btPersistentManifold** all = d.getInternalManifoldPointer();
        for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
            if (i + 8 < n) __builtin_prefetch(reinterpret_cast<const char*>(all[i + 8]) + sizeof(btPersistentManifold) - 64);
            const Body* b0 = bodyOf(all[i]->getBody0());
            const Body* b1 = bodyOf(all[i]->getBody1());
            if (b0 && b1 && (b0->activeAtStep || b1->activeAtStep) && all[i]->getNumContacts() > 0) scan(all[i]);
        }
    } else {
        // A few awake: the manifolds listed on them.
        for (const Body* b : active_)
            for (std::uint32_t n = b->manifolds; n != kNone; n = manifoldLinks_[n].next) {
                const ManifoldNode& node = manifoldNodes_[n / 2];
                const Body* other = node.body[1 - (n & 1)];
                if (other->activeAtStep && other->seq < b->seq) continue;  // that one's turn
                scan(node.manifold);
            }
    }
    if (freshFromCompound_) {
        // The same pair from several manifolds (compound parts): keep the deepest. Only
        // these need the fresh pairs in order; the events are put in order on their own.
        if (!std::is_sorted(fresh_.begin(), fresh_.end())) std::sort(fresh_.begin(), fresh_.end());
        std::size_t out = 0;
        for (std::size_t i = 0; i < fresh_.size(); ++i) {
            if (out > 0 && fresh_[out - 1].same(fresh_[i])) {
                if (fresh_[i].distance < fresh_[out - 1].distance) fresh_[out - 1] = fresh_[i];
            } else {
                fresh_[out++] = fresh_[i];
            }
        }
        fresh_.resize(out);
        freshFromCompound_ = false;
    }
    // Events: the pairs taken up against those found afresh. A pair taken up and not found
    // has ended; one found and not taken up has begun; one in both whose trigger side
    // changed has done both. Each list of events comes out ordered by the pairs.
    indexTaken();
    freshMatch_.resize(fresh_.size());
    for (std::size_t j = 0; j < fresh_.size(); ++j) {
        const std::uint32_t id = findTaken(fresh_[j]);
        freshMatch_[j] = id;
        if (id != kNone) store_[id].fresh = static_cast<std::uint32_t>(j);
    }
    for (std::uint32_t id : takenIds_) {
        Pair& was = store_[id];
        const std::uint32_t j = was.fresh;
        was.fresh = kNone;
        if (was.trigger && (j == kNone || !fresh_[j].trigger)) exits_.push_back(was);
        if (j == kNone) release(id);
    }
    if (!std::is_sorted(exits_.begin(), exits_.end())) std::sort(exits_.begin(), exits_.end());
    for (std::size_t j = 0; j < fresh_.size(); ++j) {
        const Pair& f = fresh_[j];
        std::uint32_t id = freshMatch_[j];
        if (id == kNone || store_[id].trigger != f.trigger) {
            if (f.trigger) enters_.push_back(f);
            else hits_.push_back(hitOf(f));
        }
        if (id != kNone && store_[id].ba == f.ba && store_[id].bb == f.bb) {
            // Still touching on the same bodies: it stays on their lists.
            Pair& p = store_[id];
            const std::uint64_t taken = p.taken;
            p = f;
            p.live = true;
            p.taken = taken;
            continue;
        }
        if (id != kNone) release(id);
        id = takeFree(store_, freePairs_);
        if (pairLinks_.size() < 2 * store_.size()) pairLinks_.resize(2 * store_.size());
        Pair& p = store_[id];
        p = f;
        p.live = true;
        push(pairLinks_, p.ba->pairs, 2 * id);
        push(pairLinks_, p.bb->pairs, 2 * id + 1);
        ++livePairs_;
    }
    if (!std::is_sorted(enters_.begin(), enters_.end())) std::sort(enters_.begin(), enters_.end());
    if (!std::is_sorted(hits_.begin(), hits_.end())) std::sort(hits_.begin(), hits_.end());
}

// The touching pairs of one manifold into fresh_.
void ContactPairs::scan(const btPersistentManifold* m) {
    auto* b0 = static_cast<Body*>(m->getBody0()->getUserPointer());
    auto* b1 = static_cast<Body*>(m->getBody1()->getUserPointer());
    int k = m->getNumContacts();
    bool trigger = b0->trigger || b1->trigger;
    if (!trigger && b0->mode != Mode::Dynamic && b1->mode != Mode::Dynamic) return;
    if (b0->compound || b1->compound) freshFromCompound_ = true;
    std::size_t first = fresh_.size();
    for (int j = 0; j < k; ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        float dist = pt.getDistance();
        if (dist >= kContactOffset) continue;
        ColliderRec* r0 = b0->compound ? partOf(*b0, pt.m_index0) : b0->single;
        ColliderRec* r1 = b1->compound ? partOf(*b1, pt.m_index1) : b1->single;
        if (!r0 || !r1 || r0 == r1) continue;
        std::uint64_t s0 = b0->compound ? r0->seq : b0->singleSeq;
        std::uint64_t s1 = b1->compound ? r1->seq : b1->singleSeq;
        Pair p;
        p.swapped = s1 < s0;
        p.a = p.swapped ? s1 : s0;
        p.b = p.swapped ? s0 : s1;
        // The points of one manifold mostly name one pair: keep its deepest.
        Pair* same = nullptr;
        for (std::size_t q = first; q < fresh_.size(); ++q)
            if (fresh_[q].same(p)) same = &fresh_[q];
        if (same && same->distance <= dist) continue;
        p.ra = p.swapped ? r1 : r0;
        p.rb = p.swapped ? r0 : r1;
        p.ba = p.swapped ? b1 : b0;
        p.bb = p.swapped ? b0 : b1;
        p.manifold = m;
        p.point = j;
        p.distance = dist;
        p.trigger = trigger;
        if (same) *same = p;
        else fresh_.push_back(p);
    }
}

// Point, normal and impact velocity of a pair that starts touching, from its manifold.
ContactPairs::Hit ContactPairs::hitOf(const Pair& p) const {
    const btManifoldPoint& pt = p.manifold->getContactPoint(p.point);
    auto* b0 = static_cast<const Body*>(p.manifold->getBody0()->getUserPointer());
    auto* b1 = static_cast<const Body*>(p.manifold->getBody1()->getUserPointer());
    // A body at rest through the step went into it still.
    auto before = [this](const Body* b) {
        return b->mode == Mode::Dynamic && b->preVelocityStep == steps_ ? b->preVelocity : btVector3(0, 0, 0);
    };
    btVector3 v0 = before(b0);
    btVector3 v1 = before(b1);
    Vec3 n = toVec(pt.m_normalWorldOnB);  // from body 1 towards body 0
    Hit h;
    h.a = p.a;
    h.b = p.b;
    h.ra = p.ra;
    h.rb = p.rb;
    h.collision.point = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    h.collision.normal = p.swapped ? -n : n;  // towards a's body
    h.collision.relativeVelocity = p.swapped ? toVec(v0 - v1) : toVec(v1 - v0);  // b's minus a's
    return h;
}

void ContactPairs::deliver(World& w) {
    // Handlers may switch colliders off or destroy objects: forget() clears the events of
    // a collider that goes, so each event is checked as it comes.
    for (std::size_t i = 0; i < exits_.size(); ++i)
        if (exits_[i].ra) w.deliverTriggerExit(*exits_[i].ra->collider, *exits_[i].rb->collider);
    for (std::size_t i = 0; i < enters_.size(); ++i)
        if (enters_[i].ra) w.deliverTriggerEnter(*enters_[i].ra->collider, *enters_[i].rb->collider);
    for (std::size_t i = 0; i < hits_.size(); ++i)
        if (hits_[i].ra) w.deliverCollisionEnter(*hits_[i].ra->collider, *hits_[i].rb->collider, hits_[i].collision);
    exits_.clear();
    enters_.clear();
    hits_.clear();
}

}  // namespace lompat::bridge
