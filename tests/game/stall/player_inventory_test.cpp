// The stall component: loading the record, the topping choice, bowls, sleeping.
#include <gtest/gtest.h>

#include <limits>

#include "game/ads/admob_full_setting.h"
#include "game/state/mainmenu.h"
#include "stall_fixture.h"

namespace lompat {
namespace {

using testing::StallWorld;

// Checks the stall component through its shared record, the preference store and the menu and ad
// records it touches. StallWorld gives each test a fresh world; startedStall adds the component
// and runs one frame, in which stored values are loaded, so a test that needs stored data writes
// it to prefs() before that call. Values a test sets on the record afterwards stand for the state
// during play. Bowls and payments are then driven by direct method calls, and the results are read
// back from the record and from the store.
TEST(StallRecord, FreshInstallStartsWithTheStarterStock) {
    StallWorld s;
    s.startedStall();
    const auto& r = s.inv;
    EXPECT_EQ(r.UANG, 0);
    EXPECT_EQ(r.stokBAKSO1, 10);
    // Kind 1 starts with 10 and is checked above; the other five kinds start with 2.
    for (int kind = 2; kind <= 6; ++kind) EXPECT_EQ(*PlayerInventory::meatballStock(s.inv, kind), 2) << kind;
    for (int stock : {r.stokTOGE, r.stokBIHUN, r.stokMIE, r.stokPANGSIT}) EXPECT_EQ(stock, 15);
    for (int level : {r.BAKSOSUDAHLEVELBERAPA, r.KECEPATANMASAKLEVELBERAPA, r.MEJALEVELBERAPA, r.skinPLAYER,
                      r.maksimalSKINPLAYER})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(r.JAM, 7);
    EXPECT_EQ(r.JAMSORE, 12);
    EXPECT_EQ(r.iniBAKSONOMORBERAPA, 1);
}

TEST(StallRecord, StartLoadsEveryStoredValue) {
    StallWorld s;
    auto& p = s.prefs();
    // Each value lies inside the limits that loading enforces (JAM 13 goes with JAMSORE 11), so
    // they should arrive unchanged. stokBAKSO2 is left out on purpose for the check after the
    // loop.
    const std::pair<const char*, int> stored[] = {
        {"UANG", 1234}, {"skinPLAYER", 3}, {"maksimalSKINPLAYER", 5}, {"stokBAKSO1", 4}, {"stokBAKSO6", 9},
        {"stokTOGE", 1}, {"stokBIHUN", 2}, {"stokMIE", 3}, {"stokPANGSIT", 0}, {"BAKSOSUDAHLEVELBERAPA", 4},
        {"KECEPATANMASAKLEVELBERAPA", 2}, {"MEJALEVELBERAPA", 3}, {"JAM", 13}, {"JAMSORE", 11}};
    for (auto [key, value] : stored) p.setInt(key, value);
    // Set before the start so that the reset shows: a start that left the selection alone would
    // keep 5.
    s.inv.iniBAKSONOMORBERAPA = 5;
    s.inv.jumlahPEMBELI = 4;  // customers of an earlier visit, gone with their scene
    s.startedStall();
    // Fields are looked up by their registered name, so a key added to the table needs a
    // registered PlayerInventory field of type int, or the cast is wrong.
    for (auto [key, value] : stored)
        EXPECT_EQ(*static_cast<int*>(s.registry.sharedField(std::string("PlayerInventory.") + key)->address(s.world.records())), value) << key;
    EXPECT_EQ(s.inv.stokBAKSO2, 2);  // nothing stored: the current value stays
    EXPECT_EQ(s.inv.iniBAKSONOMORBERAPA, 1);
    EXPECT_EQ(s.inv.jumlahPEMBELI, 0);
}

TEST(StallRecord, ToppingTogglesSetTheChoice) {
    StallWorld s;
    // No frame is run here: the toggles are expected to write the record straight away, without
    // the start.
    auto& stall = s.make<PlayerInventory>();
    stall.boolTOGE(true);
    stall.boolMIE(true);
    stall.boolBIHUN(true);
    stall.boolBIHUN(false);
    stall.boolPANGSIT(true);
    EXPECT_TRUE(s.inv.pakaiTOGE);
    EXPECT_FALSE(s.inv.pakaiBIHUN);
    EXPECT_TRUE(s.inv.pakaiMIE);
    EXPECT_TRUE(s.inv.pakaiPANGSIT);
}

TEST(StallBowl, PreparingTakesStockMarksToppingsAndStores) {
    StallWorld s;
    auto& stall = s.startedStall();
    // MIE is not chosen for this bowl, so its old mark has to go; otherwise the customer would be
    // judged against a topping the bowl lacks.
    s.inv.sudahpakaiMIE = true;  // from an earlier bowl
    stall.boolTOGE(true);
    stall.boolPANGSIT(true);
    // The chosen kind decides which meatball stock pays for the bowl: stokBAKSO3 goes from 2 to 1
    // while stokBAKSO1 keeps its 10.
    stall.chooseKind(3);
    stall.MULAI_MASAK();
    EXPECT_EQ(s.inv.stokTOGE, 14);
    EXPECT_EQ(s.inv.stokPANGSIT, 14);
    EXPECT_EQ(s.inv.stokBIHUN, 15);
    EXPECT_EQ(s.inv.stokMIE, 15);
    EXPECT_EQ(s.inv.stokBAKSO3, 1);
    EXPECT_EQ(s.inv.stokBAKSO1, 10);
    EXPECT_TRUE(s.inv.sudahpakaiTOGE);
    EXPECT_TRUE(s.inv.sudahpakaiPANGSIT);
    EXPECT_FALSE(s.inv.sudahpakaiBIHUN);
    EXPECT_FALSE(s.inv.sudahpakaiMIE);
    // The fallback -99 tells a missing key from a stored number. Stocks the bowl did not use, such
    // as stokMIE, are expected in the store too.
    EXPECT_EQ(s.prefs().getInt("stokTOGE", -99), 14);
    EXPECT_EQ(s.prefs().getInt("stokBAKSO3", -99), 1);
    EXPECT_EQ(s.prefs().getInt("stokMIE", -99), 15);
    EXPECT_EQ(s.prefs().getInt("stokBAKSO6", -99), 2);
}

TEST(StallBowl, ZeroStockGoesNegativeAndTheMarksClearAfterwards) {
    StallWorld s;
    auto& stall = s.startedStall();
    s.inv.stokBIHUN = 0;
    s.inv.stokMIE = 0;
    s.inv.stokTOGE = 3;
    s.inv.stokBAKSO1 = 0;
    stall.boolBIHUN(true);
    stall.boolMIE(true);
    stall.boolTOGE(true);
    // MULAI_MASAK takes stock without looking at what is left, so 0 becomes -1. Turning down a
    // bowl for lack of stock happens earlier, in BowlTray::cook.
    stall.MULAI_MASAK();
    EXPECT_EQ(s.inv.stokBIHUN, -1);
    EXPECT_EQ(s.inv.stokMIE, -1);
    EXPECT_EQ(s.inv.stokBAKSO1, -1);
    EXPECT_TRUE(s.inv.sudahpakaiBIHUN);
    EXPECT_TRUE(s.inv.sudahpakaiMIE);
    // The reset goes by stock: BIHUN and MIE stand at -1 and lose their marks, while TOGE, down
    // from 3 to 2, keeps its own.
    stall.RESETTAMBAHANHARGA();
    EXPECT_FALSE(s.inv.sudahpakaiBIHUN);
    EXPECT_FALSE(s.inv.sudahpakaiMIE);
    EXPECT_TRUE(s.inv.sudahpakaiTOGE);  // stock left: the mark stays
}

TEST(StallBowl, KindButtonsAcceptOneToSix) {
    StallWorld s;
    auto& stall = s.make<PlayerInventory>();
    // The picks run in order on one stall, so a refused pick must leave the previous choice: 0 and
    // 7 keep 6, and -1 keeps 2.
    for (auto [pick, expected] : {std::pair{6, 6}, {0, 6}, {7, 6}, {2, 2}, {-1, 2}, {1, 1}}) {
        stall.chooseKind(pick);
        EXPECT_EQ(s.inv.iniBAKSONOMORBERAPA, expected) << pick;
    }
}

TEST(StallBowl, PaymentIsStockPriceAndAQuarterPlusToppings) {
    StallWorld s;
    s.inv.UANG = 100;
    struct Case {
        int kind, toppings, pay;
    };
    // The pay is the shop's meatball price plus a quarter, plus 600 per topping. Kind 3 with two
    // toppings: 10500 + 2625 + 1200 = 14325. Kinds 0 and 7 pay nothing, whatever the toppings.
    for (Case c : {Case{1, 0, 10000}, {1, 4, 12400}, {2, 1, 11850}, {3, 2, 14325}, {4, 0, 17500}, {5, 3, 23050},
                   {6, 4, 27400}, {0, 2, 0}, {7, 0, 0}}) {
        int before = s.inv.UANG;
        EXPECT_EQ(PlayerInventory::payForBowl(s.world, c.kind, c.toppings), c.pay) << c.kind;
        EXPECT_EQ(s.inv.UANG, before + c.pay);
        EXPECT_EQ(s.prefs().getInt("UANG"), s.inv.UANG);
    }
}

// Money and stock from a store can sit at the ends of an int: a payment, a purchase or a
// bowl stops there instead of wrapping round to the other end.
TEST(StallEdges, CountsAtTheEndsOfAnIntStopThere) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    StallWorld s;
    s.prefs().setInt("UANG", kMax - 100);
    s.prefs().setInt("stokBAKSO1", kMin);
    s.prefs().setInt("stokTOGE", kMin);
    auto& stall = s.startedStall();
    // The full price is returned although the money can rise by just 100 before it reaches the
    // top.
    EXPECT_EQ(PlayerInventory::payForBowl(s.world, 1, 0), 10000);
    EXPECT_EQ(s.inv.UANG, kMax);
    EXPECT_EQ(s.prefs().getInt("UANG"), kMax);
    stall.boolTOGE(true);
    stall.MULAI_MASAK();
    EXPECT_EQ(s.inv.stokBAKSO1, kMin);
    EXPECT_EQ(s.inv.stokTOGE, kMin);
    EXPECT_EQ(s.prefs().getInt("stokBAKSO1"), kMin);
}

// A stored hour the clock never shows (or an afternoon mirror beyond noon's 12) would stand
// the clock still or light the street many times over: the day starts afresh instead.
TEST(StallEdges, AStoredHourOutsideTheDayStartsTheDayAfresh) {
    struct Case { int jam, jamsore, jamAfter, jamsoreAfter; };
    // The two values are checked apart. A bad JAM becomes 7 and a good JAMSORE beside it stays, as
    // in 25 and 3 giving 7 and 3. A bad JAMSORE follows the hour as 24 - JAM, capped at 12: 18
    // gives 6, and 9 gives 12 rather than 15.
    const Case cases[] = {
        {0, 12, 0, 12}, {24, 0, 24, 0}, {13, 11, 13, 11},  // within the day: kept
        {-5, 11, 7, 11}, {25, 3, 7, 3}, {1000000, 12, 7, 12},
        {13, 500, 13, 11}, {18, -2, 18, 6}, {9, 13, 9, 12}, {-1, -1, 7, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "JAM " << c.jam << " JAMSORE " << c.jamsore);
        StallWorld s;
        s.prefs().setInt("JAM", c.jam);
        s.prefs().setInt("JAMSORE", c.jamsore);
        s.startedStall();
        EXPECT_EQ(s.inv.JAM, c.jamAfter);
        EXPECT_EQ(s.inv.JAMSORE, c.jamsoreAfter);
    }
}

// Stored levels below the first start from level 1 (a table level 0 would bring no customer
// ever); levels above the top stay. A worn outfit that is not one of the twelve becomes 1.
TEST(StallEdges, StoredLevelsBelowTheFirstStartFromOne) {
    struct Case { int stored, level, unlocked, worn; };
    const Case cases[] = {
        {1, 1, 1, 1}, {4, 4, 4, 4}, {12, 12, 12, 12}, {0, 1, 1, 1}, {-7, 1, 1, 1},
        {std::numeric_limits<int>::min(), 1, 1, 1}, {13, 13, 13, 1}, {99, 99, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StallWorld s;
        // One number goes under all five keys, so a single case shows where they differ: 13 stays
        // as a level but is replaced by 1 as the worn outfit.
        for (const char* key : {"BAKSOSUDAHLEVELBERAPA", "KECEPATANMASAKLEVELBERAPA", "MEJALEVELBERAPA", "maksimalSKINPLAYER",
                                "skinPLAYER"})
            s.prefs().setInt(key, c.stored);
        s.startedStall();
        EXPECT_EQ(s.inv.BAKSOSUDAHLEVELBERAPA, c.level);
        EXPECT_EQ(s.inv.KECEPATANMASAKLEVELBERAPA, c.level);
        EXPECT_EQ(s.inv.MEJALEVELBERAPA, c.level);
        EXPECT_EQ(s.inv.maksimalSKINPLAYER, c.unlocked);
        EXPECT_EQ(s.inv.skinPLAYER, c.worn);
    }
}

TEST(StallSleep, SleepingAsksForAnAdStepsTheCounterAndSetsSevenLater) {
    StallWorld s;
    auto& stall = s.startedStall();
    s.inv.JAM = 22;
    s.inv.MENIT = 30;
    // A counter at zero or below goes up by one, and a positive one drops to 0 whatever its size.
    for (auto [before, after] : {std::pair{0, 1}, {-3, -2}, {1, 0}, {5, 0}}) {
        s.world.record<MenuRecord>().intervalINTER = before;
        // Cleared before each press, so the flag seen afterwards comes from that press.
        s.world.record<AdManagerRecord>().SHOW_INTER = false;
        stall.btn_TIDUR();
        EXPECT_TRUE(s.world.record<AdManagerRecord>().SHOW_INTER);
        EXPECT_EQ(s.world.record<MenuRecord>().intervalINTER, after) << before;
        // Stops the pending wake-up; left running, it could set the hour during the timed part
        // below.
        stall.stopRoutine("TIDUR");
    }
    stall.btn_TIDUR();
    // 4.9 and then 0.2 seconds bracket the wake-up at about five seconds.
    s.run(4.9);
    EXPECT_EQ(s.inv.JAM, 22);
    s.run(0.2);
    EXPECT_EQ(s.inv.JAM, 7);
    EXPECT_EQ(s.inv.MENIT, 0);
}

}  // namespace
}  // namespace lompat
