// The rigid-body physics bridge: a PhysicsBackend over Bullet. It builds bodies from the
// live collider and rigid-body components, keeps them and the objects' transforms in
// step, and delivers trigger and collision contacts through the world.
//
// What game code sees:
// - A Rigidbody makes its object a dynamic body (kinematic with isKinematic); its
//   colliders, and those of children without their own Rigidbody, are its shape.
// - Colliders without a Rigidbody up the chain are static; moving their object (by
//   transform) moves the body, as a kinematic one that pushes but carries nothing.
// - transform().setPosition/setRotation on any body teleports it before the next step
//   (velocity kept); setVelocity replaces the simulated velocity; addImpulse adds to it.
// - After each step dynamic bodies' poses are written to their transforms (through the
//   parent) and their velocities into the Rigidbody.
// - Contacts after each step: trigger exits, trigger entries, collision starts, each
//   kind ordered by the colliders' creation sequence. A trigger pair needs a Rigidbody
//   on one side; a collision needs a dynamic one. A collider switched off, deactivated
//   or destroyed leaves its pairs silently (no exit), as the usual game engines do.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace lompat {

class Rigidbody;

class PhysicsWorld : public PhysicsBackend {
public:
    PhysicsWorld();
    // Plugs itself into the world (world.setPhysics(this)).
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;  // unplugs itself from its world
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(World& world, double dt) override;
    void attached(World& world) override;
    void detached(World& world) override;
    void componentLive(Component& c) override;
    void componentDead(Component& c) override;
    void componentAdded(Component& c) override;
    void componentRemoved(Component& c) override;
    void reparented(Object& object) override;

    Vec3 gravity() const;
    void setGravity(Vec3 g);  // default (0, -9.81, 0); wakes every dynamic body
    // Bodies at rest fall asleep (the default); off keeps every dynamic body awake.
    void setSleeping(bool allowed);

    // For tests and tools.
    std::size_t bodyCount() const;     // collision objects in the simulation
    std::size_t touchingPairs() const; // collider pairs in contact after the last step
    bool asleep(const Rigidbody& rb) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lompat
