// The daily calendar's cards: their state at start, a claim, and the last card's restart.
#include "game/rewards/daily_reward.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/state/pref_keys.h"

namespace lompat {

std::string DailyReward::claimKey(int day) { return numberKey("SAVE_CLAIM", day); }

void DailyReward::setClaimable(bool on) {
    if (auto* button = componentOf<Button>(btn_CLAIM)) button->interactable = on;
}

void DailyReward::showClaimed() {
    setActive(image_sudahDITERIMA, true);
    setClaimable(false);
}

void DailyReward::onStart() {
    img = object().get<Image>();
    SAVE_CLAIM = world().prefs().getInt(claimKey(INI_DAY_KE_BERAPA), 0);
    if (ADMOBFULLSETTING::shared.SAVE_Tanggal < INI_DAY_KE_BERAPA) {
        setClaimable(false);
        setActive(btn_LOCK, true);
        return;
    }
    setActive(btn_LOCK, false);
    if (SAVE_CLAIM != 0) showClaimed();
    else setClaimable(true);
}

void DailyReward::AMBIL_REWARD() {
    ADMOBFULLSETTING::shared.SHOW_INTER = true;
    SAVE_CLAIM = kClaimed;
    world().prefs().setInt(claimKey(INI_DAY_KE_BERAPA), SAVE_CLAIM);
    if (SUMMON_Reward) world().spawn(*SUMMON_Reward, object().transform().position(), object().transform().rotation());
    showClaimed();
}

// The stored day count goes back to 1 while the one in memory stays until the next app
// start, so a calendar opened again in this run still shows the days reached.
void DailyReward::AMBIL_REWARD_TERAKHIR() {
    ADMOBFULLSETTING::shared.SHOW_INTER = true;
    SAVE_CLAIM = 0;
    PrefStore& prefs = world().prefs();
    for (int day = 1; day <= kDays; day += 2) {
        prefs.setInt(claimKey(day), 0);
        prefs.setInt(claimKey(day + 1), 0);
    }
    saveFieldValue(prefs, LOMPAT_STORE_FIELD(ADMOBFULLSETTING::Record, SAVE_Tanggal), 1);
    showClaimed();
}

void DailyReward::registerType(Registry& r) {
    using D = DailyReward;
    r.component<D>("DailyReward")
        .LOMPAT_FIELD(D, image_sudahDITERIMA)
        .LOMPAT_FIELD(D, btn_CLAIM)
        .LOMPAT_FIELD(D, btn_LOCK)
        .LOMPAT_FIELD(D, SUMMON_Reward)
        .LOMPAT_FIELD(D, INI_DAY_KE_BERAPA)
        .LOMPAT_FIELD(D, SAVE_CLAIM)
        .op("AMBIL_REWARD", &D::AMBIL_REWARD)
        .op("AMBIL_REWARD_TERAKHIR", &D::AMBIL_REWARD_TERAKHIR);
}

}  // namespace lompat
