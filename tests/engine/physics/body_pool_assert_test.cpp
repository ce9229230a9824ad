// A pooled body released twice trips an assert at the second release, where the pose
// table would otherwise be corrupted and the body handed out twice later on.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/body_records.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_pairs.h"

namespace lompat::bridge {

struct BodyRecordsProbe {
    static void removeBody(BodyRecords& records, Body& b) { records.removeBody(b); }
};

namespace {

TEST(BodyPoolAssert, ABodyReleasedTwiceTrips) {
    if (!LOMPAT_ASSERTS) GTEST_SKIP() << "asserts are compiled out";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;  // outlives the records, which let go of its colliders
    BulletWorld bullet;
    ContactPairs contacts(bullet);
    BodyRecords records(bullet, contacts);
    BoxCollider& box = world.createObject("crate").add<BoxCollider>();
    records.addCollider(box);
    Body* body = BodyRecords::recordOf(box)->body;
    ASSERT_NE(body, nullptr);
    BodyRecordsProbe::removeBody(records, *body);
    EXPECT_DEATH(BodyRecordsProbe::removeBody(records, *body), "body released that is not in use \\(released twice\\?\\)");
    // A released body is not to be looked at again either.
    EXPECT_DEATH(records.due(*body), "released body marked to be looked at");
}

}  // namespace
}  // namespace lompat::bridge
