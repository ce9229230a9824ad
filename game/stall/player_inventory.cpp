// The stall record and the stall component: loading, the topping choice, bowls, sleep.
#include "game/stall/player_inventory.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "game/ads/admob_full_setting.h"
#include "game/state/mainmenu.h"

namespace lompat {

PlayerInventory::Record PlayerInventory::shared;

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

void storeStocks(PrefStore& prefs) {
    R& s = PlayerInventory::shared;
    for (const Topping& t : kToppings) prefs.setInt(t.stockKey, s.*t.stock);
    for (int kind = 1; kind <= 6; ++kind) prefs.setInt(PlayerInventory::meatballStockKey(kind), *PlayerInventory::meatballStock(kind));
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

const char* PlayerInventory::meatballStockKey(int kind) {
    static constexpr const char* keys[] = {"stokBAKSO1", "stokBAKSO2", "stokBAKSO3", "stokBAKSO4", "stokBAKSO5", "stokBAKSO6"};
    return kind >= 1 && kind <= 6 ? keys[kind - 1] : nullptr;
}

int PlayerInventory::payForBowl(World& world, int kind, int toppings) {
    if (kind < 1 || kind > 6) return 0;
    int pay = kStockPrice[static_cast<std::size_t>(kind - 1)] * 5 / 4 + 600 * toppings;
    shared.UANG += pay;
    world.prefs().setInt("UANG", shared.UANG);
    return pay;
}

void PlayerInventory::onStart() {
    PrefStore& p = world().prefs();
    Record& s = shared;
    s.JAM = p.getInt("JAM", 7);
    s.JAMSORE = p.getInt("JAMSORE", 12);
    s.iniBAKSONOMORBERAPA = 1;
    // A fresh stall has nobody in it: customers of an earlier visit left with their scene.
    s.jumlahPEMBELI = 0;
    s.UANG = p.getInt("UANG", s.UANG);
    s.skinPLAYER = p.getInt("skinPLAYER", s.skinPLAYER);
    s.maksimalSKINPLAYER = p.getInt("maksimalSKINPLAYER", s.maksimalSKINPLAYER);
    for (int kind = 1; kind <= 6; ++kind) {
        int* stock = meatballStock(kind);
        *stock = p.getInt(meatballStockKey(kind), *stock);
    }
    for (const Topping& t : kToppings) s.*t.stock = p.getInt(t.stockKey, s.*t.stock);
    s.BAKSOSUDAHLEVELBERAPA = p.getInt("BAKSOSUDAHLEVELBERAPA", s.BAKSOSUDAHLEVELBERAPA);
    s.KECEPATANMASAKLEVELBERAPA = p.getInt("KECEPATANMASAKLEVELBERAPA", s.KECEPATANMASAKLEVELBERAPA);
    s.MEJALEVELBERAPA = p.getInt("MEJALEVELBERAPA", s.MEJALEVELBERAPA);
}

void PlayerInventory::boolTOGE(bool on) { shared.pakaiTOGE = on; }
void PlayerInventory::boolBIHUN(bool on) { shared.pakaiBIHUN = on; }
void PlayerInventory::boolMIE(bool on) { shared.pakaiMIE = on; }
void PlayerInventory::boolPANGSIT(bool on) { shared.pakaiPANGSIT = on; }

// Stock is not checked: an empty stock goes negative, as the shop expects.
void PlayerInventory::MULAI_MASAK() {
    for (const Topping& t : kToppings) {
        bool chosen = shared.*t.chosen;
        if (chosen) shared.*t.stock -= 1;
        shared.*t.used = chosen;
    }
    if (int* stock = meatballStock(shared.iniBAKSONOMORBERAPA)) *stock -= 1;
    storeStocks(world().prefs());
}

void PlayerInventory::RESETTAMBAHANHARGA() {
    for (const Topping& t : kToppings)
        if (shared.*t.used && shared.*t.stock <= 0) shared.*t.used = false;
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
    const std::string o = "PlayerInventory";
    Record& s = shared;
    r.stored(o, "UANG", &s.UANG);
    r.stored(o, "stokBAKSO1", &s.stokBAKSO1);
    r.stored(o, "stokBAKSO2", &s.stokBAKSO2);
    r.stored(o, "stokBAKSO3", &s.stokBAKSO3);
    r.stored(o, "stokBAKSO4", &s.stokBAKSO4);
    r.stored(o, "stokBAKSO5", &s.stokBAKSO5);
    r.stored(o, "stokBAKSO6", &s.stokBAKSO6);
    r.stored(o, "stokTOGE", &s.stokTOGE);
    r.stored(o, "stokBIHUN", &s.stokBIHUN);
    r.stored(o, "stokMIE", &s.stokMIE);
    r.stored(o, "stokPANGSIT", &s.stokPANGSIT);
    r.shared(o, "pakaiTOGE", &s.pakaiTOGE);
    r.shared(o, "pakaiBIHUN", &s.pakaiBIHUN);
    r.shared(o, "pakaiMIE", &s.pakaiMIE);
    r.shared(o, "pakaiPANGSIT", &s.pakaiPANGSIT);
    r.shared(o, "sudahpakaiTOGE", &s.sudahpakaiTOGE);
    r.shared(o, "sudahpakaiBIHUN", &s.sudahpakaiBIHUN);
    r.shared(o, "sudahpakaiMIE", &s.sudahpakaiMIE);
    r.shared(o, "sudahpakaiPANGSIT", &s.sudahpakaiPANGSIT);
    r.shared(o, "iniBAKSONOMORBERAPA", &s.iniBAKSONOMORBERAPA);
    r.stored(o, "BAKSOSUDAHLEVELBERAPA", &s.BAKSOSUDAHLEVELBERAPA);
    r.stored(o, "KECEPATANMASAKLEVELBERAPA", &s.KECEPATANMASAKLEVELBERAPA);
    r.stored(o, "MEJALEVELBERAPA", &s.MEJALEVELBERAPA);
    r.stored(o, "skinPLAYER", &s.skinPLAYER);
    r.stored(o, "maksimalSKINPLAYER", &s.maksimalSKINPLAYER);
    r.shared(o, "randombajuNPC", &s.randombajuNPC);
    r.shared(o, "jumlahPEMBELI", &s.jumlahPEMBELI);
    r.shared(o, "maksimaljumlahPEMBELI", &s.maksimaljumlahPEMBELI);
    r.shared(o, "JAM", &s.JAM);
    r.shared(o, "JAMSORE", &s.JAMSORE);
    r.shared(o, "MENIT", &s.MENIT);
    r.shared(o, "intensitascahaya", &s.intensitascahaya);
    r.record(o, [] { shared = Record{}; });
}

}  // namespace lompat
