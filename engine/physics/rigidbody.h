// Rigid bodies: the motion state of an object. The physics bridge owns the simulation and
// keeps these components and the object's transform in step with it; without a bridge they
// are plain state, which is what unit tests of game logic see.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/watched.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;

// The physics bridge's side of a live Rigidbody: told of velocity writes and impulses
// between steps, so that a body at rest needs no look otherwise.
class RigidbodyLink {
public:
    virtual void rigidbodyWritten() = 0;

protected:
    ~RigidbodyLink() = default;
};

class Rigidbody : public Component {
public:
    static constexpr bool physicsTracked = true;  // the physics backend sees it go live and dead
    // Watched (see Collider): the bridge rebuilds a body only after a watched field changed.
    Watched<float> mass{1.f};
    Watched<bool> isKinematic{false};  // moved only by its transform, never by forces or gravity
    Watched<bool> useGravity{true};
    Watched<bool> freezeRotation{false};
    Watched<float> drag{0.f};
    Watched<float> angularDrag{0.05f};

    Vec3 velocity() const { return velocity_; }
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setVelocity(Vec3 v) {
        velocity_ = v;
        ++velocityWrites_;
        written();
    }
    void setAngularVelocity(Vec3 w) {
        angularVelocity_ = w;
        ++velocityWrites_;
        written();
    }
    // A velocity change of impulse / mass, applied at the next step.
    void addImpulse(Vec3 impulse) {
        pendingImpulse_ = pendingImpulse_ + impulse;
        written();
    }

    // For the bridge.
    Vec3 takePendingImpulse() {
        Vec3 i = pendingImpulse_;
        pendingImpulse_ = Vec3{0, 0, 0};
        return i;
    }
    std::uint64_t velocityWrites() const { return velocityWrites_; }
    void syncFromSimulation(Vec3 v, Vec3 w) {
        velocity_ = v;
        angularVelocity_ = w;
    }
    // Set while the bridge moves the object by this Rigidbody (the first live one on it).
    RigidbodyLink* link() const { return link_; }
    void setLink(RigidbodyLink* link) { link_ = link; }

private:
    void written() {
        if (link_) link_->rigidbodyWritten();
    }
    RigidbodyLink* link_ = nullptr;
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingImpulse_{0, 0, 0};
    std::uint64_t velocityWrites_ = 0;
};

// The 2D body of the utilities that only need a velocity in the plane.
class Rigidbody2D : public Component {
public:
    Vec2 velocity{0, 0};
    float gravityScale = 1.f;
    bool isKinematic = false;
};

void registerRigidbodies(Registry& registry);

}  // namespace lompat
