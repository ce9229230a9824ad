// Earning coins: one helper adds, stops at the ends of an int and stores the total at once.
// (The cheat keys, which add without storing, are tested with the runner and the HUD.)
#include <gtest/gtest.h>

#include <climits>

#include "stall_fixture.h"

namespace lompat {
namespace {

using testing::StallWorld;

TEST(Coins, AddClampsAndStoresTheTotal) {
    struct Case {
        int before;
        long long add;
        int after;
    };
    const Case cases[] = {
        {0, 25, 25},
        {100, 0, 100},
        {INT_MAX - 10, 5, INT_MAX - 5},
        {INT_MAX - 10, 11, INT_MAX},      // would overflow: stops at the top
        {INT_MAX, 100000, INT_MAX},
        {INT_MAX, LLONG_MAX / 2, INT_MAX},
        {10, -30, -20},                   // a negative total stays negative, as it always has
        {INT_MIN + 5, -100, INT_MIN},     // and stops at the bottom
    };
    for (const Case& c : cases) {
        StallWorld s;
        s.inv.UANG = c.before;
        EXPECT_EQ(PlayerInventory::addCoins(s.world, c.add), c.after) << c.before << " + " << c.add;
        EXPECT_EQ(s.inv.UANG, c.after);
        EXPECT_EQ(s.prefs().find("UANG"), PrefStore::Value(c.after));
        EXPECT_EQ(s.prefs().entries().size(), 1u);  // the total and nothing else
    }
}

}  // namespace
}  // namespace lompat
