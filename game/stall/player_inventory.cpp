// The stall record and the stall component: loading, the topping choice, bowls, sleep.
#include "game/stall/player_inventory.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "game/ads/ad_manager_record.h"
#include "game/common/clamped.h"
#include "game/state/menu_record.h"

namespace lompat {

namespace {

using R = PlayerInventory::Record;

// One topping: its stock and the stock's store key, whether it is chosen, and its mark
// on the bowl last prepared.
struct Topping {
    const char* stockKey;
    int R::*stock;
    bool R::*chosen;
    bool R::*used;
};
// The order bowls are prepared in.
constexpr Topping kToppings[] = {
    {"stokPANGSIT", &R::stokPANGSIT, &R::pakaiPANGSIT, &R::sudahpakaiPANGSIT},
    {"stokTOGE", &R::stokTOGE, &R::pakaiTOGE, &R::sudahpakaiTOGE},
    {"stokBIHUN", &R::stokBIHUN, &R::pakaiBIHUN, &R::sudahpakaiBIHUN},
    {"stokMIE", &R::stokMIE, &R::pakaiMIE, &R::sudahpakaiMIE},
};

void storeStocks(R& s, PrefStore& prefs) {
    for (const Topping& t : kToppings) prefs.setInt(t.stockKey, s.*t.stock);
    for (int kind = 1; kind <= 6; ++kind) prefs.setInt(PlayerInventory::meatballStockKey(kind), *PlayerInventory::meatballStock(s, kind));
}

}  // namespace

int* PlayerInventory::meatballStock(Record& s, int kind) {
    switch (kind) {
        case 1: return &s.stokBAKSO1;
        case 2: return &s.stokBAKSO2;
        case 3: return &s.stokBAKSO3;
        case 4: return &s.stokBAKSO4;
        case 5: return &s.stokBAKSO5;
        case 6: return &s.stokBAKSO6;
        default: return nullptr;
    }
}

const char* PlayerInventory::meatballStockKey(int kind) {
    static constexpr const char* keys[] = {"stokBAKSO1", "stokBAKSO2", "stokBAKSO3", "stokBAKSO4", "stokBAKSO5", "stokBAKSO6"};
    return kind >= 1 && kind <= 6 ? keys[kind - 1] : nullptr;
}

int PlayerInventory::payForBowl(World& world, int kind, int toppings) {
    if (kind < 1 || kind > 6) return 0;
    int pay = kStockPrice[static_cast<std::size_t>(kind - 1)] * 5 / 4 + 600 * toppings;
    Record& s = world.record<Record>();
    s.UANG = addClamped(s.UANG, pay);
    world.prefs().setInt("UANG", s.UANG);
    return pay;
}

bool PlayerInventory::inStock(Record& s) {
    const int* meatballs = meatballStock(s, s.iniBAKSONOMORBERAPA);
    if (!meatballs || *meatballs <= 0) return false;
    for (const Topping& t : kToppings)
        if (s.*t.chosen && s.*t.stock <= 0) return false;
    return true;
}

void PlayerInventory::onStart() {
    PrefStore& p = world().prefs();
    Record& s = shared();
    s.JAM = p.getInt("JAM", 7);
    s.JAMSORE = p.getInt("JAMSORE", 12);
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
    s.UANG = p.getInt("UANG", s.UANG);
    s.skinPLAYER = p.getInt("skinPLAYER", s.skinPLAYER);
    s.maksimalSKINPLAYER = p.getInt("maksimalSKINPLAYER", s.maksimalSKINPLAYER);
    for (int kind = 1; kind <= 6; ++kind) {
        int* stock = meatballStock(shared(), kind);
        *stock = p.getInt(meatballStockKey(kind), *stock);
    }
    for (const Topping& t : kToppings) s.*t.stock = p.getInt(t.stockKey, s.*t.stock);
    s.BAKSOSUDAHLEVELBERAPA = p.getInt("BAKSOSUDAHLEVELBERAPA", s.BAKSOSUDAHLEVELBERAPA);
    s.KECEPATANMASAKLEVELBERAPA = p.getInt("KECEPATANMASAKLEVELBERAPA", s.KECEPATANMASAKLEVELBERAPA);
    s.MEJALEVELBERAPA = p.getInt("MEJALEVELBERAPA", s.MEJALEVELBERAPA);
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

void PlayerInventory::boolTOGE(bool on) { shared().pakaiTOGE = on; }
void PlayerInventory::boolBIHUN(bool on) { shared().pakaiBIHUN = on; }
void PlayerInventory::boolMIE(bool on) { shared().pakaiMIE = on; }
void PlayerInventory::boolPANGSIT(bool on) { shared().pakaiPANGSIT = on; }

// Stock is not checked: an empty stock goes negative, as the shop expects.
void PlayerInventory::MULAI_MASAK() {
    for (const Topping& t : kToppings) {
        bool chosen = shared().*t.chosen;
        if (chosen) shared().*t.stock = addClamped(shared().*t.stock, -1);
        shared().*t.used = chosen;
    }
    if (int* stock = meatballStock(shared(), shared().iniBAKSONOMORBERAPA)) *stock = addClamped(*stock, -1);
    storeStocks(shared(), world().prefs());
}

void PlayerInventory::RESETTAMBAHANHARGA() {
    for (const Topping& t : kToppings)
        if (shared().*t.used && shared().*t.stock <= 0) shared().*t.used = false;
}

void PlayerInventory::btn_TIDUR() {
    startRoutine("TIDUR", TIDUR());
    world().record<AdManagerRecord>().SHOW_INTER = true;
    int& interval = world().record<MenuRecord>().intervalINTER;
    interval = interval <= 0 ? interval + 1 : 0;
}

Routine PlayerInventory::TIDUR() {
    co_await wait(5);
    shared().JAM = 7;
    shared().MENIT = 0;
}

void PlayerInventory::chooseKind(int kind) {
    if (kind >= 1 && kind <= 6) shared().iniBAKSONOMORBERAPA = kind;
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
    r.record<Record>("PlayerInventory")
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
