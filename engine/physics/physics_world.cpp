// The Bullet bridge: body records built from collider and rigid-body components, the
// sync of poses and velocities around each step, and the contact pairs and their events.
//
// Records. Every live collider has a ColliderRec; every live Rigidbody an entry in
// `rigidbodies`. A Body is one Bullet collision object:
// - the solid body of an object with a Rigidbody: its solid colliders and those of
//   descendants whose nearest Rigidbody it is (a compound shape when there are several
//   or they sit on other objects), or an empty shape when there are none;
// - the solid body of an object without a Rigidbody up the chain: that object's solid
//   colliders, static (kinematic once its transform has moved);
// - one body per trigger collider, without contact response, on its own object's pose;
//   it follows the nearest Rigidbody up the chain (kinematic) or is static.
// Records change at once when components go live or dead or objects get new parents;
// the Bullet objects of changed bodies are rebuilt at the start of the next step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"

namespace lompat {
namespace {

// Shapes closer than this touch (the usual default contact offset).
constexpr float kContactOffset = 0.01f;
constexpr float kMinExtent = 1e-4f;
constexpr float kMinMass = 1e-4f;
// Half thickness of the boxes that stand in for the flat built-in meshes.
constexpr float kSheet = 0.01f;

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh, Other };
// Static: never moved. Moving: a static body whose transform has moved (kinematic).
// Kinematic: a kinematic Rigidbody, or a trigger that follows a Rigidbody.
enum class Mode : std::uint8_t { Static, Moving, Kinematic, Dynamic };

struct Body;

// Fields are grouped by the passes that read them: the first lines are read for every
// body in every step.
struct ColliderRec {
    Collider* collider = nullptr;
    bool trigger = false;  // isTrigger when it was assigned to its body
    Kind kind = Kind::Other;
    bool convex = false;
    bool warned = false;  // an unknown mesh name was reported
    // What the shape was built from.
    int direction = 1;
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
    float radius = 0, height = 0;
    std::uint64_t seq = 0;  // the collider's creation sequence: the stable id of pairs
    Body* body = nullptr;
    std::string mesh;
};

struct Body {
    // Read in every step: the pass before it, the write-back and the contact scan.
    Mode mode = Mode::Static;
    bool trigger = false;
    bool compound = false;
    bool activeAtStep = false;  // awake when the step's collision detection ran
    bool dirty = false;         // to be rebuilt before the next step
    bool awake = false;         // dynamic: awake after the last step
    bool kick = false;          // not dynamic: awake for the coming step (built or moved)
    bool freeze = false;
    int state = -1;  // not dynamic: the activation state last given to Bullet
    std::uint32_t slot = 0;  // index in Impl::awakeAt, reused once the body is gone
    ColliderRec* single = nullptr;  // the collider of a body that is not compound
    std::uint64_t singleSeq = 0;
    Rigidbody* rb = nullptr;    // the solid body of an object with a Rigidbody
    Object* object = nullptr;   // whose pose the body has
    std::uint64_t syncedAt = 0; // Transform::currentStamp() when the pose was last read or written
    std::uint64_t velocityWrites = 0;
    std::unique_ptr<btRigidBody> bt;
    // Rigid-body values as built.
    float mass = 0, drag = 0, angularDrag = 0;
    bool kinematic = false, gravity = true;
    btVector3 preVelocity{0, 0, 0};  // dynamic: the velocity going into the step

    // Bullet's manifolds of this body that hold contact points (see manifoldStarted).
    std::vector<const btPersistentManifold*> manifolds;
    Object* owner = nullptr;  // object of the Rigidbody the body moves with, if any
    bool moved = false;       // a static body whose transform moved: it stays kinematic
    std::uint64_t seq = 0;
    std::vector<ColliderRec*> colliders;
    std::vector<ColliderRec*> built;  // shape index -> collider as built; null once gone
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    Vec3 offset{0, 0, 0};  // shape origin from the object's origin, in its rotated frame
    Vec3 scale{1, 1, 1};   // lossy scale as built
};

// Two colliders in contact after a step.
struct Pair {
    std::uint64_t a = 0, b = 0;  // collider sequences, a < b
    ColliderRec* ra = nullptr;
    ColliderRec* rb = nullptr;
    const btPersistentManifold* manifold = nullptr;  // where it was seen; valid in its step only
    float distance = 0;                              // of its deepest point
    int point = 0;
    bool trigger = false;
    bool swapped = false;  // a is on the manifold's body 1
    std::uint32_t sa = 0, sb = 0;  // slots of ra's and rb's bodies, kNoSlot once moved
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool same(const Pair& o) const { return a == o.a && b == o.b; }
};

struct Hit {
    ColliderRec* ra = nullptr;
    ColliderRec* rb = nullptr;
    Collision collision;  // as a sees it
};

Kind kindOf(Collider& c) {
    if (dynamic_cast<BoxCollider*>(&c)) return Kind::Box;
    if (dynamic_cast<SphereCollider*>(&c)) return Kind::Sphere;
    if (dynamic_cast<CapsuleCollider*>(&c)) return Kind::Capsule;
    if (dynamic_cast<MeshCollider*>(&c)) return Kind::Mesh;
    return Kind::Other;
}

// The shape fields differ from those the body was built from.
bool shapeChanged(const ColliderRec& r) {
    const Collider& c = *r.collider;
    if (c.isTrigger != r.trigger || c.center != r.center) return true;
    switch (r.kind) {
        case Kind::Box: return static_cast<const BoxCollider&>(c).size != r.size;
        case Kind::Sphere: return static_cast<const SphereCollider&>(c).radius != r.radius;
        case Kind::Capsule: {
            auto& k = static_cast<const CapsuleCollider&>(c);
            return k.radius != r.radius || k.height != r.height || k.direction != r.direction;
        }
        case Kind::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            return m.convex != r.convex || m.mesh != r.mesh;
        }
        case Kind::Other: return false;
    }
    return false;
}

void captureShape(ColliderRec& r) {
    const Collider& c = *r.collider;
    r.center = c.center;
    switch (r.kind) {
        case Kind::Box: r.size = static_cast<const BoxCollider&>(c).size; break;
        case Kind::Sphere: r.radius = static_cast<const SphereCollider&>(c).radius; break;
        case Kind::Capsule: {
            auto& k = static_cast<const CapsuleCollider&>(c);
            r.radius = k.radius;
            r.height = k.height;
            r.direction = k.direction;
            break;
        }
        case Kind::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            if (m.mesh != r.mesh) r.warned = false;
            r.mesh = m.mesh;
            r.convex = m.convex;
            break;
        }
        case Kind::Other: break;
    }
}

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

std::unique_ptr<btCollisionShape> boxShape(Vec3 size, Vec3 scale) {
    Vec3 h = glm::max(glm::abs(size * scale) * 0.5f, Vec3(kMinExtent));
    return std::make_unique<btBoxShape>(toBt(h));
}

std::unique_ptr<btCollisionShape> sphereShape(float radius, Vec3 scale) {
    float m = std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z));
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * m, kMinExtent));
}

std::unique_ptr<btCollisionShape> capsuleShape(float radius, float height, int direction, Vec3 scale) {
    if (direction < 0 || direction > 2) direction = 1;
    Vec3 s = glm::abs(scale);
    float across = direction == 0 ? std::max(s.y, s.z) : direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = std::max(std::fabs(radius) * across, kMinExtent);
    float h = std::fabs(height) * s[direction];
    float cylinder = std::max(h - 2 * r, 0.f);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

// The shape of one collider at a world scale; `shift` is an unscaled offset of the shape
// in the collider object's frame (the flat meshes' boxes sit behind their surface).
std::unique_ptr<btCollisionShape> makeShape(ColliderRec& r, Vec3 scale, Vec3& shift) {
    shift = Vec3(0, 0, 0);
    switch (r.kind) {
        case Kind::Box: return boxShape(r.size, scale);
        case Kind::Sphere: return sphereShape(r.radius, scale);
        case Kind::Capsule: return capsuleShape(r.radius, r.height, r.direction, scale);
        case Kind::Other: return boxShape(Vec3(1, 1, 1), scale);
        case Kind::Mesh: break;
    }
    // The built-in meshes, at the usual primitive sizes (cube 1, plane 10 x 10, ...).
    Vec3 s = glm::abs(scale);
    if (r.mesh == "cube") return boxShape(Vec3(1, 1, 1), scale);
    if (r.mesh == "sphere") return sphereShape(0.5f, scale);
    if (r.mesh == "capsule") return capsuleShape(0.5f, 2.f, 1, scale);
    if (r.mesh == "cylinder")
        return std::make_unique<btCylinderShape>(
            toBt(glm::max(Vec3(0.5f * s.x, 1.f * s.y, 0.5f * s.z), Vec3(kMinExtent))));
    if (r.mesh == "plane") {  // 10 x 10 in x and z, facing +y
        shift = Vec3(0, -kSheet, 0);
        return std::make_unique<btBoxShape>(toBt(glm::max(Vec3(5 * s.x, kSheet, 5 * s.z), Vec3(kMinExtent))));
    }
    if (r.mesh == "quad") {  // 1 x 1 in x and y, facing -z
        shift = Vec3(0, 0, kSheet);
        return std::make_unique<btBoxShape>(toBt(glm::max(Vec3(0.5f * s.x, 0.5f * s.y, kSheet), Vec3(kMinExtent))));
    }
    if (!r.warned) {
        r.warned = true;
        Log::line("MeshCollider on " + r.collider->object().path() + ": no built-in mesh \"" + r.mesh +
                  "\" (cube, sphere, capsule, cylinder, plane, quad); a box of the object's scale stands in");
    }
    return boxShape(Vec3(1, 1, 1), scale);
}

// A body's drag takes (drag x step) of the velocity off each step; Bullet's damping d
// keeps (1 - d)^dt of it.
float dampingFor(float drag, float dt) {
    float keep = std::clamp(1.f - std::max(drag, 0.f) * dt, 0.f, 1.f);
    return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

// Newest stamp between an object and an ancestor (exclusive): it moved relative to it.
std::uint64_t stampBelow(const Object* o, const Object* top) {
    std::uint64_t s = 0;
    for (; o && o != top; o = o->parent()) s = std::max(s, o->transform().stamp());
    return s;
}

// Broadphase filter: the usual group and mask test, and never two objects of one body
// (a Rigidbody's trigger colliders do not touch its own solid shape).
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* b0 = static_cast<Body*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* b1 = static_cast<Body*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        return !(b0 && b1 && b0->owner && b0->owner == b1->owner);
    }
};

constexpr std::uint32_t kNoSlot = 0xffffffffu;

// Marks the bridge's collision objects (user index), so that the contact callbacks,
// which Bullet keeps for the whole process, leave other Bullet worlds alone.
constexpr int kBridgeObject = 0x4c6f6d70;  // "Lomp"

Body* bodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == kBridgeObject ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

// Every manifold that holds contact points is listed on both its bodies, so the contact
// scan looks only at the manifolds of bodies that were awake.
void manifoldStarted(btPersistentManifold* const& m) {
    Body* b0 = bodyOf(m->getBody0());
    Body* b1 = bodyOf(m->getBody1());
    if (!b0 || !b1) return;
    b0->manifolds.push_back(m);
    b1->manifolds.push_back(m);
}

void unlist(Body* b, const btPersistentManifold* m) {
    if (!b) return;
    auto& v = b->manifolds;
    for (std::size_t i = v.size(); i-- > 0;)
        if (v[i] == m) {
            v[i] = v.back();
            v.pop_back();
            return;
        }
}

void manifoldEnded(btPersistentManifold* const& m) {
    unlist(bodyOf(m->getBody0()), m);
    unlist(bodyOf(m->getBody1()), m);
}

// A body deep inside a box trigger stays inside, so its pair needs no new look: without
// this, Bullet runs a penetration query (EPA) for it every step, which makes large zones
// expensive. Skipped only when the pair touched at its last look and the other shape,
// a single convex one, lies wholly inside the box; everything else takes the usual path.
bool stillDeepInsideBoxTrigger(const btBroadphasePair& pair) {
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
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
    if (pair.m_algorithm && stillDeepInsideBoxTrigger(pair)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

struct PhysicsWorld::Impl {
    World* world = nullptr;
    BulletWorld bullet;
    OverlapFilter filter;
    bool sleeping = true;
    std::uint64_t nextBodySeq = 1;
    std::vector<std::unique_ptr<Body>> bodies;  // creation order
    std::unordered_map<const Component*, std::unique_ptr<ColliderRec>> colliders;
    std::unordered_map<const Object*, Rigidbody*> rigidbodies;
    std::unordered_map<const Object*, Body*> solids;
    std::vector<ColliderRec*> scratch;
    // previous: the pairs touching after the last step. The others are scratch of the
    // pair update: pairs kept, dropped for a new look, found afresh, merged.
    std::vector<Pair> previous, pairs, dropped, fresh, merged, exits, enters;
    std::vector<Hit> hits;
    std::vector<Body*> active;  // awake when the last step's collision detection ran
    std::uint64_t steps = 0;
    std::vector<std::uint64_t> awakeAt;  // by body slot: the last step the body was awake in
    std::vector<std::uint32_t> freeSlots;

    Impl() {
        gContactStartedCallback = manifoldStarted;
        gContactEndedCallback = manifoldEnded;
        bullet.world->getPairCache()->setOverlapFilterCallback(&filter);
        bullet.dispatcher->setNearCallback(nearCallback);
        for (auto* v : {&previous, &pairs, &dropped, &fresh, &merged, &exits, &enters}) v->reserve(256);
        hits.reserve(64);
    }
    ~Impl() { clear(); }

    void clear() {
        for (auto& b : bodies)
            if (b->bt) bullet.world->removeRigidBody(b->bt.get());
        bodies.clear();
        colliders.clear();
        rigidbodies.clear();
        solids.clear();
        awakeAt.clear();
        freeSlots.clear();
        active.clear();
        for (auto* v : {&previous, &pairs, &dropped, &fresh, &merged, &exits, &enters}) v->clear();
        hits.clear();
    }

    // ---- records ----

    Object* ownerOf(Object* o) const {
        for (; o; o = o->parent())
            if (rigidbodies.count(o)) return o;
        return nullptr;
    }

    void markDirty(Body& b) { b.dirty = true; }

    Body& newBody(Object* object, bool trigger) {
        auto b = std::make_unique<Body>();
        b->object = object;
        b->trigger = trigger;
        b->seq = nextBodySeq++;
        if (freeSlots.empty()) {
            b->slot = static_cast<std::uint32_t>(awakeAt.size());
            awakeAt.push_back(0);
        } else {
            b->slot = freeSlots.back();
            freeSlots.pop_back();
            awakeAt[b->slot] = 0;
        }
        Body& ref = *b;
        bodies.push_back(std::move(b));
        markDirty(ref);
        return ref;
    }

    Body& solidBody(Object* o) {
        auto it = solids.find(o);
        if (it != solids.end()) return *it->second;
        Body& b = newBody(o, false);
        auto rb = rigidbodies.find(o);
        if (rb != rigidbodies.end()) {
            b.rb = rb->second;
            b.owner = o;
        }
        solids[o] = &b;
        return b;
    }

    void removeBody(Body& b) {
        if (b.bt) bullet.world->removeRigidBody(b.bt.get());
        freeSlots.push_back(b.slot);
        if (!b.trigger) {
            auto it = solids.find(b.object);
            if (it != solids.end() && it->second == &b) solids.erase(it);
        }
        auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& p) { return p.get() == &b; });
        if (it != bodies.end()) bodies.erase(it);
    }

    void removeIfEmpty(Body& b) {
        if (b.colliders.empty() && !b.rb) removeBody(b);
    }

    void detach(ColliderRec& r) {
        Body* b = r.body;
        if (!b) return;
        r.body = nullptr;
        std::erase(b->colliders, &r);
        for (auto*& p : b->built)
            if (p == &r) p = nullptr;
        if (b->single == &r) b->single = nullptr;
        // Its pairs name the body it leaves: they are looked at afresh.
        for (Pair& p : previous) {
            if (p.ra == &r) p.sa = kNoSlot;
            if (p.rb == &r) p.sb = kNoSlot;
        }
        markDirty(*b);
        removeIfEmpty(*b);
    }

    // Puts a collider in the body it belongs to now.
    void assign(ColliderRec& r) {
        Object* o = &r.collider->object();
        r.trigger = r.collider->isTrigger;
        Object* owner = ownerOf(o);
        Body* target;
        if (r.trigger) {
            target = (r.body && r.body->trigger) ? r.body : &newBody(o, true);
            if (target->owner != owner) {
                target->owner = owner;
                markDirty(*target);
            }
        } else {
            target = &solidBody(owner ? owner : o);
        }
        if (r.body == target) return;
        detach(r);
        r.body = target;
        target->colliders.push_back(&r);
        markDirty(*target);
    }

    void assignSubtree(Object& o) {
        for (auto& c : o.components()) {
            auto it = colliders.find(c.get());
            if (it != colliders.end()) assign(*it->second);
        }
        for (Object* child : o.children()) assignSubtree(*child);
    }

    void addCollider(Collider& c) {
        auto rec = std::make_unique<ColliderRec>();
        rec->collider = &c;
        rec->kind = kindOf(c);
        rec->seq = c.sequence();
        ColliderRec& r = *rec;
        colliders[&c] = std::move(rec);
        assign(r);
        // Room for about two pairs a collider, so that steps do not grow the lists.
        std::size_t room = 2 * colliders.size();
        if (previous.capacity() < room)
            for (auto* v : {&previous, &pairs, &dropped, &fresh, &merged}) v->reserve(2 * room);
    }

    void removeCollider(ColliderRec& r) {
        forgetPairs(r);
        detach(r);
    }

    void addRigidbody(Rigidbody& rb) {
        Object* o = &rb.object();
        auto [it, fresh] = rigidbodies.emplace(o, &rb);
        if (!fresh) {
            Log::line("more than one Rigidbody on " + o->path() + ": only the first one moves it");
            return;
        }
        Body& b = solidBody(o);
        b.rb = &rb;
        b.owner = o;
        markDirty(b);
        assignSubtree(*o);
    }

    void removeRigidbody(Rigidbody& rb) {
        Object* o = &rb.object();
        auto it = rigidbodies.find(o);
        if (it == rigidbodies.end() || it->second != &rb) return;
        rigidbodies.erase(it);
        auto sb = solids.find(o);
        if (sb == solids.end()) return;
        Body& b = *sb->second;
        b.rb = nullptr;
        b.owner = nullptr;
        markDirty(b);
        assignSubtree(*o);
        removeIfEmpty(b);
    }

    void forgetPairs(ColliderRec& r) {
        std::erase_if(previous, [&](const Pair& p) { return p.ra == &r || p.rb == &r; });
        for (auto* v : {&exits, &enters})
            for (Pair& p : *v)
                if (p.ra == &r || p.rb == &r) p.ra = p.rb = nullptr;
        for (Hit& h : hits)
            if (h.ra == &r || h.rb == &r) h.ra = h.rb = nullptr;
    }

    // ---- Bullet objects ----

    Mode modeOf(const Body& b) const {
        if (b.rb) return b.rb->isKinematic ? Mode::Kinematic : Mode::Dynamic;
        if (b.trigger && b.owner) return Mode::Kinematic;
        return b.moved ? Mode::Moving : Mode::Static;
    }

    void build(Body& b) {
        if (b.bt) {
            bullet.world->removeRigidBody(b.bt.get());
            b.bt.reset();
        }
        b.dirty = false;
        b.parts.clear();
        b.shape.reset();
        Transform& t = b.object->transform();
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        b.scale = t.lossyScale();
        std::sort(b.colliders.begin(), b.colliders.end(),
                  [](const ColliderRec* x, const ColliderRec* y) { return x->seq < y->seq; });
        b.built = b.colliders;
        for (ColliderRec* r : b.colliders) captureShape(*r);
        b.compound = false;
        b.single = nullptr;
        b.singleSeq = 0;
        b.offset = Vec3(0, 0, 0);
        if (b.colliders.empty()) {
            b.shape = std::make_unique<btEmptyShape>();
        } else if (b.colliders.size() == 1 && &b.colliders[0]->collider->object() == b.object) {
            ColliderRec& r = *b.colliders[0];
            b.single = &r;
            b.singleSeq = r.seq;
            Vec3 shift;
            b.shape = makeShape(r, b.scale, shift);
            b.offset = r.center * b.scale + shift;
        } else {
            auto compound = std::make_unique<btCompoundShape>(b.colliders.size() > 8, static_cast<int>(b.colliders.size()));
            Quat inv = glm::inverse(rot);
            for (ColliderRec* r : b.colliders) {
                Transform& ct = r->collider->object().transform();
                Vec3 cs = ct.lossyScale();
                Quat cr = ct.rotation();
                Vec3 shift;
                auto part = makeShape(*r, cs, shift);
                Vec3 at = ct.position() + rotate(cr, r->center * cs + shift);
                compound->addChildShape(btTransform(toBt(inv * cr), toBt(rotate(inv, at - pos))), part.get());
                b.parts.push_back(std::move(part));
            }
            b.shape = std::move(compound);
            b.compound = true;
        }
        b.mode = modeOf(b);
        bool dynamic = b.mode == Mode::Dynamic;
        float mass = 0;
        btVector3 inertia(0, 0, 0);
        Rigidbody* rb = b.rb;
        if (rb) {
            b.mass = rb->mass;
            b.kinematic = rb->isKinematic;
            b.gravity = rb->useGravity;
            b.freeze = rb->freezeRotation;
            b.drag = rb->drag;
            b.angularDrag = rb->angularDrag;
            b.velocityWrites = rb->velocityWrites();
        }
        if (dynamic) {
            mass = std::max(rb->mass, kMinMass);
            if (b.colliders.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of radius 0.5
            else b.shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, b.shape.get(), inertia);
        ci.m_startWorldTransform = btTransform(toBt(rot), toBt(pos + rotate(rot, b.offset)));
        ci.m_friction = BulletBodyDefaults::friction;
        ci.m_restitution = BulletBodyDefaults::restitution;
        ci.m_linearSleepingThreshold = BulletBodyDefaults::linearSleepingThreshold;
        ci.m_angularSleepingThreshold = BulletBodyDefaults::angularSleepingThreshold;
        if (dynamic) {
            float dt = static_cast<float>(world ? world->time().fixedDeltaTime : 0.02);
            ci.m_linearDamping = dampingFor(rb->drag, dt);
            ci.m_angularDamping = dampingFor(rb->angularDrag, dt);
        }
        b.bt = std::make_unique<btRigidBody>(ci);
        btRigidBody& body = *b.bt;
        body.setUserPointer(&b);
        body.setUserIndex(kBridgeObject);
        int flags = body.getCollisionFlags();
        if (b.mode == Mode::Kinematic || b.mode == Mode::Moving) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        int group, mask;
        if (dynamic) {
            if (!rb->useGravity) {
                body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
                body.setGravity(btVector3(0, 0, 0));
            }
            if (rb->freezeRotation) body.setAngularFactor(0);
            body.setLinearVelocity(toBt(rb->velocity()));
            body.setAngularVelocity(toBt(rb->angularVelocity()) * body.getAngularFactor());
            group = btBroadphaseProxy::DefaultFilter;
            mask = b.colliders.empty() ? 0 : btBroadphaseProxy::AllFilter;
        } else if (b.mode == Mode::Kinematic) {
            group = btBroadphaseProxy::KinematicFilter;
            mask = btBroadphaseProxy::AllFilter;
        } else {
            group = btBroadphaseProxy::StaticFilter;
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        }
        if (b.colliders.empty()) mask = 0;
        bullet.world->addRigidBody(&body, group, mask);
        if (dynamic) {
            body.forceActivationState(sleeping ? ACTIVE_TAG : DISABLE_DEACTIVATION);
            b.awake = true;
        }
        b.state = -1;
        b.kick = true;
        b.syncedAt = Transform::currentStamp();
    }

    bool rigidbodyChanged(const Body& b) const {
        const Rigidbody& rb = *b.rb;
        return rb.mass != b.mass || rb.isKinematic != b.kinematic || rb.useGravity != b.gravity ||
               rb.freezeRotation != b.freeze || rb.drag != b.drag || rb.angularDrag != b.angularDrag;
    }

    // Before a step: the pose of a moved object, velocity writes and impulses.
    void sync(Body& b) {
        Transform& t = b.object->transform();
        bool moved = t.chainStamp() > b.syncedAt;
        if (b.compound)
            for (ColliderRec* r : b.colliders) {
                const Object* co = &r->collider->object();
                if (co != b.object && stampBelow(co, b.object) > b.syncedAt) {
                    build(b);  // a part moved against the body
                    moved = false;
                    break;
                }
            }
        if (moved) {
            if (t.lossyScale() != b.scale || b.mode == Mode::Static) {
                b.moved = b.moved || !b.rb;
                build(b);
            } else {
                Quat rot = t.rotation();
                btTransform x(toBt(rot), toBt(t.position() + rotate(rot, b.offset)));
                b.bt->setWorldTransform(x);
                b.bt->setInterpolationWorldTransform(x);  // a teleport: no kinematic velocity
                b.syncedAt = Transform::currentStamp();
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
            if (b.kick) markAwake(b);
            b.kick = false;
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
        if (b.awake) markAwake(b);
    }

    void markAwake(Body& b) {
        active.push_back(&b);
        awakeAt[b.slot] = steps;
    }

    bool awakeSlot(std::uint32_t s) const { return s == kNoSlot || awakeAt[s] == steps; }

    static void wake(Body& b) {
        b.bt->activate();
        b.awake = true;
    }

    // Before a step, one pass over the bodies in creation order: rebuild those whose
    // components or fields changed, then sync (moved objects, velocity writes, impulses).
    void preStep() {
        ++steps;
        for (;;) {
            active.clear();
            scratch.clear();
            const std::size_t n = bodies.size();
            for (std::size_t i = 0; i < n; ++i) {
                prefetch(i);
                Body& b = *bodies[i];
                bool rebuild = b.dirty;
                auto check = [&](ColliderRec* r) {
                    if (!shapeChanged(*r)) return;
                    if (r->collider->isTrigger != r->trigger) scratch.push_back(r);
                    else rebuild = true;
                };
                if (!b.dirty && b.single) check(b.single);  // the common case, one collider
                else
                    for (ColliderRec* r : b.colliders) check(r);
                if (b.rb && !rebuild && rigidbodyChanged(b)) rebuild = true;
                if (rebuild) build(b);
                sync(b);
            }
            if (scratch.empty()) return;
            // A collider became a trigger or solid: it moves to another body. Once more,
            // to build those; the others' sync has nothing left to do.
            for (ColliderRec* r : scratch) assign(*r);
        }
    }

    // Hints for the memory the pass over the bodies reads next: a body four ahead, the
    // records and components of the one two ahead, the collider of the next one.
    void prefetch(std::size_t i) const {
        const std::size_t n = bodies.size();
        if (i + 16 < n) __builtin_prefetch(bodies[i + 16].get());
        if (i + 8 < n) {
            const Body& a = *bodies[i + 8];
            if (a.single) __builtin_prefetch(a.single);
            if (a.rb) __builtin_prefetch(reinterpret_cast<const char*>(a.rb) + sizeof(Component));
            __builtin_prefetch(&a.object->transform());  // and the parent pointer before it
        }
        if (i + 4 < n) {
            const Body& a = *bodies[i + 4];
            if (a.single) {
                __builtin_prefetch(a.single->collider);
                __builtin_prefetch(reinterpret_cast<const char*>(a.single->collider) + sizeof(Component));
            }
        }
    }

    // After a step: dynamic poses and velocities back into the components.
    void writeBack() {
        const std::size_t n = bodies.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 16 < n) __builtin_prefetch(bodies[i + 16].get());
            if (i + 8 < n && bodies[i + 8]->bt) prefetchObject(bodies[i + 8]->bt.get());
            Body& b = *bodies[i];
            if (b.mode != Mode::Dynamic) continue;
            btRigidBody& body = *b.bt;
            bool active = body.isActive();
            if (!active && !b.awake) {
                b.preVelocity.setZero();
                continue;
            }
            b.awake = active;
            b.preVelocity = toBt(b.rb->velocity());  // still the one it went into the step with
            const btTransform& x = body.getWorldTransform();
            Quat rot = toQuat(x.getRotation());
            Transform& t = b.object->transform();
            if (!b.freeze) t.setRotation(rot);
            else rot = t.rotation();
            t.setPosition(toVec(x.getOrigin()) - rotate(rot, b.offset));
            b.rb->syncFromSimulation(toVec(body.getLinearVelocity()), toVec(body.getAngularVelocity()));
            b.syncedAt = Transform::currentStamp();
        }
    }

    // A collision object's activation state and user pointer (past its transforms).
    static void prefetchObject(const btCollisionObject* o) {
        __builtin_prefetch(reinterpret_cast<const char*>(o) + 192);
        __builtin_prefetch(reinterpret_cast<const char*>(o) + 256);
    }

    static ColliderRec* partOf(const Body& b, int index) {
        if (index < 0 || index >= static_cast<int>(b.built.size())) return nullptr;
        return b.built[static_cast<std::size_t>(index)];
    }

    // The pairs touching after the step, sorted by their colliders' sequences, and the
    // events of the pairs that began or ended. Bullet looks again only at manifolds with
    // a body that was awake; the other pairs stand as they were, so only the pairs of
    // awake bodies are compared with what they were.
    void updatePairs() {
        exits.clear();
        enters.clear();
        hits.clear();
        if (active.empty()) return;
        pairs.clear();
        dropped.clear();
        for (const Pair& p : previous)
            (awakeSlot(p.sa) || awakeSlot(p.sb) ? dropped : pairs).push_back(p);
        fresh.clear();
        btDispatcher& d = *bullet.dispatcher;
        if (active.size() * 4 > static_cast<std::size_t>(d.getNumManifolds())) {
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
            for (const Body* b : active)
                for (const btPersistentManifold* m : b->manifolds) {
                    const Body* b0 = static_cast<const Body*>(m->getBody0()->getUserPointer());
                    const Body* other = b0 == b ? static_cast<const Body*>(m->getBody1()->getUserPointer()) : b0;
                    if (other->activeAtStep && other->seq < b->seq) continue;  // that one's turn
                    scan(m);
                }
        }
        if (!std::is_sorted(fresh.begin(), fresh.end())) std::sort(fresh.begin(), fresh.end());
        // The same pair from several manifolds (compound parts): keep the deepest.
        std::size_t out = 0;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            if (out > 0 && fresh[out - 1].same(fresh[i])) {
                if (fresh[i].distance < fresh[out - 1].distance) fresh[out - 1] = fresh[i];
            } else {
                fresh[out++] = fresh[i];
            }
        }
        fresh.resize(out);
        // Events: the awake bodies' pairs before and after.
        std::size_t i = 0, j = 0;
        auto begin = [&](const Pair& p) {
            if (p.trigger) enters.push_back(p);
            else hits.push_back(hitOf(p));
        };
        while (i < dropped.size() || j < fresh.size()) {
            if (j == fresh.size() || (i < dropped.size() && dropped[i] < fresh[j])) {
                if (dropped[i].trigger) exits.push_back(dropped[i]);
                ++i;
            } else if (i == dropped.size() || fresh[j] < dropped[i]) {
                begin(fresh[j++]);
            } else {
                if (dropped[i].trigger != fresh[j].trigger) {
                    if (dropped[i].trigger) exits.push_back(dropped[i]);
                    begin(fresh[j]);
                }
                ++i;
                ++j;
            }
        }
        merged.clear();
        std::merge(pairs.begin(), pairs.end(), fresh.begin(), fresh.end(), std::back_inserter(merged));
        previous.swap(merged);
    }

    // The touching pairs of one manifold into `fresh`.
    void scan(const btPersistentManifold* m) {
        auto* b0 = static_cast<const Body*>(m->getBody0()->getUserPointer());
        auto* b1 = static_cast<const Body*>(m->getBody1()->getUserPointer());
        int k = m->getNumContacts();
        bool trigger = b0->trigger || b1->trigger;
        if (!trigger && b0->mode != Mode::Dynamic && b1->mode != Mode::Dynamic) return;
        std::size_t first = fresh.size();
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
            for (std::size_t q = first; q < fresh.size(); ++q)
                if (fresh[q].same(p)) same = &fresh[q];
            if (same && same->distance <= dist) continue;
            p.ra = p.swapped ? r1 : r0;
            p.rb = p.swapped ? r0 : r1;
            p.sa = p.swapped ? b1->slot : b0->slot;
            p.sb = p.swapped ? b0->slot : b1->slot;
            p.manifold = m;
            p.point = j;
            p.distance = dist;
            p.trigger = trigger;
            if (same) *same = p;
            else fresh.push_back(p);
        }
    }

    // Point, normal and impact velocity of a pair that starts touching, from its manifold.
    static Hit hitOf(const Pair& p) {
        const btManifoldPoint& pt = p.manifold->getContactPoint(p.point);
        auto* b0 = static_cast<const Body*>(p.manifold->getBody0()->getUserPointer());
        auto* b1 = static_cast<const Body*>(p.manifold->getBody1()->getUserPointer());
        btVector3 v0 = b0->mode == Mode::Dynamic ? b0->preVelocity : btVector3(0, 0, 0);
        btVector3 v1 = b1->mode == Mode::Dynamic ? b1->preVelocity : btVector3(0, 0, 0);
        Vec3 n = toVec(pt.m_normalWorldOnB);  // from body 1 towards body 0
        Hit h;
        h.ra = p.ra;
        h.rb = p.rb;
        h.collision.point = toVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        h.collision.normal = p.swapped ? -n : n;  // towards a's body
        h.collision.relativeVelocity = p.swapped ? toVec(v0 - v1) : toVec(v1 - v0);  // b's minus a's
        return h;
    }

    void deliver(World& w) {
        // Handlers may switch colliders off or destroy objects: forgetPairs clears the
        // events of a collider that goes, so each event is checked as it comes.
        for (std::size_t i = 0; i < exits.size(); ++i)
            if (exits[i].ra) w.deliverTriggerExit(*exits[i].ra->collider, *exits[i].rb->collider);
        for (std::size_t i = 0; i < enters.size(); ++i)
            if (enters[i].ra) w.deliverTriggerEnter(*enters[i].ra->collider, *enters[i].rb->collider);
        for (std::size_t i = 0; i < hits.size(); ++i)
            if (hits[i].ra) w.deliverCollisionEnter(*hits[i].ra->collider, *hits[i].rb->collider, hits[i].collision);
        exits.clear();
        enters.clear();
        hits.clear();
    }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld() { world.setPhysics(this); }

PhysicsWorld::~PhysicsWorld() {
    if (impl_->world && impl_->world->physics() == this) impl_->world->setPhysics(nullptr);
}

void PhysicsWorld::attached(World& world) {
    impl_->clear();
    impl_->world = &world;
}

void PhysicsWorld::detached(World& world) {
    if (impl_->world != &world) return;
    impl_->clear();
    impl_->world = nullptr;
}

void PhysicsWorld::componentLive(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) impl_->addCollider(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) impl_->addRigidbody(*rb);
}

void PhysicsWorld::componentDead(Component& c) {
    auto it = impl_->colliders.find(&c);
    if (it != impl_->colliders.end()) {
        impl_->removeCollider(*it->second);
        impl_->colliders.erase(it);
    } else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) {
        impl_->removeRigidbody(*rb);
    }
}

void PhysicsWorld::reparented(Object& object) { impl_->assignSubtree(object); }

void PhysicsWorld::step(World& world, double dt) {
    Impl& m = *impl_;
    m.preStep();
    m.bullet.step(static_cast<btScalar>(dt));
    m.writeBack();
    m.updatePairs();
    m.deliver(world);
}

Vec3 PhysicsWorld::gravity() const { return toVec(impl_->bullet.world->getGravity()); }

void PhysicsWorld::setGravity(Vec3 g) {
    impl_->bullet.world->setGravity(toBt(g));
    for (auto& b : impl_->bodies)
        if (b->bt && b->mode == Mode::Dynamic && b->gravity) {
            b->bt->setGravity(toBt(g));
            Impl::wake(*b);
        }
}

void PhysicsWorld::setSleeping(bool allowed) {
    impl_->sleeping = allowed;
    for (auto& b : impl_->bodies)
        if (b->bt && b->mode == Mode::Dynamic) {
            b->bt->forceActivationState(allowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
            b->awake = true;
        }
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(impl_->bullet.world->getNumCollisionObjects());
}

std::size_t PhysicsWorld::touchingPairs() const { return impl_->previous.size(); }

bool PhysicsWorld::asleep(const Rigidbody& rb) const {
    auto it = impl_->solids.find(&rb.object());
    if (it == impl_->solids.end() || it->second->rb != &rb || !it->second->bt) return false;
    return !it->second->bt->isActive();
}

}  // namespace lompat
