// The stall record and the stall component: loading, the topping choice, bowls, sleep.
#include "game/stall/player_inventory.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "game/ads/admob_full_setting.h"
#include "game/common/clamped.h"
#include "game/state/mainmenu.h"

namespace lompat {

PlayerInventory::Record PlayerInventory::shared;

namespace {

using R = PlayerInventory::Record;

// One topping: its stored stock, whether it is chosen, and its mark on the bowl last prepared.
struct Topping {
    StoredField<R, int> stockField;
    bool R::*chosen;
    bool R::*used;
};
// The order bowls are prepared in.
constexpr Topping kToppings[] = {
    {LOMPAT_STORE_FIELD(R, stokPANGSIT), &R::pakaiPANGSIT, &R::sudahpakaiPANGSIT},
    {LOMPAT_STORE_FIELD(R, stokTOGE), &R::pakaiTOGE, &R::sudahpakaiTOGE},
    {LOMPAT_STORE_FIELD(R, stokBIHUN), &R::pakaiBIHUN, &R::sudahpakaiBIHUN},
    {LOMPAT_STORE_FIELD(R, stokMIE), &R::pakaiMIE, &R::sudahpakaiMIE},
};
constexpr StoredField<R, int> kMeatballStocks[] = {
    LOMPAT_STORE_FIELD(R, stokBAKSO1), LOMPAT_STORE_FIELD(R, stokBAKSO2), LOMPAT_STORE_FIELD(R, stokBAKSO3),
    LOMPAT_STORE_FIELD(R, stokBAKSO4), LOMPAT_STORE_FIELD(R, stokBAKSO5), LOMPAT_STORE_FIELD(R, stokBAKSO6),
};

void storeStocks(PrefStore& prefs) {
    R& s = PlayerInventory::shared;
    for (const Topping& t : kToppings) saveField(prefs, s, t.stockField);
    for (const StoredField<R, int>& stock : kMeatballStocks) saveField(prefs, s, stock);
}

}  // namespace

int* PlayerInventory::meatballStock(int kind) {
    switch (kind) {
        case 1: return &shared.stokBAKSO1;
        case 2: return &shared.stokBAKSO2;
        case 3: return &shared.stokBAKSO3;
        case 4: return &shared.stokBAKSO4;
        case 5: return &shared.stokBAKSO5;
        case 6: return &shared.stokBAKSO6;
        default: return nullptr;
    }
}

const StoredField<PlayerInventory::Record, int>* PlayerInventory::meatballStockField(int kind) {
    return kind >= 1 && kind <= 6 ? &kMeatballStocks[kind - 1] : nullptr;
}

int PlayerInventory::addCoins(World& world, long long coins) {
    shared.UANG = addClamped(shared.UANG, coins);
    LOMPAT_SAVE(world.prefs(), shared, UANG);
    return shared.UANG;
}

int PlayerInventory::payForBowl(World& world, int kind, int toppings) {
    if (kind < 1 || kind > 6) return 0;
    int pay = kStockPrice[static_cast<std::size_t>(kind - 1)] * 5 / 4 + 600 * toppings;
    addCoins(world, pay);
    return pay;
}

bool PlayerInventory::inStock() {
    const int* meatballs = meatballStock(shared.iniBAKSONOMORBERAPA);
    if (!meatballs || *meatballs <= 0) return false;
    for (const Topping& t : kToppings)
        if (shared.*t.chosen && shared.*t.stockField.member <= 0) return false;
    return true;
}

void PlayerInventory::onStart() {
    PrefStore& p = world().prefs();
    Record& s = shared;
    s.JAM = storedFieldValue(p, LOMPAT_STORE_FIELD(R, JAM), 7);
    s.JAMSORE = storedFieldValue(p, LOMPAT_STORE_FIELD(R, JAMSORE), 12);
    // An hour the clock never shows would stand still (below 0) or light the street a
    // hundredfold (a mirror beyond noon's 12): such a store starts the day afresh.
    if (s.JAM < 0 || s.JAM > 24) s.JAM = 7;
    if (s.JAMSORE < 0 || s.JAMSORE > 12) s.JAMSORE = s.JAM >= 12 ? 24 - s.JAM : 12;
    s.iniBAKSONOMORBERAPA = 1;
    // The topping toggles start off on each visit: a choice left from the last one would go
    // into a bowl the player did not ask for. No bowl of this visit has been prepared yet.
    for (const Topping& t : kToppings) {
        s.*t.chosen = false;
        s.*t.used = false;
    }
    // A fresh stall has nobody in it: customers of an earlier visit left with their scene.
    s.jumlahPEMBELI = 0;
    LOMPAT_LOAD(p, s, UANG);
    LOMPAT_LOAD(p, s, skinPLAYER);
    LOMPAT_LOAD(p, s, maksimalSKINPLAYER);
    for (const StoredField<R, int>& stock : kMeatballStocks) loadField(p, s, stock);
    for (const Topping& t : kToppings) loadField(p, s, t.stockField);
    LOMPAT_LOAD(p, s, BAKSOSUDAHLEVELBERAPA);
    LOMPAT_LOAD(p, s, KECEPATANMASAKLEVELBERAPA);
    LOMPAT_LOAD(p, s, MEJALEVELBERAPA);
    // Stored levels below the first (a store from elsewhere) start from level 1: a table
    // level below 1 would bring no customer ever and sell no upgrade. An outfit worn that
    // is not one of the twelve would leave the cook without clothes: it becomes outfit 1.
    // Levels above the top stay, and the shop sells nothing more for them.
    s.BAKSOSUDAHLEVELBERAPA = std::max(s.BAKSOSUDAHLEVELBERAPA, 1);
    s.KECEPATANMASAKLEVELBERAPA = std::max(s.KECEPATANMASAKLEVELBERAPA, 1);
    s.MEJALEVELBERAPA = std::max(s.MEJALEVELBERAPA, 1);
    s.maksimalSKINPLAYER = std::max(s.maksimalSKINPLAYER, 1);
    if (s.skinPLAYER < 1 || s.skinPLAYER > kOutfits) s.skinPLAYER = 1;
}

void PlayerInventory::boolTOGE(bool on) { shared.pakaiTOGE = on; }
void PlayerInventory::boolBIHUN(bool on) { shared.pakaiBIHUN = on; }
void PlayerInventory::boolMIE(bool on) { shared.pakaiMIE = on; }
void PlayerInventory::boolPANGSIT(bool on) { shared.pakaiPANGSIT = on; }

// Stock is not checked: an empty stock goes negative, as the shop expects.
void PlayerInventory::MULAI_MASAK() {
    for (const Topping& t : kToppings) {
        bool chosen = shared.*t.chosen;
        int& stock = shared.*t.stockField.member;
        if (chosen) stock = addClamped(stock, -1);
        shared.*t.used = chosen;
    }
    if (int* stock = meatballStock(shared.iniBAKSONOMORBERAPA)) *stock = addClamped(*stock, -1);
    storeStocks(world().prefs());
}

void PlayerInventory::RESETTAMBAHANHARGA() {
    for (const Topping& t : kToppings)
        if (shared.*t.used && shared.*t.stockField.member <= 0) shared.*t.used = false;
}

void PlayerInventory::btn_TIDUR() {
    startRoutine("TIDUR", TIDUR());
    ADMOBFULLSETTING::shared.SHOW_INTER = true;
    int& interval = mainmenu::shared.intervalINTER;
    interval = interval <= 0 ? interval + 1 : 0;
}

Routine PlayerInventory::TIDUR() {
    co_await wait(5);
    shared.JAM = 7;
    shared.MENIT = 0;
}

void PlayerInventory::chooseKind(int kind) {
    if (kind >= 1 && kind <= 6) shared.iniBAKSONOMORBERAPA = kind;
}

void PlayerInventory::registerType(Registry& r) {
    using P = PlayerInventory;
    r.component<P>("PlayerInventory")
        .op("boolTOGE", &P::boolTOGE)
        .op("boolBIHUN", &P::boolBIHUN)
        .op("boolMIE", &P::boolMIE)
        .op("boolPANGSIT", &P::boolPANGSIT)
        .op("MULAI_MASAK", &P::MULAI_MASAK)
        .op("RESETTAMBAHANHARGA", &P::RESETTAMBAHANHARGA)
        .op("btn_TIDUR", &P::btn_TIDUR)
        .op("chooseKind", &P::chooseKind);
    r.record("PlayerInventory", shared)
        .LOMPAT_STORED(Record, UANG)
        .LOMPAT_STORED(Record, stokBAKSO1)
        .LOMPAT_STORED(Record, stokBAKSO2)
        .LOMPAT_STORED(Record, stokBAKSO3)
        .LOMPAT_STORED(Record, stokBAKSO4)
        .LOMPAT_STORED(Record, stokBAKSO5)
        .LOMPAT_STORED(Record, stokBAKSO6)
        .LOMPAT_STORED(Record, stokTOGE)
        .LOMPAT_STORED(Record, stokBIHUN)
        .LOMPAT_STORED(Record, stokMIE)
        .LOMPAT_STORED(Record, stokPANGSIT)
        .LOMPAT_FIELD(Record, pakaiTOGE)
        .LOMPAT_FIELD(Record, pakaiBIHUN)
        .LOMPAT_FIELD(Record, pakaiMIE)
        .LOMPAT_FIELD(Record, pakaiPANGSIT)
        .LOMPAT_FIELD(Record, sudahpakaiTOGE)
        .LOMPAT_FIELD(Record, sudahpakaiBIHUN)
        .LOMPAT_FIELD(Record, sudahpakaiMIE)
        .LOMPAT_FIELD(Record, sudahpakaiPANGSIT)
        .LOMPAT_FIELD(Record, iniBAKSONOMORBERAPA)
        .LOMPAT_STORED(Record, BAKSOSUDAHLEVELBERAPA)
        .LOMPAT_STORED(Record, KECEPATANMASAKLEVELBERAPA)
        .LOMPAT_STORED(Record, MEJALEVELBERAPA)
        .LOMPAT_STORED(Record, skinPLAYER)
        .LOMPAT_STORED(Record, maksimalSKINPLAYER)
        .LOMPAT_FIELD(Record, randombajuNPC)
        .LOMPAT_FIELD(Record, jumlahPEMBELI)
        .LOMPAT_FIELD(Record, maksimaljumlahPEMBELI)
        .LOMPAT_FIELD(Record, JAM)
        .LOMPAT_FIELD(Record, JAMSORE)
        .LOMPAT_FIELD(Record, MENIT)
        .LOMPAT_FIELD(Record, intensitascahaya);
}

}  // namespace lompat
