// Pose sync: before each step, the bodies whose components, poses or velocities changed
// are rebuilt or moved; after it, dynamic bodies' poses and velocities go back into the
// objects. A body at rest that nothing touched is not looked at: component fields are
// watched (Watched<T>), velocity writes and impulses are reported by the Rigidbody, and
// moved objects are found by one pass over the transform stamps, skipped when no
// transform changed at all.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/bridge.h"

namespace lompat::bridge {

class BodyRecords;
class ContactPairs;
class ShapeBuilder;

class PoseSync {
public:
    PoseSync(BodyRecords& records, ShapeBuilder& shapes, ContactPairs& contacts)
        : records_(records), shapes_(shapes), contacts_(contacts) {}

    // Before a step, in creation order: rebuilds, teleports, velocity writes, impulses;
    // the bodies awake for the step are reported to the contact pairs.
    void preStep();
    // After a step: dynamic poses and velocities back into the components.
    void writeBack();
    // Wakes a dynamic body from outside a step (gravity or sleep settings changed).
    void wakeNow(Body& b);

private:
    void fullPass();
    void quickPass();
    void sync(Body& b);
    void wake(Body& b);
    bool partMoved(Body& b);

    BodyRecords& records_;
    ShapeBuilder& shapes_;
    ContactPairs& contacts_;
    std::uint64_t seenWrites_ = ~std::uint64_t{0};  // WatchedWrites::count() at the last full pass
    std::uint64_t quietStamp_ = ~std::uint64_t{0};  // Transform::currentStamp() after the last write-back, or before it when it moved a carrier
    std::vector<Body*> walking_;
    std::vector<ColliderRec*> switched_;  // colliders that became triggers or solid
};

}  // namespace lompat::bridge
