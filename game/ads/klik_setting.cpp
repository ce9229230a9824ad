// KLIK_setting.
#include "game/ads/klik_setting.h"

#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "game/ads/admob_full_setting.h"

namespace lompat {

namespace {
// Carries out the buttons of a prompt through the ad manager's shared record and static helpers,
// so no manager object has to be found. Handlers that close the prompt do their work first and
// destroy their own object last. The internet notice also closes itself, from a check made each
// frame.
ADMOBFULLSETTING::Record& record() { return ADMOBFULLSETTING::shared; }
}  // namespace

void KLIK_setting::registerType(Registry& r) {
    using K = KLIK_setting;
    r.component<K>("KLIK_setting")
        .LOMPAT_FIELD(K, ini_INTERNET_HARUSAKTIF)
        .op("KLIK_DIALOG_BIASA", &K::KLIK_DIALOG_BIASA)
        .op("KLIK_DIALOG_BIASA2", &K::KLIK_DIALOG_BIASA2)
        .op("KLIK_DIALOG_BANNED", &K::KLIK_DIALOG_BANNED)
        .op("KLIK_RATEUS", &K::KLIK_RATEUS)
        .op("KLIK_LEARNMORE", &K::KLIK_LEARNMORE)
        .op("KLIK_EXIT", &K::KLIK_EXIT)
        .op("KLIK_DESTROY_THIS", &K::KLIK_DESTROY_THIS)
        .op("KLIK_CHECKINTERNET", &K::KLIK_CHECKINTERNET)
        .op("KLIK_ACCEPT_GDPR", &K::KLIK_ACCEPT_GDPR)
        .op("KLIK_CANCEL_GDPR", &K::KLIK_CANCEL_GDPR);
}

void KLIK_setting::onFrame() {
    // Other prompts leave the flag false and so are never closed from here.
    if (!ini_INTERNET_HARUSAKTIF || !record().INTERNETSUDAHAKTIF) return;
    // Reset before the save, which stores the field's current value; otherwise the old offline
    // count would return from the preferences.
    record().count_internet_OFFLINE = 0;
    LOMPAT_SAVE(world().prefs(), record(), count_internet_OFFLINE);
    KLIK_DESTROY_THIS();
}

void KLIK_setting::KLIK_DIALOG_BIASA() {
    ADMOBFULLSETTING::openDialogTarget(world());
    KLIK_DESTROY_THIS();
}

void KLIK_setting::KLIK_DIALOG_BIASA2() {
    world().os().openUrl(record().URL_SEMUA_DIALOG);
    KLIK_DESTROY_THIS();
}

// Leaves the prompt standing, unlike the two dialog buttons above.
void KLIK_setting::KLIK_DIALOG_BANNED() { world().os().openUrl(record().URL_SEMUA_DIALOG); }
void KLIK_setting::KLIK_RATEUS() { ADMOBFULLSETTING::rateUs(world()); }
void KLIK_setting::KLIK_LEARNMORE() { world().os().openUrl(record().urlPRIVACYstatic); }
void KLIK_setting::KLIK_EXIT() { world().os().quit(); }
void KLIK_setting::KLIK_DESTROY_THIS() { world().destroy(object()); }

void KLIK_setting::KLIK_CHECKINTERNET() {
    // Only requests a new check through the record. The prompt stays until onFrame sees the
    // internet flag.
    record().refreshCHECKINTERNET = 0;
    record().refreshBLOG = 0;
    record().CHECKINTERNETstatic = true;
}

void KLIK_setting::KLIK_ACCEPT_GDPR() {
    // 0 records acceptance and 1 refusal; the value is saved and later sent as "npa" with banner
    // requests.
    ADMOBFULLSETTING::storeConsent(world(), 0);
    KLIK_DESTROY_THIS();
}

void KLIK_setting::KLIK_CANCEL_GDPR() {
    ADMOBFULLSETTING::storeConsent(world(), 1);
    KLIK_DESTROY_THIS();
}

}  // namespace lompat
