// ADMOBFULLSETTING, network start-up: ADS_ACTIVE decides which network serves each
// format, gathers consent where the main page asks for it and starts the networks; the
// completion handlers of both networks set the serving flags; REQ_BACKUP_ADS starts the
// secondary network as a backup; KLIK_OpenAdInspector opens the primary inspector.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {

// Decides from the text of the ad unit ids which network serves each format, and starts the
// networks needed. ADS_ACTIVE settles the ids first, then starts the primary network, directly or
// by way of consent, and the secondary one if a unit or the hybrid mode wants it. Starting is
// asynchronous: the completion handlers walk one table of formats, request the first ads, set the
// serving flags on the shared record and ask the scene's banner toggles again. The record also
// holds the state that keeps a network from being started twice once it is up.
bool isPrimaryId(const std::string& id) { return contains(id, "ca-app"); }
bool isSecondaryId(const std::string& id) { return contains(id, "unityads"); }

// One matching id among the four is enough, so a mixed setup can pass for both networks.
bool anyUnit(const AdManagerRecord& s, bool (*test)(const std::string&)) {
    return test(s.InterAdUnitID) || test(s.BannerAdUnitID) || test(s.NativeAdUnitID) || test(s.RewardAdUnitID);
}

bool hasConsentWord(std::string_view line) {
    return contains(line, "consent") || contains(line, "consentaktif") || contains(line, "CONSENT") ||
           contains(line, "CONSENTAKTIF");
}

// The four formats in the order the completions walk them: the unit id, the serving flags,
// the debug lines, the primary request and the secondary placement loaded on completion.
using R = ADMOBFULLSETTING::Record;
// Describes one format through pointers to members, so both completion handlers can share a loop.
// A null request or placement means that nothing is loaded for that format when the network comes
// up.
struct Format {
    std::string R::*id;
    bool R::*primary;
    bool R::*secondary;
    const char* primaryLine;
    const char* secondaryLine;
    void (ADMOBFULLSETTING::*request)();
    std::string R::*placement;
};
// The row order is also the order in which the first ads are requested. Banner and native have
// null entries; banners are asked for through askSceneBanners instead.
const Format kFormats[] = {
    {&R::InterAdUnitID, &R::ADMOBinter, &R::UNITYADSinter, "\n admob inter aktif  ", "\n unityads inter aktif",
     &ADMOBFULLSETTING::req_ADMOB_INTER, &R::_unityadsinterAdUnitId_UTAMA},
    {&R::BannerAdUnitID, &R::ADMOBbanner, &R::UNITYADSbanner, "\n admob banner aktif  ", "\n unityads banner aktif",
     nullptr, nullptr},
    {&R::NativeAdUnitID, &R::ADMOBnative, &R::UNITYADSnative, "\n admob native aktif  ", "\n unityads native aktif",
     nullptr, nullptr},
    {&R::RewardAdUnitID, &R::ADMOBreward, &R::UNITYADSreward, "\n admob reward aktif  ", "\n unityads reward aktif",
     &ADMOBFULLSETTING::req_ADMOB_REWARD, &R::_unityadsrewardAdUnitId},
};

}  // namespace

void ADMOBFULLSETTING::ADS_ACTIVE() {
    Record& s = shared();
    debug("\n void ADS_ACTIVE");
    // Test ids replace the configured ones before any id is examined, so the choice of network
    // below follows them. With both test switches on, the second block overwrites the first and
    // every id reads "unityads".
    if (MODE_TEST) {
        if (test_iklan_admob) {
            s.App_ID = "ca-app-pub-3940256099942544~3347511713";
            s.InterAdUnitID = "ca-app-pub-3940256099942544/1033173712";
            s.BannerAdUnitID = "ca-app-pub-3940256099942544/6300978111";
            s.NativeAdUnitID = "ca-app-pub-3940256099942544/2247696110";
            s.RewardAdUnitID = "ca-app-pub-3940256099942544/5224354917";
            debug("\n ADMOB TEST MODE AKTIF");
        }
        if (test_iklan_unity) {
            // The word only has to satisfy isSecondaryId. The placements that are really loaded
            // come from the record's own _unityads fields.
            for (std::string* f : {&s.App_ID, &s.InterAdUnitID, &s.BannerAdUnitID, &s.NativeAdUnitID, &s.RewardAdUnitID})
                *f = "unityads";
            debug("\n UNITY TEST MODE AKTIF");
        }
    }
    debug("\n void ADS_ACTIVE2");
    // Overrides test mode too, as it rewrites the four unit ids afterwards. No id then matches the
    // primary network, and the "unityads" ids make the start below go ahead.
    if (s.KEBANNED) {
        debug("kebanned true");
        for (std::string* f : {&s.InterAdUnitID, &s.BannerAdUnitID, &s.NativeAdUnitID, &s.RewardAdUnitID}) *f = "unityads";
        // The serving flags are switched at once here, not on completion as in the other branch.
        s.ADMOBinter = s.ADMOBbanner = s.ADMOBnative = s.ADMOBreward = false;
        s.UNITYADSinter = s.UNITYADSbanner = s.UNITYADSnative = s.UNITYADSreward = true;
        debug("\n unityads aktif karna admob kebanned");
    } else {
        debug("kebanned false");
        if (anyUnit(shared(), isPrimaryId)) {
            std::string_view first = pageLine(STRINGSETTING.get(), 0);
            if (hasConsentWord(first)) {
                // If ads may already be requested, the network starts without waiting for the
                // consent step. Consent is gathered all the same, and its callback may call the
                // start again, which then returns early.
                if (_consentController && _consentController->canRequestAds()) InitializeGoogleMobileAds();
                InitializeGoogleMobileAdsConsent();
                // KLIK_OpenPrivacyOptions reads this flag to choose between the consent
                // controller's form and the game's own panel.
                s.CONSENT_AKTIF = true;
                debug("\nCONSENT AKTIF - lanjut initialize googlemobile ads");
            } else {
                InitializeGoogleMobileAds();
                s.CONSENT_AKTIF = false;
                debug(std::string("\nCONSENT NON AKTIF - lanjut initialize googlemobile ads").append(first));
            }
        }
    }
    // The secondary test does not depend on the branch above: an interstitial id with "ca-app" and
    // a banner id with "unityads" start both networks.
    debug("\n void ADS_ACTIVE3");
    // Secondary units and hybrid interstitials both want the secondary network: one start.
    if (anyUnit(shared(), isSecondaryId) || iklan_HYBRID_INTER) startSecondaryNetwork();
    if (iklan_HYBRID_INTER) debug("\n HYBRID unityads dan admob aktif");
    debug("\n void ADS_ACTIVE4");
}

void ADMOBFULLSETTING::InitializeGoogleMobileAds() {
    // _isInitialized has three states: empty means not started, false means a start is under way,
    // true means done. Only the empty state lets a start through.
    if (shared()._isInitialized.has_value()) return;
    // Set before the call, so that a second request arriving before the answer returns at the test
    // above.
    shared()._isInitialized = false;
    Log::line("Initializing the primary ad network.");
    world().ads().primary().initialize(guarded(
        [](ADMOBFULLSETTING& self, std::optional<AdapterStates> status) { self.onPrimaryInitialized(status); }));
}

void ADMOBFULLSETTING::onPrimaryInitialized(const std::optional<AdapterStates>& status) {
    Record& s = shared();
    if (!status) {
        Log::line("error: the primary ad network failed to initialize.");
        // Back to empty, not false, so that a later call may try again. The serving flags keep
        // their values.
        s._isInitialized.reset();
        return;
    }
    for (const auto& [name, state] : *status)
        Log::line(std::string("Adapter ").append(name).append(" is ").append(numberText(state)));
    debug(std::string("\n").append(s.App_ID));
    debug("\n admob sdk instal complete ");
    for (const Format& f : kFormats) {
        if (!isPrimaryId(s.*f.id)) continue;  // a format of the other network keeps its flags
        // Interstitial and reward requests go out here; for banner and native the pointer is null
        // and only the flags change.
        if (f.request) (this->*f.request)();
        s.*f.primary = true;
        s.*f.secondary = false;
        debug(f.primaryLine);
    }
    for (const auto& [name, state] : *status) {
        if (state == 0) Log::line(std::string("Adapter: ").append(name).append(" not ready."));
        else if (state == 1) Log::line(std::string("Adapter: ").append(name).append(" is initialized."));
    }
    Log::line("Primary ad network initialization complete.");
    s._isInitialized = true;
    // Comes after the loop because showBanner uses the primary network only when ADMOBbanner is
    // set. Toggles that woke earlier get their request repeated now.
    if (isPrimaryId(s.BannerAdUnitID)) askSceneBanners();
}

void ADMOBFULLSETTING::InitializeGoogleMobileAdsConsent() {
    Log::line("Gathering consent.");
    if (!_consentController) return;
    _consentController->gatherConsent(guarded([](ADMOBFULLSETTING& self, std::optional<std::string> error) {
        if (error) Log::line(std::string("Failed to gather consent with error: ").append(*error));
        else Log::line(std::string("Consent status: ").append(self._consentController->consentStatus()));
        // Tested even after an error: what counts is whether the controller allows requests, not
        // whether this gathering succeeded.
        if (self._consentController->canRequestAds()) self.InitializeGoogleMobileAds();
    }));
}

void ADMOBFULLSETTING::startSecondaryNetwork() {
    // Only a completed start is skipped. A failed one leaves the flag false, so a later call can
    // try again.
    if (shared().unityads_instal_complete) return;
    // Test mode uses the fixed test game id with the network's test flag on.
    std::string gameId = MODE_TEST ? world().settings().get("secondaryTestGameId") : shared()._gameIdUnity;
    world().ads().secondary().initialize(
        gameId, MODE_TEST, guarded([](ADMOBFULLSETTING& self) { self.OnInitializationComplete(); }),
        guarded([](ADMOBFULLSETTING& self, int kind, std::string message) { self.OnInitializationFailed(kind, message); }));
}

void ADMOBFULLSETTING::OnInitializationComplete() {
    Record& s = shared();
    debug("\n unityads initialization complete");
    s.unityads_instal_complete = true;
    SecondaryAdNetwork& net = world().ads().secondary();
    // Raises secondary flags without clearing the primary ones. In a hybrid start where all ids
    // contain only "ca-app", each row is skipped and no serving flag changes.
    for (const Format& f : kFormats) {
        if (!isSecondaryId(s.*f.id)) continue;
        if (f.placement) net.load(s.*f.placement);
        s.*f.secondary = true;
        debug(f.secondaryLine);
    }
    // A positive count loads the placement as a backup whatever the format's id says, and leaves
    // UNITYADSinter as it is. The reward test below works the same way.
    if (refresh_admobinter > 0) {
        net.load(s._unityadsinterAdUnitId_UTAMA);
        debug("\n backupunityads inter aktif");
    }
    if (refresh_admobreward > 0) {
        net.load(s._unityadsrewardAdUnitId);
        debug("\n backupunityads reward aktif");
    }
    Log::line("Secondary ad network initialization complete.");
    // The banner flag was raised in the loop, so the repeated requests now find this network
    // serving.
    if (isSecondaryId(s.BannerAdUnitID)) askSceneBanners();
}

void ADMOBFULLSETTING::OnInitializationFailed(int kind, const std::string& message) {
    Log::line(std::string("Secondary ad network initialization failed: ").append(numberText(kind)).append(" - ").append(message));
    debug("\n unityads  INSTAL FAILED");
}

void ADMOBFULLSETTING::REQ_BACKUP_ADS() {
    debug("\n REQ_BACKUP_ADS aktif");
    startSecondaryNetwork();
    // Set as soon as the start has been asked for; it does not show that the network is up or that
    // an ad has arrived.
    BACKUP_ADS_LOADED = true;
}

void ADMOBFULLSETTING::KLIK_OpenAdInspector() {
    Log::line("Opening ad Inspector.");
    // The callback's optional is empty when the inspector opened and holds the message when it did
    // not.
    world().ads().primary().openAdInspector(guarded([](ADMOBFULLSETTING&, std::optional<std::string> error) {
        if (error) Log::line(std::string("Ad Inspector failed to open with error: ").append(*error));
        else Log::line("Ad Inspector opened successfully.");
    }));
}

}  // namespace lompat
