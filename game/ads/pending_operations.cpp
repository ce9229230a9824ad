// ADMOBFULLSETTING, operations whose bodies come with the dialog and review work. They
// are already called at their moments; for now each writes one console line naming
// itself, so scenarios can see that the moment was reached.
#include "engine/core/log.h"
#include "game/ads/admob_full_setting.h"

namespace lompat {

void ADMOBFULLSETTING::APP_REVIEW_REQUEST() { Log::line("APP_REVIEW_REQUEST: not built yet"); }
void ADMOBFULLSETTING::SHOW_DIALOG_IMAGE_ADS() { Log::line("SHOW_DIALOG_IMAGE_ADS: not built yet"); }

}  // namespace lompat
