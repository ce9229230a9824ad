// Cooking a bowl onto the counter and sending it to a seat.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/stall/serving.h"
#include "stall_fixture.h"

namespace lompat {
namespace {

using testing::TaggedTemplate;
using testing::StallWorld;

// A started stall whose tray cooks onto a counter at (0, 1, 0) and serves one seat at
// (4, 1, 0).
struct Tray : StallWorld {
    TaggedTemplate bowl{"bakso"};
    BowlTray* tray = nullptr;
    Tray() {
        Object& counter = world.createObject("Counter");
        counter.transform().setPosition({0, 1, 0});
        Object& seat = world.createObject("Seat");
        seat.transform().setPosition({4, 1, 0});
        Object& stall = world.newObject("Stall");
        stall.add<PlayerInventory>();
        tray = &stall.add<BowlTray>();
        tray->bowl = &bowl;
        tray->counter = &counter;
        tray->seats = {ObjectRef(&seat)};
        world.wake(stall);
        world.frame(0.02);
    }
};

TEST(BowlTray, CookingPreparesOneBowlOnTheCounter) {
    Tray s;
    BowlTray& tray = *s.tray;
    TaggedTemplate& bowl = s.bowl;
    s.inv.pakaiMIE = true;
    tray.cook();
    EXPECT_EQ(bowl.copies, 1);
    EXPECT_TRUE(tray.bowlWaiting());
    EXPECT_EQ(s.inv.stokMIE, 14);
    EXPECT_EQ(s.inv.stokBAKSO1, 9);
    EXPECT_EQ(s.world.findWithTag("bakso")->transform().position(), Vec3(0, 1, 0));
    tray.cook();  // the waiting bowl goes first: nothing more is cooked
    EXPECT_EQ(bowl.copies, 1);
    EXPECT_EQ(s.inv.stokMIE, 14);
}

// MASAK needs what the bowl holds: with the chosen kind or a chosen topping run out it
// cooks nothing, takes no stock and shows the notice; exactly one left is enough.
TEST(BowlTray, CookingNeedsStockOfTheKindAndOfEveryChosenTopping) {
    struct Case { const char* name; int kind2, bihun; bool chooseBihun; bool cooks; };
    const Case cases[] = {
        {"one of each left", 1, 1, true, true},
        {"no meatballs of the kind", 0, 5, true, false},
        {"owed meatballs", -3, 5, false, false},
        {"a chosen topping run out", 4, 0, true, false},
        {"a topping run out but not chosen", 4, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tray s;
        TaggedTemplate notice{"NoticeNoStock"};
        s.tray->noStock = &notice;
        s.inv.stokBAKSO2 = c.kind2;
        s.inv.stokBIHUN = c.bihun;
        s.inv.pakaiBIHUN = c.chooseBihun;
        s.inv.iniBAKSONOMORBERAPA = 2;
        s.tray->cook();
        EXPECT_EQ(s.bowl.copies, c.cooks ? 1 : 0);
        EXPECT_EQ(notice.copies, c.cooks ? 0 : 1);
        EXPECT_EQ(s.inv.stokBAKSO2, c.cooks ? c.kind2 - 1 : c.kind2);
        EXPECT_EQ(s.inv.stokBIHUN, c.cooks && c.chooseBihun ? c.bihun - 1 : c.bihun);
    }
}

TEST(BowlTray, AServedBowlFliesToItsSeatAndIsCleared) {
    Tray s;
    BowlTray& tray = *s.tray;
    TaggedTemplate& bowl = s.bowl;
    tray.bowlSpeed = 8;
    tray.flightHeight = 3;
    tray.bowlLinger = 0.5;

    tray.serveSeat(1);  // nothing cooked yet
    tray.cook();
    for (int bad : {0, 2, -1}) tray.serveSeat(bad);
    EXPECT_TRUE(tray.bowlWaiting());
    tray.serveSeat(1);
    EXPECT_FALSE(tray.bowlWaiting());
    tray.cook();  // not while the last bowl is on its way: its marks are still the ones judged
    EXPECT_FALSE(tray.bowlWaiting());
    EXPECT_EQ(bowl.copies, 1);
    ObjectRef flying = s.world.findWithTag("bakso");
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->transform().position(), Vec3(0, 3, 0));  // up to the flight height at once
    s.run(0.25);  // 2 units at 8 units per second
    EXPECT_NEAR(flying->transform().position().x, 2.f, 0.161f);  // within one physics step
    EXPECT_EQ(flying->transform().position().y, 3.f);
    s.run(0.3);
    EXPECT_NEAR(flying->transform().position().x, 4.f, 1e-4);
    EXPECT_GT(flying->transform().position().y, 2.f);
    s.run(0.3);  // down onto the seat, where it stays a moment
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->transform().position(), Vec3(4, 1, 0));
    s.run(0.5);
    EXPECT_FALSE(flying);
    EXPECT_EQ(s.world.findWithTag("bakso"), nullptr);
    tray.cook();  // the counter is free again
    EXPECT_TRUE(tray.bowlWaiting());
}

TEST(BowlTray, CookingWithoutTheStallComponentIsReported) {
    StallWorld s;
    auto& tray = s.make<BowlTray>();
    tray.cook();
    EXPECT_FALSE(tray.bowlWaiting());
    EXPECT_NE(Log::joined().find("BowlTray: no PlayerInventory on Stall"), std::string::npos);
}

}  // namespace
}  // namespace lompat
