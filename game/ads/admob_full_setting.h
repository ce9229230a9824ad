// ADMOBFULLSETTING: the ad manager. One persistent object that owns the record every ad
// step shares, runs the start-up chain (internet check, dialog page, main page, network
// start), carries out the show and hide requests other components post in its shared
// flags, runs the interval counters and the play clock, and keeps the debug text.
//
// The class is split over files by concern:
//   admob_full_setting.cpp  registration, creation and start, frame step, scene loads,
//                           debug console, TEXTDEBUG
//   settings_pages.cpp      the two settings-page routines and their line tables
//   network_startup.cpp     ADS_ACTIVE and the start of both ad networks
//   rotation.cpp            unit ladders, their step-back, keyword steps, the placement ring
//   serving.cpp             interstitials and rewarded ads on both networks
//   banners.cpp             banners of both networks, the size and position buttons
//   dialogs.cpp             the image dialog, consent, rating and the in-app review
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/ad_networks.h"
#include "game/ads/ad_manager_record.h"
#include "game/ads/page_text.h"

namespace lompat {

class Registry;
class HttpRequest;
class Template;

class ADMOBFULLSETTING : public Component, public SecondaryAdListener {
public:
    // The shared fields (ad_manager_record.h): any component reads and writes them without
    // a reference to the ad manager.
    using Record = AdManagerRecord;
    // This app run's record.
    Record& shared() const { return world().record<Record>(); }

    // Appends one piece of the debug log ("\n" starts a line).
    void debug(std::string_view text) const { shared().debug(text); }

    // ---- Instance fields (scene values and state of the one ad manager) ----
    bool MODE_TEST = false;
    bool test_iklan_admob = false, test_iklan_unity = false;

    std::shared_ptr<HttpRequest> www;  // the latest request of the check and both page routines
    int internetharusaktifsave = 0;
    const Template* internetnotif = nullptr;
    bool dialoginternetaktifsekali = false;

    std::string urlSETTING = "http://";
    std::string urlSETTING_awal;
    std::string package_urlSETTING, package_urlSETTINGreplace, package_urlSETTINGmax39;
    std::string urlSETTING_DIALOG = "http://";
    std::string _backup_urlSETTING = "http://";
    std::string _backup_urlSETTING_DIALOG = "http://";
    std::string splitters = "\n";  // every character of it separates lines
    std::string texttosplit, texttosplitdialog;
    Page STRINGSETTING, STRINGSETTING_dialog;

    ConsentController* _consentController = nullptr;  // the platform's, set on creation
    bool BACKUP_ADS_LOADED = false;
    std::shared_ptr<PrimaryAd> bannerView, interstitial, rewardedAd;
    int refresh_admobinter = 0, refresh_admobreward = 0;
    int hybridinterval = 0;
    bool iklan_HYBRID_INTER = false;
    int nomor_unityadsinter = 0, refresh_unityinter_error = 0, refresh_unityreward = 0;
    bool BANNER_TOP_POSITION = false;

    bool AKTIFKAN_REWARD = false;
    ObjectRef PANEL_readyREWARD, PANEL_TERIMAREWARD;

    std::string urlGAMBAR;
    int randomdialogGAMBAR = 1;
    bool dialog_biasa_aktif = false, dialog_khusus_aktif = false, dialog_banned_aktif = false;
    ObjectRef Panel_Dialog_Gambar, dialogGAMBAR;
    const Template* PANEL_GDPR = nullptr;
    std::string urlPRIVACY = "http://";
    const Template* PANELRATEUS = nullptr;
    int count_INAPP_REVIEW = 0;
    ReviewService* _reviewManager = nullptr;
    std::optional<int> _playReviewInfo;

    bool AKTIF_DAILY_REWARD = false;
    const Template* PANEL_DAILY_CHECK_REWARD = nullptr;
    bool QUEST_JAM_AKTIF = false;
    ObjectRef Btn_questjam;

    int tambahan_textlenght = 0;
    int count_debug = 0;
    ObjectRef PANEL_DEBUG;
    bool DEBUG_sudah_aktif = false, DEBUG_sudah_destroy = false;

    // ---- Life cycle (admob_full_setting.cpp) ----
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onSceneLoaded(const SceneInfo& scene) override;
    void onDestroy() override;
    void OnSceneLoaded(const SceneInfo& scene);
    Routine checkINTERNET();
    void KLIK_REFRESH_SCENE();
    void KLIK_SHOW_INSPECTOR();
    void KLIK_CLEAR_TEXT();
    void KLIK_SHOW_ALL_HTTPTEXT();

    // ---- Settings pages (settings_pages.cpp) ----
    Routine runSETTING_DIALOG();
    Routine runSETTING();
    // Builds urlSETTING from the scene's base address and the package identifier.
    void buildMainPageAddress(const std::string& packageIdentifier);
    // Extracts, splits, tests and applies a page body; true when it was valid. The
    // routines call these; the start of other routines and ADS_ACTIVE stay with them.
    // `address` names the page in the console line of a page too short for its table.
    bool takeDialogPage(std::string body, std::string_view address = {});
    bool takeMainPage(std::string body, std::string_view address = {});
    // Set by the page checker: the numbers of the lines the page tables read.
    std::vector<std::size_t>* pageReads = nullptr;

    // ---- Network start-up (network_startup.cpp) ----
    void ADS_ACTIVE();
    void REQ_BACKUP_ADS();
    void KLIK_OpenAdInspector();
    // The secondary network's initialisation listener.
    void OnInitializationComplete();
    void OnInitializationFailed(int kind, const std::string& message);

    void KLIK_CHECKINTERNET();

    // ---- Rotation (rotation.cpp) ----
    // The unit ladders: the current unit of the format from its counter.
    void interLadder();
    void rewardLadder();
    void bannerLadder();
    // Step-back towards the main unit; `failedToShow` picks the interstitial's other line.
    void stepBackInter(bool failedToShow);
    void stepBackReward();
    void stepBackBanner();
    // Keyword steps: at a failed interstitial or rewarded load, before a banner request,
    // after a failed banner load.
    void keywordStepInterReward();
    void bannerKeywordAtRequest();
    void bannerKeywordAtFailure();
    // The secondary interstitial placement of ring number n (0-3).
    const std::string& unityInterPlacement(int n);
    // Whether the placement is one of the ring's four.
    bool isUnityInterPlacement(const std::string& placement);
    // A failed load of a secondary interstitial placement.
    void unityInterFailed(const std::string& placement);

    // ---- Interstitials and rewarded ads (serving.cpp) ----
    void INTER_SHOW();
    void INTER_SHOW_UNITYADS_ONLY();
    void REWARD_SHOW();
    void req_ADMOB_INTER();
    void req_ADMOB_REWARD();
    void REQ_BACKUP_INTER();
    void REQ_BACKUP_REWARD();
    void KLIK_WATCH_REWARD();
    void KLIK_REQ_INTER();
    // The secondary network's load and show listener.
    void onSecondaryLoaded(const std::string& placement) override;
    void onSecondaryFailedToLoad(const std::string& placement, int kind, const std::string& message) override;
    void onSecondaryShowFailure(const std::string& placement, int kind, const std::string& message) override;
    void onSecondaryShowStart(const std::string& placement) override;
    void onSecondaryShowClick(const std::string& placement) override;
    void onSecondaryShowComplete(const std::string& placement, ShowCompletion state) override;

    // ---- Banners and native (banners.cpp) ----
    void BANNER_SHOW_TOP_xx();
    void BANNER_SHOW_BOTTOM_xx();
    void BANNER_HIDE_xx();
    void NATIVE_REFRESH_xx();
    // The banner toggles awake in the scene ask for their banner again: a network has just
    // started serving banners, and the toggles that woke before were turned away.
    void askSceneBanners();
    void KLIK_posisi_bannersize_small();
    void KLIK_posisi_bannersize_normal();
    void KLIK_posisi_bannersize_BIG();
    void KLIK_posisi_bannerLEFT();
    void KLIK_posisi_bannerCENTER();
    void KLIK_posisi_bannerRIGHT();

    // ---- Dialogs, consent, rating and review (dialogs.cpp) ----
    void SHOW_DIALOG_IMAGE_ADS();
    Routine SHOW_DIALOG_GAMBAR_1();
    void KLIK_GIALOG_GAMBAR();
    void KLIK_CANCEL_GIALOG_GAMBAR();
    void KLIK_DIALOG_BIASA();
    void KLIK_DIALOG_BIASA2();
    void KLIK_DIALOG_BANNED();
    void KLIK_RATEUS();
    void KLIK_ACCEPT_GDPR();
    void KLIK_CANCEL_GDPR();
    void KLIK_LEARNMORE();
    void KLIK_YOUTUBE();
    void KLIK_EXIT();
    void KLIK_OpenPrivacyOptions();
    void APP_REVIEW_REQUEST();
    Routine SHOW_INAPP_REVIEW();
    // What the manager's buttons and the panels' forwarding component (KLIK_setting) share;
    // the forwarder has no reference to the manager, so these take the world.
    static void openStorePage(World& world);
    static void openDialogTarget(World& world);  // KLIK_DIALOG_BIASA: the dialog, or the store page
    static void rateUs(World& world);
    static void storeConsent(World& world, int npa);
    static void registerDialogOps(Registry& registry);

    static void registerType(Registry& registry);

private:
    void InitializeGoogleMobileAds();
    void InitializeGoogleMobileAdsConsent();
    void onPrimaryInitialized(const std::optional<AdapterStates>& status);
    void startSecondaryNetwork();
    void applyDialogLines(PageRead& page);
    void applyMainLines(PageRead& page);
    // The fallback of both ladders: every format to the secondary network for now.
    void fallBackToSecondary();
    // An invalid page of either kind: the primary network counts as barred.
    void markPageUseless();
    Object* spawnHere(const Template* t);
    // The dialog choice's steps: one rotating slot taken and the counter advanced.
    void takeRotatingSlot(PageRead& dialog);
    void takeDialog(PageRead& page, std::size_t titleLine);
    ObjectRef consentPanel_;  // the consent question spawned at start
    // Runs f on this manager if it still exists when a platform callback arrives.
    template <class F>
    auto guarded(F f) {
        return [ref = object().ref(), f = std::move(f)](auto&&... args) {
            Object* o = ref.get();
            if (!o) return;
            if (auto* self = o->get<ADMOBFULLSETTING>()) f(*self, std::forward<decltype(args)>(args)...);
        };
    }
    // Serving steps.
    void primaryInterShow(const char* shownLine, const char* missingLine);
    // The backup paths; a request that is no show request (a failed load) never shows.
    void backupInter(bool mayShow);
    void backupReward(bool mayShow);
    void unityInterFallback(bool mayShow);
    void onInterLoaded(std::shared_ptr<PrimaryAd> ad, const std::optional<std::string>& error);
    void onRewardLoaded(std::shared_ptr<PrimaryAd> ad, const std::optional<std::string>& error);
    enum class FullScreen { Interstitial, Rewarded };
    // The ad events of a loaded interstitial or rewarded ad.
    void RegisterEventHandlers(PrimaryAd& ad, FullScreen format);
    void interGone(bool failedToShow, const std::string& error);
    void rewardGone(bool failedToShow, const std::string& error);
    void grantReward(const char* firstLine, const char* lastLine);
    // Banner steps.
    void showBanner(bool top);
    AdRequest AdRequestBuild_BANNER();
    void ListenToAdEvents();
    void onBannerFailed(const std::string& error);

    bool duplicate_ = false;   // a later copy: destroyed at the end of this frame, does nothing
    bool subscribed_ = false;  // scene loads are handled from the start step on
};

// TEXTDEBUG: on a text element, shows the ad manager's debug text every frame.
class TEXTDEBUG : public Component {
public:
    void onStart() override;
    void onFrame() override;
    static void registerType(Registry& registry);

private:
    class Text* text_ = nullptr;
};

}  // namespace lompat
