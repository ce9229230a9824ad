// Shape building: Bullet shapes from collider fields, and rigid bodies from the records.
#include "engine/physics/shape_building.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/body_records.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"

namespace lompat::bridge {
namespace {

// Turns a body record into a Bullet rigid body. build() drops the old body, copies the collider
// and Rigidbody fields into the records, makes an empty, single or compound shape and adds a new
// body to the world. shapeChanged() and rigidbodyChanged() compare the components with those
// copies, which is how pose sync knows when to build again, so a new field that affects the result
// has to be both copied and compared. Bullet keeps raw pointers to shapes; the record owns them
// for as long as the body lives.
constexpr float kMinExtent = 1e-4f;
// Bullet takes a mass of 0 as static, so a dynamic body's mass is held above it.
constexpr float kMinMass = 1e-4f;
// Half thickness of the boxes that stand in for the flat built-in meshes.
constexpr float kSheet = 0.01f;

// Layer 3 gives 8; a layer outside 0 to 31 gives no bit, since shifting by it would be undefined.
std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// Leaves isTrigger out: a switch moves the collider to another body, which PoseSync::fullPass()
// does through the records. The casts rely on r.kind matching the collider's real type.
void captureShape(ColliderRec& r) {
    const Collider& c = *r.collider;
    r.center = c.center;
    r.layer = layerBit(c.layer);
    r.contactLayers = static_cast<std::uint32_t>(c.contactLayers.get());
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
            // Compared before r.mesh is overwritten, so that another unknown name is logged again.
            if (m.mesh.get() != r.mesh) r.warned = false;
            r.mesh = m.mesh;
            r.convex = m.convex;
            break;
        }
        case Kind::Other: break;
    }
}

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Signs are dropped and a flat side keeps a minimum: size (2, 1, 0) at scale (1, -3, 1) gives half
// extents (1, 1.5, 0.0001).
std::unique_ptr<btCollisionShape> boxShape(Vec3 size, Vec3 scale) {
    Vec3 h = glm::max(glm::abs(size * scale) * 0.5f, Vec3(kMinExtent));
    return std::make_unique<btBoxShape>(toBt(h));
}

std::unique_ptr<btCollisionShape> sphereShape(float radius, Vec3 scale) {
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, -3) becomes
    // 1.5.
    float m = std::max(maxAbs(scale.x, scale.y), std::fabs(scale.z));
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * m, kMinExtent));
}

std::unique_ptr<btCollisionShape> capsuleShape(float radius, float height, int direction, Vec3 scale) {
    if (direction < 0 || direction > 2) direction = 1;
    Vec3 s = glm::abs(scale);
    float across = direction == 0 ? std::max(s.y, s.z) : direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = std::max(std::fabs(radius) * across, kMinExtent);
    float h = std::fabs(height) * s[direction];
    // The height includes both caps, while Bullet wants the part between them. Height 2 and radius
    // 0.5 leave 1; with x scaled by 3 along y, the radius is 1.5 and the cylinder 0, which makes a
    // ball.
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
        // Puts the box's top face at the surface, from y -0.02 to 0. Neither thickness nor shift
        // is scaled, so they agree at any scale.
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
    // Solves (1 - d)^dt = 1 - drag x dt for d. Drag 2 at dt 0.02 keeps 0.96 a step, 0.96^50 = 0.13
    // a second, so d is about 0.87. From drag x dt = 1 on, d is 1.
    float keep = std::clamp(1.f - std::max(drag, 0.f) * dt, 0.f, 1.f);
    return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

Mode modeOf(const Body& b) {
    if (b.rb) return b.rb->isKinematic ? Mode::Kinematic : Mode::Dynamic;
    if (b.trigger && b.owner) return Mode::Kinematic;
    // PoseSync::sync() sets b.moved before rebuilding a body without a Rigidbody whose object
    // moved, which turns Static into Moving here.
    return b.moved ? Mode::Moving : Mode::Static;
}

}  // namespace

// Exact comparison is enough, as the record holds plain copies. A trigger switch also counts as a
// change; the caller tells it apart.
bool ShapeBuilder::shapeChanged(const ColliderRec& r) {
    const Collider& c = *r.collider;
    if (c.isTrigger != r.trigger || c.center.get() != r.center) return true;
    if (layerBit(c.layer) != r.layer || static_cast<std::uint32_t>(c.contactLayers.get()) != r.contactLayers) return true;
    switch (r.kind) {
        case Kind::Box: return static_cast<const BoxCollider&>(c).size.get() != r.size;
        case Kind::Sphere: return static_cast<const SphereCollider&>(c).radius != r.radius;
        case Kind::Capsule: {
            auto& k = static_cast<const CapsuleCollider&>(c);
            return k.radius != r.radius || k.height != r.height || k.direction != r.direction;
        }
        case Kind::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            return m.convex != r.convex || m.mesh.get() != r.mesh;
        }
        case Kind::Other: return false;
    }
    return false;
}

// Needs b.rb. Velocity is not compared: sync() notices its writes by their count and needs no
// rebuild.
bool ShapeBuilder::rigidbodyChanged(const Body& b) {
    const Rigidbody& rb = *b.rb;
    return rb.mass != b.mass || rb.isKinematic != b.kinematic || rb.useGravity != b.gravity ||
           rb.freezeRotation != b.freeze || rb.drag != b.drag || rb.angularDrag != b.angularDrag;
}

void ShapeBuilder::build(Body& b) {
    if (b.bt) {
        // Out of the world before it is destroyed, and destroyed before the shape it points to is
        // reset below.
        bullet_.world->removeRigidBody(b.bt.get());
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
    b.layers = 0;
    b.contactLayers = 0;
    for (ColliderRec* r : b.colliders) {
        captureShape(*r);
        // Parts on layers 1 and 3 give 2 | 8 = 10. The union cannot tell which part has which
        // layer, hence the user pointer on each part.
        b.layers |= r->layer;
        b.contactLayers |= r->contactLayers;
    }
    b.compound = false;
    b.single = nullptr;
    b.singleSeq = 0;
    b.offset = Vec3(0, 0, 0);
    if (b.colliders.empty()) {
        // Bullet needs some shape even for a Rigidbody without colliders; such a body moves but
        // its mask of 0 lets it hit nothing.
        b.shape = std::make_unique<btEmptyShape>();
    } else if (b.colliders.size() == 1 && &b.colliders[0]->collider->object() == b.object) {
        ColliderRec& r = *b.colliders[0];
        b.single = &r;
        b.singleSeq = r.seq;
        Vec3 shift;
        b.shape = makeShape(r, b.scale, shift);
        b.shape->setUserPointer(&r);
        // The body's origin is the shape's centre, not the object's. The offset has the scale in
        // it but not the rotation: center (0, 1, 0) at scale 2 gives (0, 2, 0). sync() adds it and
        // writeBack() takes it off.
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
            part->setUserPointer(r);  // for the parts' own layer test
            Vec3 at = ct.position() + rotate(cr, r->center * cs + shift);
            // Scale is already in the part's shape, so only rotation and position go in, relative
            // to the body: an unrotated body at x 5 with a part at x 7 gets a child at x 2.
            compound->addChildShape(btTransform(toBt(inv * cr), toBt(rotate(inv, at - pos))), part.get());
            // The compound holds only a raw pointer, so the part is kept here.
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
        // The current velocity is set below for a dynamic body, so sync() need not apply the same
        // write again.
        b.velocityWrites = rb->velocityWrites();
    }
    if (dynamic) {
        // b.mass keeps the unclamped value; with this one, a mass of 0 would look changed at every
        // full pass.
        mass = std::max(rb->mass.get(), kMinMass);
        // btEmptyShape cannot compute an inertia, so a solid ball's is used: 2/5 x mass x 0.5^2 =
        // 0.1 x mass.
        if (b.colliders.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of radius 0.5
        else b.shape->calculateLocalInertia(mass, inertia);
    }
    // No motion state: the pose goes in through the start transform, and writeBack() reads it from
    // the body.
    btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, b.shape.get(), inertia);
    ci.m_startWorldTransform = btTransform(toBt(rot), toBt(pos + rotate(rot, b.offset)));
    ci.m_friction = BulletBodyDefaults::friction;
    ci.m_restitution = BulletBodyDefaults::restitution;
    ci.m_linearSleepingThreshold = BulletBodyDefaults::linearSleepingThreshold;
    ci.m_angularSleepingThreshold = BulletBodyDefaults::angularSleepingThreshold;
    if (dynamic) {
        float dt = static_cast<float>(settings_.fixedStep);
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
            // Has to be set before addRigidBody(), which gives the world's gravity to dynamic
            // bodies without this flag.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        // Comes before the angular velocity, which is multiplied by this factor, so a frozen body
        // starts without spin.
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
        // Static and Moving bodies share this group and leave it out of their mask, so they do not
        // pair with each other.
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    }
    if (b.colliders.empty()) mask = 0;
    bullet_.roomForOneMore();
    bullet_.world->addRigidBody(&body, group, mask);
    if (dynamic) {
        body.forceActivationState(settings_.sleeping ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        b.awake = true;
    }
    // Matches no activation state, so the next sync() of a body that is not dynamic sets one; the
    // kick keeps it active for that step.
    b.state = -1;
    b.kick = true;
    // Marks the current pose as taken over; otherwise the sync() that follows would see the object
    // as moved again.
    records_.syncedAt(b) = Transform::currentStamp();
    records_.built(b);
}

}  // namespace lompat::bridge
