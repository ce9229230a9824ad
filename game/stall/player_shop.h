// The stall's shop and outfits. PlayerShop sells stock and upgrades for UANG and answers
// every purchase with a notice; SkinPlayer sits on an outfit button (usable once the
// outfit is unlocked) or on an outfit's mesh (shown while it is worn).
#pragma once
#include "engine/core/component.h"
#include "game/stall/player_inventory.h"

namespace lompat {

class Registry;
class Template;
class Button;
class MeshRenderer;

class PlayerShop : public Component {
public:
    const Template* BERHASIL_BELI = nullptr;  // purchase done
    const Template* KURANG_UANG = nullptr;    // not enough money

    void BELI_TOGE();
    void BELI_BIHUN();
    void BELI_MIE();
    void BELI_PANGSIT();
    void BELI_STOK_BAKSO1();
    void BELI_STOK_BAKSO2();
    void BELI_STOK_BAKSO3();
    void BELI_STOK_BAKSO4();
    void BELI_STOK_BAKSO5();
    void BELI_STOK_BAKSO6();
    void BELI_UPGRADE_BAKSO();
    void BELI_UPGRADE_KECEPATANMASAK();
    void BELI_UPGRADE_LEVEL_MEJA();
    void BELI_UPGRADE_LEVEL_BAJU();

    static void registerType(Registry& registry);

private:
    // Takes the price and adds 1 to `item` (a stock or a level), storing both, or shows why not.
    void buy(int price, StoredField<PlayerInventory::Record, int> item);
    void buyStock(int kind);
    void notice(const Template* t);
};

class SkinPlayer : public Component {
public:
    int iniNOMOR = 1;
    bool inibutton = false;

    void onActivate() override;
    void onFrame() override;
    void GANTIBAJU();

    static void registerType(Registry& registry);

private:
    Button* button_ = nullptr;
    MeshRenderer* mesh_ = nullptr;
};

}  // namespace lompat
