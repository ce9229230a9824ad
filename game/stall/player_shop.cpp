// Purchases and outfits.
#include "game/stall/player_shop.h"

#include <array>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/common/clamped.h"
#include "game/stall/player_inventory.h"

namespace lompat {
namespace {

using Stall = PlayerInventory::Record;

// Entry i is the price of going from level i + 1 to i + 2. With five entries the top level is 6:
// at level 3 the next one costs prices[2] = 150000, and level 5 still buys level 6 for 250000.
constexpr std::array<int, 5> kMeatballUpgrade = {50000, 100000, 150000, 200000, 250000};
constexpr std::array<int, 5> kCookingUpgrade = {20000, 40000, 60000, 80000, 100000};
// Three entries, so the table level stops at 4, the level at which SummonNPC::capFor reaches its
// highest cap of 16.
constexpr std::array<int, 3> kTableUpgrade = {80000, 125000, 250000};
constexpr int kToppingPrice = 500;
constexpr int kOutfitPrice = 25000;

// The price of the next level, or 0 when the level is at the top or outside the table.
template <std::size_t N>
int upgradePrice(const std::array<int, N>& prices, int level) {
    // The range is tested before the index is formed, so a level of 0 or N + 1 yields 0 and never
    // reads outside the table. Callers take that 0 as "nothing to sell", which works because no
    // price in the tables is 0.
    return level >= 1 && level <= static_cast<int>(N) ? prices[static_cast<std::size_t>(level - 1)] : 0;
}

}  // namespace

// The notice appears at the shop object's own place. A template left unset only drops the notice;
// the purchase itself stands.
void PlayerShop::notice(const Template* t) {
    if (!t) return;
    const Transform& at = object().transform();
    world().spawn(*t, at.position(), at.rotation());
}

// One path for stocks and levels alike: `item` pairs a member of the record with its stored field,
// so the same code can raise and save either.
void PlayerShop::buy(int price, StoredField<Stall, int> item) {
    Stall& s = PlayerInventory::shared;
    // Tested before anything changes, so a refused purchase leaves the record and the store as
    // they were. Having exactly the price is enough: 500 coins buy one topping and leave 0.
    if (s.UANG < price) {
        notice(KURANG_UANG);
        return;
    }
    s.UANG -= price;
    s.*item.member = addClamped(s.*item.member, 1);
    PrefStore& prefs = world().prefs();
    // The total and the item are stored together. Storing only one would let the next load bring
    // back the spent coins or lose what they paid for.
    LOMPAT_SAVE(prefs, s, UANG);
    saveField(prefs, s, item);
    notice(BERHASIL_BELI);
}

void PlayerShop::BELI_TOGE() { buy(kToppingPrice, LOMPAT_STORE_FIELD(Stall, stokTOGE)); }
void PlayerShop::BELI_BIHUN() { buy(kToppingPrice, LOMPAT_STORE_FIELD(Stall, stokBIHUN)); }
void PlayerShop::BELI_MIE() { buy(kToppingPrice, LOMPAT_STORE_FIELD(Stall, stokMIE)); }
void PlayerShop::BELI_PANGSIT() { buy(kToppingPrice, LOMPAT_STORE_FIELD(Stall, stokPANGSIT)); }

// `kind` must be 1 to 6: it indexes the price table, and meatballStockField gives nullptr for
// other kinds, which is dereferenced here. Kind 3 costs kStockPrice[2] = 10500.
void PlayerShop::buyStock(int kind) {
    buy(PlayerInventory::kStockPrice[static_cast<std::size_t>(kind - 1)], *PlayerInventory::meatballStockField(kind));
}
void PlayerShop::BELI_STOK_BAKSO1() { buyStock(1); }
void PlayerShop::BELI_STOK_BAKSO2() { buyStock(2); }
void PlayerShop::BELI_STOK_BAKSO3() { buyStock(3); }
void PlayerShop::BELI_STOK_BAKSO4() { buyStock(4); }
void PlayerShop::BELI_STOK_BAKSO5() { buyStock(5); }
void PlayerShop::BELI_STOK_BAKSO6() { buyStock(6); }

// At the top level (or outside the table) an upgrade does nothing at all.
void PlayerShop::BELI_UPGRADE_BAKSO() {
    int& level = PlayerInventory::shared.BAKSOSUDAHLEVELBERAPA;
    // The price depends on the level before the purchase, and buy then raises that same field. At
    // level 6 the price is 0, so buy is not reached and neither notice shows.
    if (int price = upgradePrice(kMeatballUpgrade, level)) buy(price, LOMPAT_STORE_FIELD(Stall, BAKSOSUDAHLEVELBERAPA));
}

void PlayerShop::BELI_UPGRADE_KECEPATANMASAK() {
    int& level = PlayerInventory::shared.KECEPATANMASAKLEVELBERAPA;
    if (int price = upgradePrice(kCookingUpgrade, level)) buy(price, LOMPAT_STORE_FIELD(Stall, KECEPATANMASAKLEVELBERAPA));
}

void PlayerShop::BELI_UPGRADE_LEVEL_MEJA() {
    int& level = PlayerInventory::shared.MEJALEVELBERAPA;
    if (int price = upgradePrice(kTableUpgrade, level)) buy(price, LOMPAT_STORE_FIELD(Stall, MEJALEVELBERAPA));
}

// With every outfit unlocked the shop answers as if the money were short.
void PlayerShop::BELI_UPGRADE_LEVEL_BAJU() {
    int& unlocked = PlayerInventory::shared.maksimalSKINPLAYER;
    // Outfits unlock in order at one flat price, so the count is also the highest number unlocked.
    // At 11 a purchase makes it 12; at 12 no coins are taken.
    if (unlocked >= PlayerInventory::kOutfits) {
        notice(KURANG_UANG);
        return;
    }
    buy(kOutfitPrice, LOMPAT_STORE_FIELD(Stall, maksimalSKINPLAYER));
}

void PlayerShop::registerType(Registry& r) {
    using S = PlayerShop;
    r.component<S>("PlayerShop")
        .LOMPAT_FIELD(S, BERHASIL_BELI)
        .LOMPAT_FIELD(S, KURANG_UANG)
        .op("BELI_TOGE", &S::BELI_TOGE)
        .op("BELI_BIHUN", &S::BELI_BIHUN)
        .op("BELI_MIE", &S::BELI_MIE)
        .op("BELI_PANGSIT", &S::BELI_PANGSIT)
        .op("BELI_STOK_BAKSO1", &S::BELI_STOK_BAKSO1)
        .op("BELI_STOK_BAKSO2", &S::BELI_STOK_BAKSO2)
        .op("BELI_STOK_BAKSO3", &S::BELI_STOK_BAKSO3)
        .op("BELI_STOK_BAKSO4", &S::BELI_STOK_BAKSO4)
        .op("BELI_STOK_BAKSO5", &S::BELI_STOK_BAKSO5)
        .op("BELI_STOK_BAKSO6", &S::BELI_STOK_BAKSO6)
        .op("BELI_UPGRADE_BAKSO", &S::BELI_UPGRADE_BAKSO)
        .op("BELI_UPGRADE_KECEPATANMASAK", &S::BELI_UPGRADE_KECEPATANMASAK)
        .op("BELI_UPGRADE_LEVEL_MEJA", &S::BELI_UPGRADE_LEVEL_MEJA)
        .op("BELI_UPGRADE_LEVEL_BAJU", &S::BELI_UPGRADE_LEVEL_BAJU);
}

// Either lookup may find nothing, since the component sits on a button or on a mesh; onFrame tests
// the pointer it needs.
void SkinPlayer::onActivate() {
    button_ = object().get<Button>();
    mesh_ = object().get<MeshRenderer>();
}

// The mesh is hidden through its renderer: a hidden object would stop this step too.
void SkinPlayer::onFrame() {
    const PlayerInventory::Record& s = PlayerInventory::shared;
    if (inibutton) {
        // Read from the record every frame, so a purchase in PlayerShop enables the button without
        // either class knowing the other. With 4 unlocked, outfits 1 to 4 can be chosen.
        if (button_) button_->interactable = s.maksimalSKINPLAYER >= iniNOMOR;
    } else if (mesh_) {
        mesh_->setEnabled(s.skinPLAYER == iniNOMOR);
    }
}

void SkinPlayer::GANTIBAJU() {
    // Only the record changes here; each outfit mesh compares its number with it in its own next
    // onFrame.
    PlayerInventory::shared.skinPLAYER = iniNOMOR;
    LOMPAT_SAVE(world().prefs(), PlayerInventory::shared, skinPLAYER);
}

void SkinPlayer::registerType(Registry& r) {
    r.component<SkinPlayer>("SkinPlayer")
        .LOMPAT_FIELD(SkinPlayer, iniNOMOR)
        .LOMPAT_FIELD(SkinPlayer, inibutton)
        .op("GANTIBAJU", &SkinPlayer::GANTIBAJU);
}

}  // namespace lompat
