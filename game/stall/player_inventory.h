// PlayerInventory: the stall's shared record (money, stock, the topping choice, upgrade
// levels, outfits, customer counts and the day clock) and the stall component that loads
// it, prepares bowls and puts the player to sleep. Its coin total UANG is the one coin
// total of all scenes; every writer stores it at once (addCoins, or LOMPAT_SAVE after a spend).
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/scene_io/stored_field.h"

namespace lompat {

class Registry;
class World;

class PlayerInventory : public Component {
public:
    struct Record {
        int UANG = 0;
        int stokBAKSO1 = 10, stokBAKSO2 = 2, stokBAKSO3 = 2, stokBAKSO4 = 2, stokBAKSO5 = 2, stokBAKSO6 = 2;
        int stokTOGE = 15, stokBIHUN = 15, stokMIE = 15, stokPANGSIT = 15;
        bool pakaiTOGE = false, pakaiBIHUN = false, pakaiMIE = false, pakaiPANGSIT = false;
        bool sudahpakaiTOGE = false, sudahpakaiBIHUN = false, sudahpakaiMIE = false, sudahpakaiPANGSIT = false;
        int iniBAKSONOMORBERAPA = 1;
        int BAKSOSUDAHLEVELBERAPA = 1;
        int KECEPATANMASAKLEVELBERAPA = 1;
        int MEJALEVELBERAPA = 1;
        int skinPLAYER = 1;
        int maksimalSKINPLAYER = 1;
        int randombajuNPC = 0;
        int jumlahPEMBELI = 0;
        int maksimaljumlahPEMBELI = 0;
        int JAM = 0, JAMSORE = 0, MENIT = 0;
        float intensitascahaya = 0;
    };
    static Record shared;

    // The outfits there are to wear.
    static constexpr int kOutfits = 12;
    // What one meatball of each kind costs in the shop (kind 1 first).
    static constexpr std::array<int, 6> kStockPrice = {8000, 9000, 10500, 14000, 17000, 20000};
    // The stock of meatball kind 1..6; nullptr for any other kind.
    static int* meatballStock(int kind);
    // Its stored field (stokBAKSO1...); nullptr for any other kind.
    static const StoredField<Record, int>* meatballStockField(int kind);
    // Adds coins to UANG, stopping at either end of an int, and stores the total at once:
    // the one way coins are earned. Returns the new total.
    static int addCoins(World& world, long long coins);
    // A correctly served bowl pays 1.25 times its kind's stock price plus 600 per ordered
    // topping; the money is stored at once. Returns what was paid.
    static int payForBowl(World& world, int kind, int toppings);
    // Whether the chosen meatball kind and every chosen topping have stock left.
    static bool inStock();

    void onStart() override;

    void boolTOGE(bool on);
    void boolBIHUN(bool on);
    void boolMIE(bool on);
    void boolPANGSIT(bool on);
    void MULAI_MASAK();
    void RESETTAMBAHANHARGA();
    void btn_TIDUR();
    // The kind buttons: the meatball kind (1 to 6) of the next bowl.
    void chooseKind(int kind);

    Routine TIDUR();

    static void registerType(Registry& registry);
};

}  // namespace lompat
