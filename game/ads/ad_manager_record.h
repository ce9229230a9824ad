// The ad manager's shared record: the flags other components set to ask for an ad, and
// what every ad step shares. Absent strings of the original are empty strings here.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/page_text.h"

namespace lompat {

struct AdManagerRecord {
    bool SHOW_INTER = false;                    // request: show an interstitial
    bool admob_inter_isload = false;            // a primary interstitial is loaded
    bool unityads_inter_isreadytoshow = false;  // a secondary interstitial is loaded
    std::string Debugtext;                      // the running debug log
    float detik_interval = 40.f;                // seconds since the last interstitial
    float detik_interval_inter = 40.f;          // minimum seconds between interstitials

    // Life and internet check.
    bool created = false;
    bool INTERNETSUDAHAKTIF = false;
    bool CHECKINTERNETstatic = false;
    int refreshCHECKINTERNET = 0;
    int count_internet_OFFLINE = 1;

    // Settings pages: the manager's own lists, shared (not copied) when a page is taken.
    Page STRINGSETTINGstatic, STRINGSETTING_dialogstatic;
    int refreshBLOG = 0;
    int refreshBLOGDIALOG = 0;
    bool WEB_BLOG_AKTIF = false;
    bool KEBANNED = false;

    // Network choice and units.
    bool ADMOBinter = false, ADMOBbanner = false, ADMOBnative = false, ADMOBreward = false;
    bool UNITYADSinter = false, UNITYADSbanner = false, UNITYADSnative = false, UNITYADSreward = false;
    std::string App_ID;
    std::string InterAdUnitID, BannerAdUnitID, NativeAdUnitID, RewardAdUnitID;
    std::string InterAdUnitID_original, BannerAdUnitID_original, NativeAdUnitID_original, RewardAdUnitID_original;
    // InterAdUnitID_backup1..8, BannerAdUnitID_backup1..5, RewardAdUnitID_backup1..6:
    // element 0 is backup 1.
    std::array<std::string, 8> InterAdUnitID_backup;
    std::array<std::string, 5> BannerAdUnitID_backup;
    std::array<std::string, 6> RewardAdUnitID_backup;
    int interval_inter_backup = 1, interval_banner_backup = 1, interval_native_backup = 1, interval_reward_backup = 1;
    bool interval_admob_backup_langsungNOL = false;
    std::string _gameIdUnity;  // the built-in id (setting secondaryGameId) until a main page sets it
    std::string _unityadsinterAdUnitId_UTAMA = "Interstitial_Android";
    std::string _unityadsinterAdUnitId = "Interstitial_Android";
    std::string _unityadsinterAdUnitId2 = "Interstitial_Android2";
    std::string _unityadsinterAdUnitId1_backup = "Interstitial_Android1_backup";
    std::string _unityadsinterAdUnitId2_backup = "Interstitial_Android2_backup";
    std::string _unityadsbannerAdUnitId = "Banner_Android";
    std::string _unityadsnativeAdUnitId = "Native_Android";
    std::string _unityadsrewardAdUnitId = "Rewarded_Android";
    bool unityads_instal_complete = false;
    std::optional<bool> _isInitialized;  // absent: not started; false: starting; true: started
    bool CONSENT_AKTIF = false;
    bool hybrid_native_banner = false, aktifkan_banner_unityads = false;
    bool HPK_ADREQUEST = false, HPK_ADREQUEST_HYBRID = false, HPK_ADREQUEST_ALL = false;
    int interval_hpk_hybrid = 0;
    // hpk_1_inter..hpk_10_inter, hpk_1_banner..hpk_5_banner, hpk_1_native..hpk_5_native:
    // element 0 is number 1.
    std::array<std::string, 10> hpk_inter;
    std::array<std::string, 5> hpk_banner;
    std::array<std::string, 5> hpk_native;
    std::string FULL_HPK_inter, FULL_HPK_banner, FULL_HPK_native;
    int nomorhpk_inter = 1, nomorhpk_banner = 1, nomorhpk_native = 1;
    bool unityads_reward_isready = false;
    bool REWARD_ISLOAD = false;
    bool NATIVE_REFRESH = false, DAPETREWARD = false;

    // Requests from other components.
    bool SHOW_Banner_TOP = false, SHOW_Banner_BOTTOM = false, HIDE_Banner = false;
    bool SHOW_REWARD = false;
    bool posisi__LEFT = false, posisi__CENTER = false, posisi__RIGHT = false;
    bool size__SMALL = false, size__NORMAL = false, size__BIG = false;

    // Timers.
    float detik_bermain = 0;
    float menit_bermain = 0;
    float count_REWARD = 30;

    // Dialogs, consent, rating, review.
    std::string JUDUL_SEMUA_DIALOG;
    std::string URL_SEMUA_DIALOG = "http://";
    std::string urlPRIVACYstatic;
    int npaValue = 1;
    int SAVE_SUDAH_RATE = 0;
    int count_REFRESH_SCENE = 0;
    bool IKLAN_TEXT_AKTIF = false;
    int IKLAN_TEXT_interval = 1;
    std::string link_YOUTUBE;  // the built-in channel (setting videoChannel) until a dialog page sets it

    // Daily and quest.
    int SAVE_Tanggal = 0;
    std::string SAVE_Tanggal_string;

    // Appends one piece of the debug log ("\n" starts a line).
    void debug(std::string_view text) { Debugtext.append(text); }
};

}  // namespace lompat
