// The buying customer: arrival, walking, ordering, queuing, sitting, the countdown,
// serving, leaving by the trace point, the exit and the 7:00 reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/pref_store.h"
#include "tests/game/stall/street_fixture.h"

namespace lompat {
namespace {

using testing::StreetFixture;
// Hands out the world's own record by reference, so a test can set the stall's state through it
// and read back what a customer changed.
PlayerInventory::Record& inv(StreetFixture& f) { return f.world.record<InventoryRecord>(); }

TEST(Customer, ArrivalCountsItFindsItsTargetsAndRefusesBowls) {
    StreetFixture f;
    NPCpembeli& c = f.customer();
    EXPECT_EQ(inv(f).jumlahPEMBELI, 1);
    // A new customer starts with marah set, and a bowl is refused for as long as it is; finishing
    // the order clears it.
    EXPECT_TRUE(c.marah);
    EXPECT_FALSE(c.sudahexit);
    EXPECT_EQ(c.targetlokasipembeli.get(), f.spot);
    EXPECT_EQ(c.targetkursi.get(), f.seat);
    EXPECT_EQ(c.targetexit.get(), &f.exit->object());
    f.customer();
    EXPECT_EQ(inv(f).jumlahPEMBELI, 2);
}

// A table level and the seconds of waiting it gives; level 5 gives no more than level 4.
struct PatienceCase {
    int level;
    int patience;
};

TEST(Customer, PatienceFollowsTheTableLevelAndTheCountdownShowsEverySecond) {
    // Below level 1 the scene's value stands.
    for (PatienceCase c : {PatienceCase{1, 75}, {2, 110}, {3, 160}, {4, 220}, {5, 220}, {0, 42}}) {
        SCOPED_TRACE(c.level);
        StreetFixture f;
        f.customerTemplate.scenePatience = 42;
        // Has to be set before the customer is made, because its patience is already fixed on
        // arrival.
        inv(f).MEJALEVELBERAPA = c.level;
        NPCpembeli& npc = f.customer();
        EXPECT_EQ(npc.waktumenunggu, c.patience);
        // Touching the seat starts the countdown. The text stays empty until the first full second
        // has passed, so at level 1 the first number shown is 74 and not 75.
        f.collide(npc, *f.seatSurface);
        f.run(0.98);
        EXPECT_EQ(StreetFixture::text(npc), "");
        f.run(0.02);
        EXPECT_EQ(StreetFixture::text(npc), std::to_string(c.patience - 1));
        f.run(1);
        EXPECT_EQ(StreetFixture::text(npc), std::to_string(c.patience - 2));
    }
}

TEST(Customer, WalksStraightToTheOrderSpotAtTwoUnitsASecondFacingItUpright) {
    StreetFixture f;
    // The spot lies at height 5 and the customer at height 1. The waypoint takes x and z from the
    // spot but keeps the customer's own height, so it neither climbs nor tilts.
    f.spot->transform().setPosition({8, 5, 16});
    NPCpembeli& c = f.customer({0, 1, 0});
    f.world.frame(0.02);  // the first frame only aims: it could not walk yet
    EXPECT_EQ(StreetFixture::position(c), (Vec3{0, 1, 0}));
    EXPECT_TRUE(c.bisajalan);
    EXPECT_EQ(c.waypointTUJUAN, (Vec3{8, 1, 16}));
    f.world.frame(0.02);  // walks at the speed it had (0), then at 2
    EXPECT_FLOAT_EQ(c.speed, 2);
    EXPECT_TRUE(StreetFixture::animator(c).getBool("jalan"));
    const Vec3 before = StreetFixture::position(c);
    f.run(1);
    const Vec3 moved = StreetFixture::position(c) - before;
    EXPECT_NEAR(std::hypot(moved.x, moved.z), 2, 1e-4);
    // The cross product of the way walked and the direction (8, 16) is zero only when the two are
    // parallel.
    EXPECT_NEAR(moved.x * 16 - moved.z * 8, 0, 1e-4);  // along the line to the spot
    EXPECT_EQ(StreetFixture::position(c).y, 1);
    const Transform& t = c.object().transform();
    // The direction (8, 16) has length 17.89, so the forward x is about 0.447.
    EXPECT_NEAR(t.forward().x, 8 / std::hypot(8.f, 16.f), 1e-5);
    EXPECT_NEAR(t.forward().y, 0, 1e-6);
    EXPECT_NEAR(t.up().y, 1, 1e-6);
}

TEST(Customer, OrdersAtTheSpotOverTwoSecondsShowingExactlyTheOrderedKind) {
    StreetFixture f;
    inv(f).BAKSOSUDAHLEVELBERAPA = 6;
    f.world.random().setSeed(7);
    NPCpembeli& c = f.customer();
    f.world.frame(0.02);
    // The limit of 400 frames, 8 s, keeps a customer that never stops from hanging the test; the
    // assertion after it then reports the failure.
    for (int i = 0; i < 400 && c.bisajalan; ++i) f.world.frame(0.02);
    ASSERT_FALSE(c.bisajalan);
    const float distance = std::hypot(StreetFixture::position(c).x, StreetFixture::position(c).z - 10);
    EXPECT_LE(distance, 3.5f);
    // A frame of 0.02 s at 2 units a second covers 0.04, so stopping in the first frame within 3.5
    // leaves the customer less than 0.05 inside that distance.
    EXPECT_GT(distance, 3.5f - 0.05f);
    EXPECT_TRUE(StreetFixture::shown(c.dialogbeli1));
    const Vec3 at = StreetFixture::position(c);

    f.run(1);
    EXPECT_GT(c.routineCount("sedangPESANTRUE"), 1);  // started again every frame at the spot
    EXPECT_EQ(StreetFixture::position(c), at);
    // With the second before, this makes 1.98 s. The order is complete at 2 s, counted from the
    // first of the many runs.
    f.run(0.98);
    EXPECT_FALSE(c.sudahPESAN);
    EXPECT_TRUE(c.marah);
    f.run(0.02);
    EXPECT_TRUE(c.sudahPESAN);
    EXPECT_FALSE(c.marah);
    EXPECT_FALSE(StreetFixture::shown(c.dialogbeli1));
    // The first run to finish also ends the others still waiting. Left alone, they would go on to
    // draw the order anew after the player had seen it.
    EXPECT_EQ(c.routineCount("sedangPESANTRUE"), 0);
    const ObjectRef* pictures[] = {&c.baksoNO1, &c.baksoNO2, &c.baksoNO3, &c.baksoNO4, &c.baksoNO5, &c.baksoNO6};
    for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(StreetFixture::shown(*pictures[kind - 1]), kind == c.randomBAKSONOMOR);
}

// Replays the draws with a second generator of the same seed. This ties the test to their number
// and order: the kind, then toge, bihun, mie and pangsit. A further draw in between would shift
// all that follow.
TEST(Customer, AnOrderIsAKindUpToTheMeatballLevelAndEachToppingADrawAboveTenOfNineteen) {
    int ordered = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        StreetFixture f;
        inv(f).BAKSOSUDAHLEVELBERAPA = 6;
        f.world.random().setSeed(seed);
        // At z 8 the customer is 2 units from the spot at z 10, inside the 3.5 at which it orders,
        // so the ordering starts without a walk.
        NPCpembeli& c = f.customer({0, 0, 8});
        f.world.frame(0.02);                            // one ordering run starts
        // With the spot out of reach no frame starts a second run, whose draws would replace the
        // order and no longer match the replay.
        f.spot->transform().setPosition({0, 0, 100});  // and no other
        f.run(2.1);
        ASSERT_TRUE(c.sudahPESAN);
        Random draws(seed);
        EXPECT_EQ(c.randomBAKSONOMOR, draws.range(1, 6));
        EXPECT_EQ(c.baksonyaPAKAITOGE, draws.range(1, 19) > 10);
        EXPECT_EQ(c.baksonyaPAKAIBIHUN, draws.range(1, 19) > 10);
        EXPECT_EQ(c.baksonyaPAKAIMIE, draws.range(1, 19) > 10);
        // Kept in a variable because randomPAKAI holds on to the last draw, the one for pangsit,
        // and is compared with it as well.
        const int last = draws.range(1, 19);
        EXPECT_EQ(c.baksonyaPAKAIPANGSIT, last > 10);
        EXPECT_EQ(c.randomPAKAI, last);
        ordered += c.baksonyaPAKAITOGE + c.baksonyaPAKAIBIHUN + c.baksonyaPAKAIMIE + c.baksonyaPAKAIPANGSIT;
    }
    // Sixteen orders of four toppings make 64 draws. Their sum must lie strictly between none and
    // all, so a topping rule stuck at one answer is caught.
    EXPECT_GT(ordered, 0);
    EXPECT_LT(ordered, 64);
}

// The level is left at its starting value. The customer stays at the spot here, so ordering is
// started again frame after frame, and still no seed may bring another kind than 1.
TEST(Customer, AtMeatballLevelOneEveryOrderIsKindOne) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        StreetFixture f;
        f.world.random().setSeed(seed);
        NPCpembeli& c = f.customer({0, 0, 8});
        f.run(2.1);
        ASSERT_TRUE(c.sudahPESAN);
        EXPECT_EQ(c.randomBAKSONOMOR, 1);
        EXPECT_TRUE(StreetFixture::shown(c.baksoNO1));
        EXPECT_FALSE(StreetFixture::shown(c.baksoNO2));
    }
}

// A meatball level from outside the shop's range (a store, a scenario) orders only kinds a
// button makes: 1 to 6, and kind 1 below level 1.
TEST(Customer, AMeatballLevelOutsideOneToSixOrdersOnlyKindsThatExist) {
    for (int level : {0, -3, 7, 1000}) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            StreetFixture f;
            inv(f).BAKSOSUDAHLEVELBERAPA = level;
            f.world.random().setSeed(seed);
            NPCpembeli& c = f.customer({0, 0, 8});
            f.run(2.1);
            ASSERT_TRUE(c.sudahPESAN);
            EXPECT_GE(c.randomBAKSONOMOR, 1);
            // Below level 1 the lower bound and this one leave kind 1 alone; levels 7 and 1000 are
            // held to 6.
            EXPECT_LE(c.randomBAKSONOMOR, level < 1 ? 1 : 6);
            const ObjectRef* pictures[] = {&c.baksoNO1, &c.baksoNO2, &c.baksoNO3, &c.baksoNO4, &c.baksoNO5, &c.baksoNO6};
            // Counting the pictures catches a kind without one: a 7 would leave the bubble empty
            // and the count at 0.
            int shown = 0;
            for (const ObjectRef* p : pictures) shown += StreetFixture::shown(*p);
            EXPECT_EQ(shown, 1) << "the bubble showed one kind, the one ordered";
        }
    }
}

TEST(Customer, QueuesThreeAndAHalfSecondsOnAnotherCustomersBubbleOnlyBeforeOrdering) {
    StreetFixture f;
    // Placed within ordering distance of the spot, so it stands there with its bubble open while
    // the second one is still walking up.
    NPCpembeli& first = f.customer({0, 0, 8});
    NPCpembeli& second = f.customer();
    f.run(0.1);
    Collider& bubble = *first.dialogbeli1->get<BoxCollider>();
    ASSERT_TRUE(StreetFixture::shown(first.dialogbeli1));
    // The second customer must be on its way, or its standing still further down would say nothing
    // about the queue.
    ASSERT_TRUE(second.bisajalan);

    f.enter(first, bubble);  // its own bubble
    EXPECT_FALSE(first.sedangANTRI);
    f.enter(second, bubble);
    EXPECT_TRUE(second.sedangANTRI);
    const Vec3 at = StreetFixture::position(second);
    // The halt lasts 3.5 s from touching the bubble: after 3.48 s it still stands on the same
    // place, 0.02 s later it is free to go on.
    f.run(3.48);
    EXPECT_TRUE(second.sedangANTRI);
    EXPECT_EQ(StreetFixture::position(second), at);
    EXPECT_FALSE(StreetFixture::animator(second).getBool("jalan"));
    f.run(0.02);
    EXPECT_FALSE(second.sedangANTRI);
    f.run(0.1);
    EXPECT_GT(StreetFixture::position(second).z, at.z);

    // This one has already ordered and is heading for its seat, so a bubble in its way must not
    // hold it up.
    NPCpembeli& third = f.orderedCustomer();
    f.enter(third, bubble);
    EXPECT_FALSE(third.sedangANTRI);
}

// One flag for each topping, used both for what a customer ordered and for what lies in a bowl.
struct Toppings {
    bool toge, bihun, mie, pangsit;
};

TEST(Customer, SittingStopsItStartsOneCountdownAndMarksTheToppingsNotOrdered) {
    for (Toppings t : {Toppings{true, false, true, false}, {false, false, false, false}, {true, true, true, true}}) {
        StreetFixture f;
        NPCpembeli& c = f.customer();
        // The order is written straight into the customer, before it sits down, because the marks
        // for toppings left out are put up at the touch of the seat.
        c.baksonyaPAKAITOGE = t.toge, c.baksonyaPAKAIBIHUN = t.bihun;
        c.baksonyaPAKAIMIE = t.mie, c.baksonyaPAKAIPANGSIT = t.pangsit;
        c.bisajalan = true;
        f.collide(c, *f.seatSurface);
        EXPECT_TRUE(StreetFixture::animator(c).getBool("duduk"));
        EXPECT_FALSE(c.bisajalan);
        EXPECT_TRUE(c.sedangDUDUK);
        EXPECT_FALSE(c.mauBELI);
        EXPECT_TRUE(c.object().get<Rigidbody>()->isKinematic);
        EXPECT_TRUE(StreetFixture::shown(c.dialogbeliBAKSO));
        EXPECT_EQ(StreetFixture::shown(c.tidakpakaiTOGE), !t.toge);
        EXPECT_EQ(StreetFixture::shown(c.tidakpakaiBIHUN), !t.bihun);
        EXPECT_EQ(StreetFixture::shown(c.tidakpakaiMIE), !t.mie);
        EXPECT_EQ(StreetFixture::shown(c.tidakpakaiPANGSIT), !t.pangsit);
        // Two countdowns side by side would take 2 off in the first second and leave 73 of the 75;
        // with one, 74 remain.
        f.collide(c, *f.seatSurface);  // touching the seat again keeps one countdown
        EXPECT_EQ(c.routineCount("timermenunggu"), 1);
        f.run(1);
        EXPECT_EQ(c.waktumenunggu, 74);
    }
}

// An order, the bowl held against it, whether the customer is marah, and the outcome: eaten or
// not, and the money in UANG afterwards.
struct ServeCase {
    const char* what;
    int orderKind;
    Toppings order;
    int bowlKind;
    Toppings bowl;
    bool marah;
    bool match;
    int pay;
};

// Three things must hold together: the customer is not marah, the kind is the same, and all four
// toppings agree. The rows break one of them at a time, and a topping too many counts as much as
// one too few.
TEST(Customer, OnlyTheOrderedKindWithExactlyTheOrderedToppingsIsEaten) {
    const ServeCase cases[] = {
        {"right kind and toppings", 2, {true, false, false, true}, 2, {true, false, false, true}, false, true, 12450},
        {"right, no toppings", 1, {false, false, false, false}, 1, {false, false, false, false}, false, true, 10000},
        {"wrong kind", 2, {true, false, false, true}, 1, {true, false, false, true}, false, false, 0},
        {"missing ordered topping", 3, {true, true, false, false}, 3, {true, false, false, false}, false, false, 0},
        {"extra unordered topping", 3, {false, false, false, false}, 3, {false, false, true, false}, false, false, 0},
        {"refused while marah", 2, {true, false, false, true}, 2, {true, false, false, true}, true, false, 0},
    };
    for (const ServeCase& s : cases) {
        SCOPED_TRACE(s.what);
        StreetFixture f;
        NPCpembeli& c = f.seatedCustomer();
        // Three seconds bring the patience from 75 to 72. A bowl that is not eaten must leave that
        // number alone, while the right one sets it to 100.
        f.run(3);
        c.marah = s.marah;
        // Set after the customer has sat down, so that the row's order replaces whatever it had
        // before.
        c.randomBAKSONOMOR = s.orderKind;
        c.baksonyaPAKAITOGE = s.order.toge, c.baksonyaPAKAIBIHUN = s.order.bihun;
        c.baksonyaPAKAIMIE = s.order.mie, c.baksonyaPAKAIPANGSIT = s.order.pangsit;
        // The bowl's contents live in the shared record and not in the collider, so the same
        // f.bowl serves as any bowl.
        inv(f).iniBAKSONOMORBERAPA = s.bowlKind;
        inv(f).sudahpakaiTOGE = s.bowl.toge, inv(f).sudahpakaiBIHUN = s.bowl.bihun;
        inv(f).sudahpakaiMIE = s.bowl.mie, inv(f).sudahpakaiPANGSIT = s.bowl.pangsit;

        f.enter(c, *f.bowl);
        EXPECT_EQ(c.waktumenunggu, s.match ? 100 : 72);
        EXPECT_EQ(StreetFixture::animator(c).isTriggerSet("makanbakso"), s.match);
        EXPECT_EQ(StreetFixture::shown(c.dialogbeliBAKSO), !s.match);
        // The right bowl starts this routine, which ends the meal and sends the customer off after
        // ten seconds.
        EXPECT_EQ(c.routineCount("hitungmundur"), s.match ? 1 : 0);
        EXPECT_EQ(f.world.record<CustomerRecord>().served, s.match ? 1 : 0);
        EXPECT_EQ(inv(f).UANG, s.pay);
        // When nothing is paid nothing is written either, so the store still answers with the
        // default of -1.
        EXPECT_EQ(f.world.prefs().getInt("UANG", -1), s.match ? s.pay : -1);
        // A wrong bowl is answered by the sound alone; a refused one by nothing.
        EXPECT_EQ(f.customerTemplate.wrongOrderSound.copies, !s.match && !s.marah ? 1 : 0);
        EXPECT_EQ(c.marah, s.marah);
        // The patience countdown is not stopped by the meal and goes on beside it, a single one in
        // every row.
        EXPECT_EQ(c.routineCount("timermenunggu"), 1);
    }
}

TEST(Customer, AWrongBowlSoundsWhereTheCustomerStandsAndItMayBeServedAgain) {
    StreetFixture f;
    NPCpembeli& c = f.orderedCustomer({3, 0, 4});
    inv(f).iniBAKSONOMORBERAPA = 2;
    f.enter(c, *f.bowl);
    ASSERT_EQ(f.customerTemplate.wrongOrderSound.copies, 1);
    // The sound is a spawned object, found by its tag, and must appear at the customer's own
    // place, here (3, 0, 4).
    EXPECT_EQ(f.world.findWithTag("SalahPesanan")->transform().position(), (Vec3{3, 0, 4}));
    // Only the kind in the record changes, from 2 to the ordered 1. The wrong bowl before it must
    // have left the order open.
    inv(f).iniBAKSONOMORBERAPA = 1;
    f.enter(c, *f.bowl);
    EXPECT_EQ(f.world.record<CustomerRecord>().served, 1);
}

TEST(Customer, ASecondRightBowlIsEatenButNotPaidAgain) {
    StreetFixture f;
    NPCpembeli& c = f.orderedCustomer({3, 0, 4});
    f.enter(c, *f.bowl);
    int paid = inv(f).UANG;
    ASSERT_GT(paid, 0);
    f.run(1);
    f.enter(c, *f.bowl);
    // Each right bowl starts a meal of its own, so two routines run at once. Payment and the
    // served count are tied to the first bowl only, or holding out the same bowl again would earn
    // money without end.
    EXPECT_EQ(c.routineCount("hitungmundur"), 2);
    EXPECT_EQ(inv(f).UANG, paid);
    EXPECT_EQ(f.world.record<CustomerRecord>().served, 1);
}

TEST(Customer, AfterTheRightBowlTheCountdownGoesOnFromAHundredAndItLeavesHappyTenSecondsLater) {
    StreetFixture f;
    NPCpembeli& c = f.seatedCustomer();
    f.run(5);
    // Five of the 75 seconds are gone. The bowl then lifts the count to 100, and the numbers below
    // go on from there.
    EXPECT_EQ(c.waktumenunggu, 70);
    f.enter(c, *f.bowl);
    f.run(1);
    EXPECT_EQ(StreetFixture::text(c), "99");
    // 1 and 8.98 s make 9.98 s since the bowl, just short of the ten after which it gets up.
    f.run(8.98);
    EXPECT_TRUE(c.sedangDUDUK);
    EXPECT_FALSE(c.sedangmenujuEXIT);
    f.run(0.02);
    EXPECT_FALSE(c.sedangDUDUK);
    EXPECT_FALSE(StreetFixture::animator(c).getBool("duduk"));
    EXPECT_TRUE(c.sedangmenujuEXIT);
    EXPECT_TRUE(c.bisajalan);
    EXPECT_TRUE(StreetFixture::shown(c.dialogSENANG));
    EXPECT_FALSE(StreetFixture::shown(c.dialogKESAL));
    // Ten seconds below 100: the countdown kept running through the whole meal.
    EXPECT_EQ(StreetFixture::text(c), "90");
}

TEST(Customer, ServedOnTheWayToItsSeatItLeavesTenSecondsLater) {
    StreetFixture f;
    // The seat is put so far off that the customer is still walking when its ten seconds are over;
    // at 2 units a second they cover only 20 units. The leaving must therefore not depend on
    // having sat down.
    f.seat->transform().setPosition({0, 0, 60});
    NPCpembeli& c = f.orderedCustomer();
    f.run(1);
    ASSERT_TRUE(c.bisajalan);
    f.enter(c, *f.bowl);
    f.run(9.98);
    EXPECT_FALSE(c.sedangmenujuEXIT);
    f.run(0.02);
    EXPECT_TRUE(c.sedangmenujuEXIT);
    EXPECT_TRUE(StreetFixture::shown(c.dialogSENANG));
}

TEST(Customer, WhenPatienceRunsOutItLeavesAnnoyedAndRefusesBowls) {
    StreetFixture f;
    NPCpembeli& c = f.seatedCustomer();
    // One second short of the 75, so the customer is still seated and would still take a bowl.
    f.run(74);
    EXPECT_FALSE(c.marah);
    EXPECT_FALSE(c.sedangmenujuEXIT);
    f.run(1);
    EXPECT_EQ(StreetFixture::text(c), "0");
    // Running out sets marah again, the same flag as before the order, and that is why the bowl
    // below brings neither a sale nor the sound of a wrong order.
    EXPECT_TRUE(c.marah);
    EXPECT_FALSE(StreetFixture::shown(c.dialogbeliBAKSO));
    EXPECT_TRUE(StreetFixture::shown(c.dialogKESAL));
    EXPECT_FALSE(StreetFixture::animator(c).getBool("duduk"));
    EXPECT_FALSE(c.sedangDUDUK);
    EXPECT_TRUE(c.bisajalan);
    EXPECT_TRUE(c.sedangmenujuEXIT);
    EXPECT_EQ(c.routineCount("timermenunggu"), 0);
    f.enter(c, *f.bowl);
    EXPECT_EQ(f.world.record<CustomerRecord>().served, 0);
    EXPECT_EQ(f.customerTemplate.wrongOrderSound.copies, 0);
}

// Follows one customer through its whole visit. On the way to the seat it remembers a trace point;
// on leaving it first walks along z to that point's line, then along x to the point itself, and
// only there does it come off the count and turn to the exit.
TEST(Customer, LeavesAlongZToTheTraceLineThenToTheTracePointWhereItLeavesTheCountThenToTheExit) {
    StreetFixture f;
    NPCpembeli& c = f.customer();
    ObjectRef ref = c.object().ref();
    f.run(6);  // to the spot and the order
    ASSERT_TRUE(c.sudahPESAN);
    for (int i = 0; i < 500 && StreetFixture::position(c) != Vec3{6, 0, 10}; ++i) f.world.frame(0.02);
    ASSERT_EQ(StreetFixture::position(c), (Vec3{6, 0, 10}));
    // The trace point: where it first came within 0.8 of the seat.
    ASSERT_TRUE(c.jejakpertama);
    const float jx = c.jejakposX, jz = c.jejakposZ;
    const float reach = std::hypot(jx - 6, jz - 10);
    EXPECT_LE(reach, 0.8f);
    // One frame covers 0.04 units, so the first position within 0.8 of the seat is more than 0.75
    // away from it.
    EXPECT_GT(reach, 0.8f - 0.05f);
    // The trace point must differ from the seat in both x and z. Otherwise one of the two legs
    // checked below would have no length and prove nothing.
    ASSERT_NE(jx, 6.f);
    ASSERT_NE(jz, 10.f);

    // Shortens the wait to a single second, so the customer leaves as soon as the touch of the
    // seat has started the countdown and run it out.
    c.waktumenunggu = 1;
    f.collide(c, *f.seatSurface);
    f.run(1);
    ASSERT_TRUE(c.sedangmenujuEXIT);
    bool onLine = false;
    for (int i = 0; i < 500 && c.sedangmenujuEXIT; ++i) {
        // Checked before each frame, so the count has to stay at 1 for the whole way and may drop
        // only in the frame that reaches the trace point.
        EXPECT_EQ(inv(f).jumlahPEMBELI, 1);
        f.world.frame(0.02);
        const Vec3 p = StreetFixture::position(c);
        if (!onLine) {
            EXPECT_EQ(p.x, 6);
            // The exact comparison works because the walker lands on its target's coordinate
            // instead of stepping past it.
            onLine = p.z == jz;
        } else {
            EXPECT_EQ(p.z, jz);
        }
    }
    EXPECT_TRUE(onLine);
    EXPECT_EQ(StreetFixture::position(c), (Vec3{jx, 0, jz}));
    EXPECT_TRUE(c.sudahexit);
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
    EXPECT_EQ(c.waypointTUJUAN, (Vec3{-20, 0, 0}));

    f.run(4);
    // Four seconds at 2 units a second make 8 units, mostly along x towards the exit at -20, which
    // leaves room above the 5 asked for.
    EXPECT_LT(StreetFixture::position(c).x, jx - 5);
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
    f.enter(c, *f.exit);
    f.world.frame(0.02);
    EXPECT_FALSE(ref);
    // Already taken off at the trace point; a second time at the exit would give -1.
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
}

TEST(Customer, ACountdownEndingAfterTheMealSendsItBackToItsTracePointButTakesNothingMoreOffTheCount) {
    StreetFixture f;
    NPCpembeli& c = f.seatedCustomer({6, 0, 10});
    c.jejakpertama = true;
    // Set by hand, because this customer is put straight on its seat and has not walked past the
    // point.
    c.jejakposX = 5, c.jejakposZ = 9;
    f.enter(c, *f.bowl);
    // Ten seconds of eating, then one unit along z and one along x at 2 units a second: about 11 s
    // in all, so 12 s are enough.
    f.run(12);  // eaten, and past the trace point
    ASSERT_TRUE(c.sudahexit);
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
    // That makes 102 s since the bowl set the countdown to 100, so it has reached 0 and sent the
    // customer away a second time. As sudahexit is already set, reaching the trace point again
    // must not bring the count to -1.
    f.run(90);  // the countdown from 100 runs out on the way to the exit
    EXPECT_TRUE(c.marah);
    EXPECT_TRUE(c.sedangmenujuEXIT);
    for (int i = 0; i < 2000 && c.sedangmenujuEXIT; ++i) f.world.frame(0.02);  // back to the trace point
    EXPECT_FALSE(c.sedangmenujuEXIT);
    EXPECT_EQ(StreetFixture::position(c), (Vec3{5, 0, 9}));
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
}

TEST(Customer, RegistersItsFieldsAndItsServedRecord) {
    StreetFixture f;
    const TypeInfo* type = f.registry.type("NPCpembeli");
    ASSERT_NE(type, nullptr);
    // A sample of the fields that must be found by name, among them flags, numbers, a position,
    // object references and the sound template.
    for (const char* name : {"mauBELI", "darah", "waktumenunggu", "waypointTUJUAN", "textWAKTUMENUNGGU",
                             "SUARAsalahpesanan", "baksoNO6", "jejakposZ"})
        EXPECT_NE(type->field(name), nullptr) << name;
    // The wrong-order sound is a template because a copy is spawned each time; the waiting text is
    // an object that is already there.
    EXPECT_EQ(type->field("SUARAsalahpesanan")->type, FieldType::Template);
    EXPECT_EQ(type->field("textWAKTUMENUNGGU")->type, FieldType::Object);
    for (const char* name : {"SummonNPC", "NPCjalanbiasa", "randomBAJUnpc"}) EXPECT_NE(f.registry.type(name), nullptr);
    EXPECT_NE(f.registry.op("SummonNPC.SUMMON_NPC"), nullptr);
    const SharedField* served = f.registry.sharedField("NPCpembeli.served");
    ASSERT_NE(served, nullptr);
    f.world.record<CustomerRecord>().served = 3;
    // The address found through the registry has to lead into this world's records, so the 3
    // written through the typed record is read back here. Resetting the records returns it to 0.
    EXPECT_EQ(*static_cast<int*>(served->address(f.world.records())), 3);
    f.registry.resetRecords(f.world.records());
    EXPECT_EQ(f.world.record<CustomerRecord>().served, 0);
}

TEST(Customer, TheExitTakesACustomerThatHasNotReachedItsTracePointOffTheStreetButNotOffTheCount) {
    StreetFixture f;
    NPCpembeli& c = f.customer();
    ObjectRef ref = c.object().ref();
    f.run(0.5);
    // The exit only removes the object. Taking a customer off the count belongs to the trace
    // point, which this one has not reached, so the count stays at 1.
    f.enter(c, *f.exit);
    EXPECT_TRUE(ref);  // destroyed at the end of the frame
    f.world.frame(0.02);
    EXPECT_FALSE(ref);
    EXPECT_EQ(inv(f).jumlahPEMBELI, 1);
}

TEST(Customer, SevenOClockRemovesEveryCustomerAndTakesOffOnlyThoseStillCounted) {
    StreetFixture f;
    NPCpembeli& waiting = f.customer();
    NPCpembeli& out = f.customer();
    // Stands for a customer already past its trace point, and the count is lowered by hand to
    // match. If the reset took off both, the count would end at -1.
    out.sudahexit = true;
    inv(f).jumlahPEMBELI = 1;  // the second one left the count at its trace point
    ObjectRef a = waiting.object().ref(), b = out.object().ref();
    f.run(0.5);
    // Hour 7 and minute 0 together trigger the reset, which has its effect within the next frame.
    inv(f).JAM = 7;
    inv(f).MENIT = 0;
    f.world.frame(0.02);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(inv(f).jumlahPEMBELI, 0);
}

TEST(Customer, LooksForAnotherSeatOnceItsSeatIsTaken) {
    StreetFixture f;
    Object& other = f.world.createObject("Seat2");
    // Customers find seats by this tag, so the second seat becomes a choice as soon as the first
    // one loses it.
    other.setTag("kursi");
    other.transform().setPosition({-6, 0, 12});
    NPCpembeli& c = f.orderedCustomer({0, 0, 1});
    f.world.frame(0.02);
    EXPECT_EQ(c.waypointTUJUAN, (Vec3{6, 0, 10}));
    // Taken by someone else: the tag changes while this customer is on its way. It must notice in
    // the next frame and turn round, or it would walk on to an occupied seat.
    f.seat->setTag("kursiterpakai");
    f.world.frame(0.02);
    EXPECT_EQ(c.targetkursi.get(), &other);
    EXPECT_EQ(c.waypointTUJUAN, (Vec3{-6, 0, 12}));
}

TEST(Customer, AnAttackTakesHealthAndLetsAStandingCustomerWalk) {
    StreetFixture f;
    NPCpembeli& c = f.customer({0, 0, 8});
    f.world.frame(0.02);
    // It stands at the spot, 2 units away, so the walking seen after the hit can only come from
    // the attack.
    ASSERT_FALSE(c.bisajalan);  // ordering
    f.collide(c, *f.attack);
    EXPECT_EQ(c.darah, 1);
    EXPECT_TRUE(c.bisajalan);
}

}  // namespace
}  // namespace lompat
