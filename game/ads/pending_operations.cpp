// ADMOBFULLSETTING, operations whose bodies come with the serving, banner, dialog and
// review work. They are already called at their moments; for now each writes one console
// line naming itself, so scenarios can see that the moment was reached.
#include "engine/core/log.h"
#include "game/ads/admob_full_setting.h"

namespace lompat {

void ADMOBFULLSETTING::INTER_SHOW() { Log::line("INTER_SHOW: not built yet"); }
void ADMOBFULLSETTING::REWARD_SHOW() { Log::line("REWARD_SHOW: not built yet"); }
void ADMOBFULLSETTING::BANNER_SHOW_TOP_xx() { Log::line("BANNER_SHOW_TOP_xx: not built yet"); }
void ADMOBFULLSETTING::BANNER_SHOW_BOTTOM_xx() { Log::line("BANNER_SHOW_BOTTOM_xx: not built yet"); }
void ADMOBFULLSETTING::BANNER_HIDE_xx() { Log::line("BANNER_HIDE_xx: not built yet"); }
void ADMOBFULLSETTING::APP_REVIEW_REQUEST() { Log::line("APP_REVIEW_REQUEST: not built yet"); }
void ADMOBFULLSETTING::SHOW_DIALOG_IMAGE_ADS() { Log::line("SHOW_DIALOG_IMAGE_ADS: not built yet"); }
void ADMOBFULLSETTING::req_ADMOB_INTER() { Log::line("req_ADMOB_INTER: not built yet"); }
void ADMOBFULLSETTING::req_ADMOB_REWARD() { Log::line("req_ADMOB_REWARD: not built yet"); }

}  // namespace lompat
