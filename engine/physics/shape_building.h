// Shape building: the Bullet shape and rigid body of a Body from its colliders' shape
// fields and its Rigidbody's settings, and the checks that tell when those changed.
#pragma once
#include "engine/physics/bridge.h"

namespace lompat {

struct BulletWorld;

namespace bridge {

class BodyRecords;

class ShapeBuilder {
public:
    ShapeBuilder(BulletWorld& bullet, BodyRecords& records, const Settings& settings)
        : bullet_(bullet), records_(records), settings_(settings) {}

    // Builds the body's Bullet objects afresh (in place of any it had) and adds them to
    // the world; the body is awake for the coming step.
    void build(Body& b);

    // The collider's shape fields differ from those its body was built from.
    static bool shapeChanged(const ColliderRec& r);
    // The Rigidbody's settings differ from those the body was built with.
    static bool rigidbodyChanged(const Body& b);

private:
    BulletWorld& bullet_;
    BodyRecords& records_;
    const Settings& settings_;
};

}  // namespace bridge
}  // namespace lompat
