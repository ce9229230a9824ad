// Registration of the ad manager's record.
#include "game/ads/admob_full_setting.h"

#include "engine/scene_io/registry.h"

namespace lompat {

ADMOBFULLSETTING::Record ADMOBFULLSETTING::shared;

void ADMOBFULLSETTING::registerType(Registry& r) {
    r.component<ADMOBFULLSETTING>("ADMOBFULLSETTING");
    r.shared("ADMOBFULLSETTING", "SHOW_INTER", &shared.SHOW_INTER);
    r.shared("ADMOBFULLSETTING", "admob_inter_isload", &shared.admob_inter_isload);
    r.shared("ADMOBFULLSETTING", "unityads_inter_isreadytoshow", &shared.unityads_inter_isreadytoshow);
    r.shared("ADMOBFULLSETTING", "Debugtext", &shared.Debugtext);
    r.shared("ADMOBFULLSETTING", "detik_interval", &shared.detik_interval);
    r.shared("ADMOBFULLSETTING", "detik_interval_inter", &shared.detik_interval_inter);
    r.record("ADMOBFULLSETTING", [] { shared = Record{}; });
}

}  // namespace lompat
