// Skill shop items and the stock counters of the shop and the HUD.
#include <gtest/gtest.h>

#include <string>

#include "game/platformer/skill_shop.h"
#include "tests/game/platformer/runner_fixture.h"

namespace lompat {
namespace {

using testing::RunnerFixture;
using testing::TaggedTemplate;

// Checks buying a skill use, the stock limit, the counters on skill buttons and the cooldown
// trigger. The shop fixture adds one item for skill 3 to the runner's level through the setUp
// hook, so the item exists only after start(), and a stock that it should find on activation must
// be stored before. Coins are set in the inventory record after start(), and the tests then press
// by calling the button's method directly. Results show in the preferences, the record, the button
// state and the number of spawned messages.
struct ShopFixture : RunnerFixture {
    TaggedTemplate bought{"Bought"}, noMoney{"NoMoney"};
    ObjectRef itemRef;
    explicit ShopFixture(int price = 5) {
        // The hook keeps a pointer to this fixture and runs later, inside start(), so a fixture
        // must stay where it was constructed and not be copied or moved. The price is captured by
        // value because the constructor's argument is gone by then.
        level.setUp = [this, price](World& w, PlayerControlFps&) {
            Object& item = w.newObject("Item");
            item.add<RectTransform>();
            item.add<Image>();
            item.add<Button>();
            Object& label = w.newObject("Price", &item);
            label.add<RectTransform>();
            label.add<Text>();
            auto& s = item.add<shop_skill>();
            s.namaskill_nomor = "3";
            s.hargajual = price;
            s.text_hargajual = &label;
            s.BERHASIL_BELI = &bought;
            s.KURANG_UANG = &noMoney;
            itemRef = &item;
        };
    }
    shop_skill& item() { return *itemRef->get<shop_skill>(); }
    Button& buy() { return *itemRef->get<Button>(); }
    // Returns -1 when no stock is stored, which differs from a stored 0.
    int stock() { return world.prefs().getInt("save_skill3", -1); }
};

// Coins and stock before the press, and whether the purchase goes through.
struct BuyCase {
    int coins, price, stock;
    bool buys;
};

// Coins equal to the price are enough: 5 at price 5 buys and leaves 0, 4 does not. The last row
// buys the step from 998 to 999 for nothing, and the button still stays enabled, because the limit
// is looked at before a purchase and not after it.
TEST(SkillShop, BuysOneUseWhenTheCoinsReachThePrice) {
    for (BuyCase c : {BuyCase{5, 5, 0, true}, {12, 5, 4, true}, {4, 5, 0, false}, {0, 1, 2, false}, {0, 0, 998, true}}) {
        SCOPED_TRACE(::testing::Message() << c.coins << " coins, price " << c.price << ", stock " << c.stock);
        ShopFixture f(c.price);
        f.world.prefs().setInt("save_skill3", c.stock);
        f.start();
        // Changes the record alone, so a stored UANG can only come from the purchase; a refused
        // one must leave the key absent.
        f.world.record<InventoryRecord>().UANG = c.coins;
        f.item().BELI_SKILL();
        EXPECT_EQ(f.item().harga, c.price);
        EXPECT_EQ(f.stock(), c.buys ? c.stock + 1 : c.stock);
        EXPECT_EQ(f.world.record<InventoryRecord>().UANG, c.buys ? c.coins - c.price : c.coins);
        if (c.buys) {
            EXPECT_EQ(f.world.prefs().getInt("UANG", -1), c.coins - c.price);
        } else {
            EXPECT_FALSE(f.world.prefs().hasKey("UANG"));
        }
        EXPECT_EQ(f.bought.copies, c.buys ? 1 : 0);
        EXPECT_EQ(f.noMoney.copies, c.buys ? 0 : 1);
        EXPECT_TRUE(f.buy().interactable);
    }
}

TEST(SkillShop, ShowsThePriceAndTheStoredStock) {
    ShopFixture f(25);
    f.world.prefs().setInt("save_skill3", 7);
    f.start();
    EXPECT_EQ(f.world.find("Item/Price")->get<Text>()->text, "price : 25");
    EXPECT_EQ(f.item().skilllevel, 7);
    EXPECT_EQ(f.item().maxlevelskill, 999);
    // Changed behind the item's back: tes is read again in each frame and follows to 8, while
    // skilllevel above shows the 7 found on activation.
    f.world.prefs().setInt("save_skill3", 8);
    f.world.frame(0.02);
    EXPECT_EQ(f.item().tes, 8);
}

TEST(SkillShop, NineHundredNinetyNineUsesDisableTheButton) {
    // On activation, and on the next press when the limit was reached meanwhile.
    {
        ShopFixture f;
        f.world.prefs().setInt("save_skill3", 999);
        f.start();
        EXPECT_FALSE(f.buy().interactable);
    }
    {
        ShopFixture f;
        f.world.prefs().setInt("save_skill3", 998);
        f.start();
        EXPECT_TRUE(f.buy().interactable);
        // The button was enabled at 998, so this press still gets through. It finds 999, disables
        // the button and ends there: no coins are taken and neither message appears, although 100
        // coins would pay for it.
        f.world.prefs().setInt("save_skill3", 999);
        f.world.record<InventoryRecord>().UANG = 100;
        f.item().BELI_SKILL();
        EXPECT_FALSE(f.buy().interactable);
        EXPECT_EQ(f.stock(), 999);
        EXPECT_EQ(f.world.record<InventoryRecord>().UANG, 100);
        EXPECT_EQ(f.bought.copies + f.noMoney.copies, 0);
    }
}

// Shop or HUD button, the stored stock, and the label and button state expected from it.
struct CounterCase {
    bool shop;
    int stock;
    const char* text;
    bool interactable;
};

// A HUD button with a stock of 0 or less shows an empty label and cannot be pressed. In the shop
// the same 0 is written out and the button stays enabled, since that is where more can be bought.
TEST(SkillCounter, ShowsTheStockAndGreysOutAnEmptyHudButton) {
    for (CounterCase c : {CounterCase{false, 3, "3", true}, {false, 0, "", false}, {false, -1, "", false},
                          {true, 3, "3", true}, {true, 0, "0", true}}) {
        SCOPED_TRACE(::testing::Message() << (c.shop ? "shop " : "HUD ") << c.stock);
        RunnerFixture f;
        ObjectRef ref;
        f.level.setUp = [&](World& w, PlayerControlFps&) {
            Object& b = w.newObject("SkillButton");
            b.add<RectTransform>();
            b.add<Image>();
            b.add<Button>();
            Object& count = w.newObject("Count", &b);
            count.add<RectTransform>();
            // A placeholder that no row expects, so an empty label proves that the counter cleared
            // it.
            count.add<Text>().text = "?";
            auto& counter = b.add<buttonSKILL>();
            // Selects the key to read: 4 stands for save_skill4, which is stored below before
            // start().
            counter.NOMORBERAPA = 4;
            counter.ini_SHOP = c.shop;
            counter.txt = &count;
            ref = &b;
        };
        f.world.prefs().setInt("save_skill4", c.stock);
        f.start();
        f.world.frame(0.02);
        EXPECT_EQ(ref->get<buttonSKILL>()->skill_save, c.stock);
        EXPECT_EQ(f.world.find("SkillButton/Count")->get<Text>()->text, c.text);
        EXPECT_EQ(ref->get<Button>()->interactable, c.interactable);
    }
}

TEST(SkillCounter, CooldownButtonSetsItsAnimationTrigger) {
    RunnerFixture f;
    ObjectRef ref;
    f.level.setUp = [&](World& w, PlayerControlFps&) {
        Object& b = w.newObject("SkillButton");
        b.add<Animator>();
        b.add<cooldownbutton>();
        ref = &b;
    };
    f.start();
    // Needs only an Animator on the same object. The trigger is checked with no frame in between,
    // so the call itself must set it.
    ref->get<cooldownbutton>()->USESKILL();
    EXPECT_TRUE(ref->get<Animator>()->isTriggerSet("klik"));
}

}  // namespace
}  // namespace lompat
