// The watch-ad button.
#include "game/rewards/button_watch_ad.h"

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_manager_record.h"

namespace lompat {

void button_watch_ad::onStart() { btn = object().get<Button>(); }

// Loaded and rested: on; not loaded: off; loaded but not rested: as it was.
void button_watch_ad::onFrame() {
    if (!btn) return;
    const AdManagerRecord& ads = world().record<AdManagerRecord>();
    if (!ads.REWARD_ISLOAD) btn->interactable = false;
    else if (ads.count_REWARD > kRest) btn->interactable = true;
}

void button_watch_ad::WATCH_REWARD() {
    world().record<AdManagerRecord>().SHOW_REWARD = true;
    world().record<AdManagerRecord>().count_REWARD = 0;
}

void button_watch_ad::registerType(Registry& r) {
    r.component<button_watch_ad>("button_watch_ad").op("WATCH_REWARD", &button_watch_ad::WATCH_REWARD);
}

}  // namespace lompat
