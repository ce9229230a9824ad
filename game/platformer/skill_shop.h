// The skill shop's items and the stock counters on skill buttons, in the shop and on the
// level HUD, and the cooldown animation a skill button plays when pressed.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace lompat {

class Registry;
class Template;
class Button;
class Animator;

class shop_skill : public Component {
public:
    static constexpr int kStockLimit = 999;

    std::string namaskill_nomor;  // the skill number as text, after "save_skill"
    int hargajual = 0;
    ObjectRef text_hargajual;
    int harga = 0;
    int skilllevel = 0;
    int maxlevelskill = kStockLimit;
    const Template* BERHASIL_BELI = nullptr;
    const Template* KURANG_UANG = nullptr;
    Button* btn = nullptr;
    int tes = 0;

    void onActivate() override;
    void onFrame() override;
    void BELI_SKILL();

    static void registerType(Registry& registry);

private:
    void spawnHere(const Template* t);
    std::string key_;
};

class buttonSKILL : public Component {
public:
    Button* btn = nullptr;
    ObjectRef txt;
    int NOMORBERAPA = 1;
    int skill_save = 0;
    bool ini_SHOP = false;

    void onActivate() override;
    void onFrame() override;

    static void registerType(Registry& registry);

private:
    std::string key_;
};

class cooldownbutton : public Component {
public:
    Animator* anim = nullptr;

    void onStart() override;
    void USESKILL();

    static void registerType(Registry& registry);
};

}  // namespace lompat
