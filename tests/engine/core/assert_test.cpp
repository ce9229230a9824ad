// LOMPAT_ASSERT itself, and the engine invariants it guards tripping where they break: a
// routine slot freed twice, an object deleted behind the world's back (its handle left
// pointing at freed memory), a component put on a callback list twice. The death tests
// run where the asserts are compiled in (Debug and sanitizer builds) and skip elsewhere.
#include <gtest/gtest.h>

#include "engine/core/assert.h"
#include "engine/core/world.h"

namespace lompat {
namespace {

#define SKIP_WITHOUT_ASSERTS()                                           \
    do {                                                                 \
        if (!LOMPAT_ASSERTS) GTEST_SKIP() << "asserts are compiled out"; \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                  \
    } while (false)

TEST(Assert, EvaluatesItsConditionOnlyWhereCompiledIn) {
    int evaluated = 0;
    LOMPAT_ASSERT(++evaluated == 1, "counted once");
    EXPECT_EQ(evaluated, LOMPAT_ASSERTS ? 1 : 0);
}

TEST(Assert, AFalseConditionPrintsWhereWhatAndWhyThenAborts) {
    SKIP_WITHOUT_ASSERTS();
    const int slots = 2;
    EXPECT_DEATH(LOMPAT_ASSERT(slots > 3, "too few slots"), "assert_test\\.cpp:[0-9]+: assertion failed: slots > 3: too few slots");
}

class Plain : public Component {
public:
    void onPause(bool) override {}
};

Routine endsAtOnce() { co_return; }

TEST(Assert, ARoutineSlotFreedTwiceTrips) {
    SKIP_WITHOUT_ASSERTS();
    World world;
    Plain& c = world.createObject("runner").add<Plain>();
    // The first routine of a fresh scheduler has slot 0; it ends before waiting, and ending
    // freed the slot.
    EXPECT_FALSE(c.startRoutine("quick", endsAtOnce()));
    EXPECT_EQ(world.scheduler().running(), 0u);
    EXPECT_DEATH(world.scheduler().finished(0), "routine slot released that is not in use");
}

TEST(Assert, AnObjectDeletedOutsideTheWorldTrips) {
    SKIP_WITHOUT_ASSERTS();
    World world;
    Object& o = world.createObject("crate");
    EXPECT_DEATH(delete &o, "object deleted while its slot still holds it");
}

TEST(Assert, AComponentPutOnACallbackListTwiceTrips) {
    SKIP_WITHOUT_ASSERTS();
    World world;
    Plain& c = world.createObject("pauser").add<Plain>();
    CallbackList list;
    list.add(&c);
    EXPECT_DEATH(list.add(&c), "added to a callback list it is on already");
    list.remove(&c);
    EXPECT_DEATH(list.remove(&c), "removed from a callback list it is not on");
}

}  // namespace
}  // namespace lompat
