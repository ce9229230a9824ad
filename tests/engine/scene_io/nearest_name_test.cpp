// Nearest names: edit distance with swaps, ignoring case, and when a name is close enough.
#include "engine/scene_io/nearest_name.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace lompat {
namespace {

TEST(NearestName, EditDistanceTable) {
    struct Case {
        const char* a;
        const char* b;
        std::size_t limit;
        std::size_t distance;
    } cases[] = {
        {"CapsuleCollider", "CapsuleCollider", 99, 0},
        {"capsulecollider", "CapsuleCollider", 99, 0},  // case is free
        {"CapsuleColider", "CapsuleCollider", 99, 1},   // a letter left out
        {"Rigidbdoy", "Rigidbody", 99, 1},              // two neighbours swapped
        {"Rigidbody", "Ridigbody", 99, 2},
        {"", "abc", 99, 3},
        {"kitten", "sitting", 99, 3},
        {"PlayerSave.timr", "PlayerSave.timer", 99, 1},  // a shared start and end cost nothing
        {"abcdefgh", "zyxwvuts", 2, 3},                  // past the limit: limit + 1
        {"abcdefgh", "zyxwvuts", 99, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a, c.limit), c.distance) << c.b << " / " << c.a;
    }
}

TEST(NearestName, SuggestsOnlyANameASlipAway) {
    const std::initializer_list<const char*> names = {"BoxCollider", "CapsuleCollider", "SphereCollider", "Text", "Toggle"};
    struct Case {
        const char* word;
        const char* suggestion;
    } cases[] = {
        {"CapsuleColider", " (did you mean CapsuleCollider?)"},
        {"boxcollider", " (did you mean BoxCollider?)"},
        {"SpherCollidr", " (did you mean SphereCollider?)"},
        {"Txet", " (did you mean Text?)"},
        {"Tex", " (did you mean Text?)"},
        {"Toggles", " (did you mean Toggle?)"},
        {"Collider", ""},        // a third of a long name is not a slip
        {"Zebra", ""},
        {"T", ""},
        {"BoxCollider", ""},     // a known name suggests nothing
    };
    for (const auto& c : cases) {
        NearestName near(c.word);
        for (const char* n : names) near.offer(n);
        EXPECT_EQ(near.suggestion(), c.suggestion) << c.word;
    }
}

}  // namespace
}  // namespace lompat
