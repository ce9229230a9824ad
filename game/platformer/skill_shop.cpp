// Shop items buy one use of a skill for coins from the stored total; counters show the
// stock the store holds, read every frame, so a use spent anywhere shows at once.
#include "game/platformer/skill_shop.h"

#include "engine/core/world.h"
#include "engine/math/number_text.h"
#include "engine/media/media.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/common/text_line.h"
#include "game/platformer/player_control_fps.h"
#include "game/stall/player_inventory.h"

namespace lompat {

// Sells skill uses for coins and displays the remaining stock. The preference store is the meeting
// point: shop_skill and buttonSKILL build their keys with the same function, a purchase writes the
// new count, and the counters pick it up on their next frame without any call between them. A
// purchase tests the stock limit first, then the coins, and changes both only when both tests
// pass. The cooldown button stands apart and just fires an animation trigger.
void shop_skill::onActivate() {
    key_ = PlayerControlFps::skillStockKey(namaskill_nomor);
    // Replaces whatever the registered field was loaded with, so the cap BELI_SKILL tests is
    // kStockLimit.
    maxlevelskill = kStockLimit;
    btn = object().get<Button>();
    skilllevel = world().prefs().getInt(key_, 0);
    if (skilllevel >= kStockLimit && btn) btn->interactable = false;
    setText(componentOf<Text>(text_hargajual), TextLine().add("price : ").add(hargajual).view());
}

void shop_skill::onFrame() { tes = world().prefs().getInt(key_, 0); }

void shop_skill::spawnHere(const Template* t) {
    if (t) world().spawn(*t, object().transform().position(), object().transform().rotation());
}

void shop_skill::BELI_SKILL() {
    PrefStore& prefs = world().prefs();
    // Read again because the runner may have spent uses since activation; adding 1 to an old count
    // would hand them back.
    skilllevel = prefs.getInt(key_, 0);
    harga = hargajual;
    if (skilllevel >= maxlevelskill) {
        if (btn) btn->interactable = false;
        return;
    }
    int& coins = PlayerInventory::shared.UANG;
    // Having exactly the price is enough. A refusal leaves the coins and the stock as they were.
    if (coins < harga) {
        spawnHere(KURANG_UANG);
        return;
    }
    // With 250 coins, a price of 100 and a stock of 2, this stores 150 coins and a stock of 3.
    skilllevel += 1;
    coins -= harga;
    LOMPAT_SAVE(prefs, PlayerInventory::shared, UANG);
    prefs.setInt(key_, skilllevel);
    spawnHere(BERHASIL_BELI);
}

void shop_skill::registerType(Registry& r) {
    using S = shop_skill;
    r.component<S>("shop_skill")
        .LOMPAT_FIELD(S, namaskill_nomor)
        .LOMPAT_FIELD(S, hargajual)
        .LOMPAT_FIELD(S, text_hargajual)
        .LOMPAT_FIELD(S, harga)
        .LOMPAT_FIELD(S, skilllevel)
        .LOMPAT_FIELD(S, maxlevelskill)
        .LOMPAT_FIELD(S, BERHASIL_BELI)
        .LOMPAT_FIELD(S, KURANG_UANG)
        .LOMPAT_FIELD(S, tes)
        .op("BELI_SKILL", &S::BELI_SKILL);
}

void buttonSKILL::onActivate() {
    key_ = PlayerControlFps::skillStockKey(numberText(NOMORBERAPA));
    btn = object().get<Button>();
}

void buttonSKILL::onFrame() {
    skill_save = world().prefs().getInt(key_, 0);
    const bool left = skill_save > 0;
    // The shop always shows the count; the HUD empties it and greys the button out.
    setText(componentOf<Text>(txt), left || ini_SHOP ? TextLine().add(skill_save).view() : std::string_view{});
    // An empty stock must not disable the shop's button, since buying is what refills it.
    if (!ini_SHOP && btn) btn->interactable = left;
}

void buttonSKILL::registerType(Registry& r) {
    using B = buttonSKILL;
    r.component<B>("buttonSKILL")
        .LOMPAT_FIELD(B, txt)
        .LOMPAT_FIELD(B, NOMORBERAPA)
        .LOMPAT_FIELD(B, skill_save)
        .LOMPAT_FIELD(B, ini_SHOP);
}

void cooldownbutton::onStart() { anim = object().get<Animator>(); }

void cooldownbutton::USESKILL() {
    if (anim) anim->setTrigger("klik");
}

void cooldownbutton::registerType(Registry& r) {
    r.component<cooldownbutton>("cooldownbutton").op("USESKILL", &cooldownbutton::USESKILL);
}

}  // namespace lompat
