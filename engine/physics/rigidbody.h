// Rigid bodies: the motion state of an object. The physics bridge owns the simulation and
// keeps these components and the object's transform in step with it; without a bridge they
// are plain state, which is what unit tests of game logic see.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace lompat {

class Registry;

class Rigidbody : public Component {
public:
    static constexpr bool physicsTracked = true;  // the physics backend sees it go live and dead
    float mass = 1.f;
    bool isKinematic = false;  // moved only by its transform, never by forces or gravity
    bool useGravity = true;
    bool freezeRotation = false;
    float drag = 0.f;
    float angularDrag = 0.05f;

    Vec3 velocity() const { return velocity_; }
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setVelocity(Vec3 v) {
        velocity_ = v;
        ++velocityWrites_;
    }
    void setAngularVelocity(Vec3 w) {
        angularVelocity_ = w;
        ++velocityWrites_;
    }
    // A velocity change of impulse / mass, applied at the next step.
    void addImpulse(Vec3 impulse) { pendingImpulse_ = pendingImpulse_ + impulse; }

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

private:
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
