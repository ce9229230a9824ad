// Purchases and their notices, and the outfit buttons and meshes.
#include <gtest/gtest.h>

#include <limits>

#include "engine/media/media.h"
#include "engine/ui/ui.h"
#include "game/stall/player_shop.h"
#include "stall_fixture.h"

namespace lompat {
namespace {

using testing::TaggedTemplate;
using testing::StallWorld;

// Buys from the shop with chosen amounts of money, and checks the shared record, the store and the
// notices. Shop extends StallWorld with a PlayerShop and two templates that count their copies,
// one for a purchase made and one for too little money. The tables pair a buy method with the
// record field it raises, and that field name is also the store key. No PlayerInventory component
// is added, so the starting amounts are the record's own defaults. The outfit test at the end uses
// the same record through SkinPlayer.
struct Shop : StallWorld {
    // Declared ahead of shop because members are built in declaration order and the shop's set-up
    // takes their addresses.
    TaggedTemplate done{"Done"}, broke{"Broke"};
    // make runs this set-up before it wakes the object, so the notices are in place by then.
    PlayerShop& shop = make<PlayerShop>("Shop", [this](PlayerShop& p) {
        p.BERHASIL_BELI = &done;
        p.KURANG_UANG = &broke;
    });
    // Away from the origin, so that a notice placed at the shop can be told from one left at the
    // default position.
    Shop() { shop.object().transform().setPosition({1, 2, 3}); }
    // Gives a reference into the live record, so tests can write through it as well as read. The
    // name must be that of a registered int field.
    int& field(const char* name) {
        return *static_cast<int*>(registry.sharedField(std::string("PlayerInventory.") + name)->address(world.records()));
    }
};

struct Purchase {
    void (PlayerShop::*buy)();
    const char* field;
    int price;
};

// Fixed prices; upgrades whose price depends on the level are in a table of their own below. The
// meatball prices are also the base of what a bowl earns: 8000 here, 10000 from the customer.
const Purchase kPurchases[] = {
    {&PlayerShop::BELI_TOGE, "stokTOGE", 500},
    {&PlayerShop::BELI_BIHUN, "stokBIHUN", 500},
    {&PlayerShop::BELI_MIE, "stokMIE", 500},
    {&PlayerShop::BELI_PANGSIT, "stokPANGSIT", 500},
    {&PlayerShop::BELI_STOK_BAKSO1, "stokBAKSO1", 8000},
    {&PlayerShop::BELI_STOK_BAKSO2, "stokBAKSO2", 9000},
    {&PlayerShop::BELI_STOK_BAKSO3, "stokBAKSO3", 10500},
    {&PlayerShop::BELI_STOK_BAKSO4, "stokBAKSO4", 14000},
    {&PlayerShop::BELI_STOK_BAKSO5, "stokBAKSO5", 17000},
    {&PlayerShop::BELI_STOK_BAKSO6, "stokBAKSO6", 20000},
    {&PlayerShop::BELI_UPGRADE_LEVEL_BAJU, "maksimalSKINPLAYER", 25000},
};

TEST(PlayerShop, ExactMoneyBuysAndOneShortShowsTheNotice) {
    for (const Purchase& p : kPurchases) {
        // A new shop for each row, so the notice counts start at 0 and no key is stored yet.
        Shop s;
        int before = s.field(p.field);
        s.inv.UANG = p.price - 1;
        (s.shop.*p.buy)();
        EXPECT_EQ(s.inv.UANG, p.price - 1) << p.field;
        EXPECT_EQ(s.field(p.field), before) << p.field;
        EXPECT_EQ(s.broke.copies, 1) << p.field;
        EXPECT_EQ(s.done.copies, 0) << p.field;
        // A refused purchase must leave the store untouched as well as the record.
        EXPECT_FALSE(s.prefs().hasKey(p.field)) << p.field;

        s.inv.UANG = p.price;
        (s.shop.*p.buy)();
        EXPECT_EQ(s.inv.UANG, 0) << p.field;
        EXPECT_EQ(s.field(p.field), before + 1) << p.field;
        EXPECT_EQ(s.done.copies, 1) << p.field;
        // The fallback is -1 because 0 is the expected money: a key that was never written must
        // not pass.
        EXPECT_EQ(s.prefs().getInt("UANG", -1), 0) << p.field;
        EXPECT_EQ(s.prefs().getInt(p.field, -1), before + 1) << p.field;
    }
}

// A stock already at the top of an int stays there when bought.
TEST(PlayerShop, AStockAtTheTopOfAnIntStaysThere) {
    Shop s;
    s.inv.stokMIE = std::numeric_limits<int>::max();
    s.inv.UANG = 500;
    s.shop.BELI_MIE();
    EXPECT_EQ(s.inv.stokMIE, std::numeric_limits<int>::max());
    // A stored value also shows that the purchase went through, since a refused one stores
    // nothing.
    EXPECT_EQ(s.prefs().getInt("stokMIE"), std::numeric_limits<int>::max());
}

TEST(PlayerShop, NoticesAppearAtTheShop) {
    Shop s;
    s.inv.UANG = 500;
    s.shop.BELI_TOGE();
    Object* notice = s.world.findWithTag("Done");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->transform().position(), Vec3(1, 2, 3));
}

// prices[i] is the cost of going from level i + 1 to i + 2, so the top level is one more than the
// number of prices: 4 for the three MEJA prices.
struct Upgrade {
    void (PlayerShop::*buy)();
    const char* field;
    std::vector<int> prices;  // level 1 first
};

TEST(PlayerShop, UpgradesFollowTheirPriceTablesAndStopAtTheTop) {
    const Upgrade upgrades[] = {
        {&PlayerShop::BELI_UPGRADE_BAKSO, "BAKSOSUDAHLEVELBERAPA", {50000, 100000, 150000, 200000, 250000}},
        {&PlayerShop::BELI_UPGRADE_KECEPATANMASAK, "KECEPATANMASAKLEVELBERAPA", {20000, 40000, 60000, 80000, 100000}},
        {&PlayerShop::BELI_UPGRADE_LEVEL_MEJA, "MEJALEVELBERAPA", {80000, 125000, 250000}},
    };
    for (const Upgrade& u : upgrades) {
        Shop s;
        for (std::size_t i = 0; i < u.prices.size(); ++i) {
            int level = static_cast<int>(i) + 1;
            // Each round builds on the level bought in the one before, so a wrong level ends the
            // test here.
            ASSERT_EQ(s.field(u.field), level);
            s.inv.UANG = u.prices[i] - 1;
            (s.shop.*u.buy)();
            EXPECT_EQ(s.field(u.field), level) << u.field << " one short at level " << level;
            // The extra 7 must be left over, which shows that the price is taken and not simply
            // whatever money there is.
            s.inv.UANG = u.prices[i] + 7;
            (s.shop.*u.buy)();
            EXPECT_EQ(s.inv.UANG, 7) << u.field << " level " << level;
            EXPECT_EQ(s.field(u.field), level + 1);
            EXPECT_EQ(s.prefs().getInt(u.field), level + 1);
        }
        int top = static_cast<int>(u.prices.size()) + 1;
        // The climb above has already raised both counts, so they are noted here and compared
        // after the loop.
        int broke = s.broke.copies, done = s.done.copies;
        // At the top, and outside the table, nothing happens at all.
        for (int level : {top, 0, -2, top + 3}) {
            s.field(u.field) = level;
            // More than any price in the tables, so lack of money cannot be the reason that
            // nothing happens.
            s.inv.UANG = 1000000;
            (s.shop.*u.buy)();
            EXPECT_EQ(s.inv.UANG, 1000000) << u.field << " at " << level;
            EXPECT_EQ(s.field(u.field), level);
        }
        EXPECT_EQ(s.broke.copies, broke);
        EXPECT_EQ(s.done.copies, done);
    }
}

TEST(PlayerShop, TwelveOutfitsShowTheNotEnoughNoticeWhateverTheMoney) {
    Shop s;
    s.inv.maksimalSKINPLAYER = 11;
    // 60000 pays for outfit 12 and leaves 35000, still enough for another at 25000. The second
    // press is therefore refused because of the limit, yet shows the same notice, unlike the other
    // upgrades, which stay silent at their top.
    s.inv.UANG = 60000;
    s.shop.BELI_UPGRADE_LEVEL_BAJU();
    EXPECT_EQ(s.inv.maksimalSKINPLAYER, 12);
    EXPECT_EQ(s.inv.UANG, 35000);
    s.shop.BELI_UPGRADE_LEVEL_BAJU();
    EXPECT_EQ(s.inv.maksimalSKINPLAYER, 12);
    EXPECT_EQ(s.inv.UANG, 35000);
    EXPECT_EQ(s.broke.copies, 1);
    EXPECT_EQ(s.done.copies, 1);
}

TEST(PlayerShop, LockedMeatballKindsCanBeStocked) {
    Shop s;
    // Kind 6 is bought at meatball level 1, with exactly its price: the level does not hold back
    // stocking.
    s.inv.BAKSOSUDAHLEVELBERAPA = 1;
    s.inv.UANG = 20000;
    s.shop.BELI_STOK_BAKSO6();
    EXPECT_EQ(s.inv.stokBAKSO6, 3);
}

TEST(SkinPlayer, ButtonsUnlockAndMeshesShowTheWornOutfit) {
    StallWorld s;
    std::vector<Button*> buttons;
    std::vector<MeshRenderer*> meshes;
    std::vector<SkinPlayer*> wearers;
    for (int n = 1; n <= 4; ++n) {
        // SkinPlayer has two roles: with inibutton set it drives the Button beside it, otherwise
        // the MeshRenderer. make adds that engine component first, so it is already there when
        // SkinPlayer is added.
        auto& b = s.make<SkinPlayer, Button>("Button", [n](SkinPlayer& k) {
            k.iniNOMOR = n;
            k.inibutton = true;
        });
        buttons.push_back(b.object().get<Button>());
        wearers.push_back(&b);
        auto& m = s.make<SkinPlayer, MeshRenderer>("Mesh", [n](SkinPlayer& k) { k.iniNOMOR = n; });
        meshes.push_back(m.object().get<MeshRenderer>());
    }
    s.inv.maksimalSKINPLAYER = 2;
    s.world.frame(0.02);
    for (int i = 0; i < 4; ++i) {
        // Index i stands for outfit i + 1: with two unlocked, buttons 1 and 2 respond, and mesh 1
        // shows because outfit 1 is worn at first.
        EXPECT_EQ(buttons[i]->interactable, i < 2) << i;
        EXPECT_EQ(meshes[i]->enabled(), i == 0) << i;
    }
    // Called directly, past the button: outfit 3 is put on with two unlocked, because the limit
    // acts on the button and not in GANTIBAJU.
    wearers[2]->GANTIBAJU();
    s.world.frame(0.02);
    EXPECT_EQ(s.inv.skinPLAYER, 3);
    EXPECT_EQ(s.prefs().getInt("skinPLAYER"), 3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(meshes[i]->enabled(), i == 2) << i;
    // The wearing mesh's step keeps running while its renderer is off.
    wearers[0]->GANTIBAJU();
    s.world.frame(0.02);
    EXPECT_TRUE(meshes[0]->enabled());
}

}  // namespace
}  // namespace lompat
