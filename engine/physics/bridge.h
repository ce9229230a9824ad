// The Bullet bridge's own records, shared by its parts (body_records, shape_building,
// pose_sync, contact_pairs). Nothing outside engine/physics includes this file.
//
// Every live collider has a ColliderRec. A Body is one Bullet collision object:
// - the solid body of an object with a Rigidbody: its solid colliders and those of
//   descendants whose nearest Rigidbody it is (a compound shape when there are several
//   or they sit on other objects), or an empty shape when there are none;
// - the solid body of an object without a Rigidbody up the chain: that object's solid
//   colliders, static (kinematic once its transform has moved);
// - one body per trigger collider, without contact response, on its own object's pose;
//   it follows the nearest Rigidbody up the chain (kinematic) or is static.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/contact.h"
#include "engine/math/math.h"
#include "engine/physics/rigidbody.h"

namespace lompat {

namespace bridge {

constexpr std::uint32_t kNone = 0xffffffffu;

// Marks the bridge's collision objects (user index), so that the contact callbacks,
// which Bullet keeps for the whole process, leave other Bullet worlds alone.
constexpr int kBridgeObject = 0x4c6f6d70;  // "Lomp"

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh, Other };
// Static: never moved. Moving: a static body whose transform has moved (kinematic).
// Kinematic: a kinematic Rigidbody, or a trigger that follows a Rigidbody.
enum class Mode : std::uint8_t { Static, Moving, Kinematic, Dynamic };

class BodyRecords;
class ContactPairs;
struct Body;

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
    std::uint32_t layer = 1;               // its layer's bit
    std::uint32_t contactLayers = ~0u;     // the layers it meets
    std::uint64_t seq = 0;  // the collider's creation sequence: the stable id of pairs
    Body* body = nullptr;
    std::string mesh;
};

// Fields are grouped by the passes that read them: the first lines are read for every
// body that is looked at in a step.
struct Body final : RigidbodyLink {
    Mode mode = Mode::Static;
    bool trigger = false;
    bool compound = false;
    bool activeAtStep = false;  // awake when the step's collision detection ran
    bool dirty = false;         // to be rebuilt before the next step
    bool awake = false;         // dynamic: awake after the last step
    bool kick = false;          // not dynamic: awake for the coming step (built or moved)
    bool freeze = false;
    bool listed = false;        // on the list of bodies to look at before the next step
    bool dynamicListed = false, compoundListed = false;  // on BodyRecords' lists of those
    int state = -1;             // not dynamic: the activation state last given to Bullet
    std::uint32_t slot = 0;     // index in ContactPairs' awake stamps, reused once the body is gone
    std::uint32_t pose = kNone; // index in BodyRecords::poses
    ColliderRec* single = nullptr;  // the collider of a body that is not compound
    std::uint64_t singleSeq = 0;
    Rigidbody* rb = nullptr;    // the solid body of an object with a Rigidbody
    Object* object = nullptr;   // whose pose the body has
    std::uint64_t velocityWrites = 0;
    std::uint64_t preVelocityStep = 0;  // the step preVelocity was taken in
    std::unique_ptr<btRigidBody> bt;
    BodyRecords* records = nullptr;  // its pool, told of writes
    // Rigid-body values as built.
    float mass = 0, drag = 0, angularDrag = 0;
    bool kinematic = false, gravity = true;
    btVector3 preVelocity{0, 0, 0};  // dynamic: the velocity going into the step

    // Heads of the lists, kept by ContactPairs in its pools, of Bullet's manifolds of this
    // body that hold contact points and of the touching pairs it is in.
    ContactPairs* contacts = nullptr;
    std::uint32_t manifolds = kNone;
    std::uint32_t pairs = kNone;
    Object* owner = nullptr;  // object of the Rigidbody the body moves with, if any
    // Its colliders' layer bits and the layers they meet, each joined over the colliders:
    // the broadphase leaves out a pair of bodies none of whose colliders meet.
    std::uint32_t layers = 1, contactLayers = ~0u;
    bool moved = false;       // a static body whose transform moved: it stays kinematic
    bool carries = false;     // other bodies follow its object (its triggers, kinematic children)
    std::uint64_t seq = 0;    // creation order, for every walk that must keep it
    std::vector<ColliderRec*> colliders;
    std::vector<ColliderRec*> built;  // shape index -> collider as built; null once gone
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    Vec3 offset{0, 0, 0};  // shape origin from the object's origin, in its rotated frame
    Vec3 scale{1, 1, 1};   // lossy scale as built

    // A velocity write or an impulse: look at the body before the next step.
    void rigidbodyWritten() override;
};

inline Body* bodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == kBridgeObject ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

// The bridge's settings the parts read.
struct Settings {
    bool sleeping = true;      // bodies at rest may fall asleep
    double fixedStep = 0.02;   // the world's fixed step, for drag
};

}  // namespace bridge
}  // namespace lompat
