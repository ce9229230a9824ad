// ADMOBFULLSETTING, life cycle: registration of the record, creation and start, the
// internet check, the frame step, scene loads and the debug console; and TEXTDEBUG.
#include "game/ads/admob_full_setting.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/page_text.h"
#include "game/common/clamped.h"

namespace lompat {

// Carries the ad manager from creation to its last frame around one shared record. The first copy
// to be created claims the record and survives scene changes, and a later copy marks itself a
// duplicate and stays idle. The start step restores stored counters and launches the internet
// check, whose success sets INTERNETSUDAHAKTIF. Until then the frame step only trims the debug
// text, watches for the console gesture and restarts the check on request. After that it turns the
// flags posted in the record into ad calls and clears them, while scene loads reset the banner,
// the log and the pause state.
ADMOBFULLSETTING::Record ADMOBFULLSETTING::shared;

namespace {

// Registers an array as separately named entries, because the registry knows each element by its
// own name. It is handed the address of each element, so the array has to stay in place for as
// long as the registry uses it.
template <std::size_t N>
void sharedList(Registry& r, std::array<std::string, N>& items, std::string_view before, std::string_view after) {
    // Names count from 1 while the array counts from 0: with "hpk_" and "_inter", element 0
    // becomes "hpk_1_inter" and element 1 becomes "hpk_2_inter".
    for (std::size_t k = 0; k < N; ++k)
        r.shared("ADMOBFULLSETTING", std::string(before).append(std::to_string(k + 1)).append(after), &items[k]);
}

}  // namespace

// Ties names to members in two groups: the component's own fields and operations, then the
// record's fields under the same type name. A member renamed here also changes the name it is
// registered under, so data that refers to the old name would no longer match.
void ADMOBFULLSETTING::registerType(Registry& r) {
    using A = ADMOBFULLSETTING;
    // The line lists of the pages (STRINGSETTING, STRINGSETTING_dialog and the record's
    // references to them) are views into one text, not lists of strings, so they are no
    // fields here; texttosplit and texttosplitdialog hold the same text, and code reads the
    // lists directly.
    r.component<A>("ADMOBFULLSETTING")
        .LOMPAT_FIELD(A, MODE_TEST)
        .LOMPAT_FIELD(A, test_iklan_admob)
        .LOMPAT_FIELD(A, test_iklan_unity)
        .LOMPAT_FIELD(A, internetharusaktifsave)
        .LOMPAT_FIELD(A, internetnotif)
        .LOMPAT_FIELD(A, dialoginternetaktifsekali)
        .LOMPAT_FIELD(A, urlSETTING)
        .LOMPAT_FIELD(A, urlSETTING_awal)
        .LOMPAT_FIELD(A, package_urlSETTING)
        .LOMPAT_FIELD(A, package_urlSETTINGreplace)
        .LOMPAT_FIELD(A, package_urlSETTINGmax39)
        .LOMPAT_FIELD(A, urlSETTING_DIALOG)
        .LOMPAT_FIELD(A, _backup_urlSETTING)
        .LOMPAT_FIELD(A, _backup_urlSETTING_DIALOG)
        .LOMPAT_FIELD(A, splitters)
        .LOMPAT_FIELD(A, texttosplit)
        .LOMPAT_FIELD(A, texttosplitdialog)
        .LOMPAT_FIELD(A, BACKUP_ADS_LOADED)
        .LOMPAT_FIELD(A, refresh_admobinter)
        .LOMPAT_FIELD(A, refresh_admobreward)
        .LOMPAT_FIELD(A, hybridinterval)
        .LOMPAT_FIELD(A, iklan_HYBRID_INTER)
        .LOMPAT_FIELD(A, nomor_unityadsinter)
        .LOMPAT_FIELD(A, refresh_unityinter_error)
        .LOMPAT_FIELD(A, refresh_unityreward)
        .LOMPAT_FIELD(A, BANNER_TOP_POSITION)
        .LOMPAT_FIELD(A, AKTIFKAN_REWARD)
        .LOMPAT_FIELD(A, PANEL_readyREWARD)
        .LOMPAT_FIELD(A, PANEL_TERIMAREWARD)
        .LOMPAT_FIELD(A, urlGAMBAR)
        .LOMPAT_FIELD(A, randomdialogGAMBAR)
        .LOMPAT_FIELD(A, dialog_biasa_aktif)
        .LOMPAT_FIELD(A, dialog_khusus_aktif)
        .LOMPAT_FIELD(A, dialog_banned_aktif)
        .LOMPAT_FIELD(A, Panel_Dialog_Gambar)
        .LOMPAT_FIELD(A, dialogGAMBAR)
        .LOMPAT_FIELD(A, PANEL_GDPR)
        .LOMPAT_FIELD(A, urlPRIVACY)
        .LOMPAT_FIELD(A, PANELRATEUS)
        .LOMPAT_FIELD(A, count_INAPP_REVIEW)
        .LOMPAT_FIELD(A, AKTIF_DAILY_REWARD)
        .LOMPAT_FIELD(A, PANEL_DAILY_CHECK_REWARD)
        .LOMPAT_FIELD(A, QUEST_JAM_AKTIF)
        .LOMPAT_FIELD(A, Btn_questjam)
        .LOMPAT_FIELD(A, tambahan_textlenght)
        .LOMPAT_FIELD(A, count_debug)
        .LOMPAT_FIELD(A, PANEL_DEBUG)
        .LOMPAT_FIELD(A, DEBUG_sudah_aktif)
        .LOMPAT_FIELD(A, DEBUG_sudah_destroy)
        .op("KLIK_REFRESH_SCENE", &A::KLIK_REFRESH_SCENE)
        .op("KLIK_SHOW_INSPECTOR", &A::KLIK_SHOW_INSPECTOR)
        .op("KLIK_CLEAR_TEXT", &A::KLIK_CLEAR_TEXT)
        .op("KLIK_SHOW_ALL_HTTPTEXT", &A::KLIK_SHOW_ALL_HTTPTEXT)
        .op("ADS_ACTIVE", &A::ADS_ACTIVE)
        .op("REQ_BACKUP_ADS", &A::REQ_BACKUP_ADS)
        .op("KLIK_OpenAdInspector", &A::KLIK_OpenAdInspector)
        .op("KLIK_CHECKINTERNET", &A::KLIK_CHECKINTERNET)
        .op("INTER_SHOW", &A::INTER_SHOW)
        .op("INTER_SHOW_UNITYADS_ONLY", &A::INTER_SHOW_UNITYADS_ONLY)
        .op("REWARD_SHOW", &A::REWARD_SHOW)
        .op("req_ADMOB_INTER", &A::req_ADMOB_INTER)
        .op("req_ADMOB_REWARD", &A::req_ADMOB_REWARD)
        .op("REQ_BACKUP_INTER", &A::REQ_BACKUP_INTER)
        .op("REQ_BACKUP_REWARD", &A::REQ_BACKUP_REWARD)
        .op("KLIK_WATCH_REWARD", &A::KLIK_WATCH_REWARD)
        .op("KLIK_REQ_INTER", &A::KLIK_REQ_INTER)
        .op("BANNER_SHOW_TOP_xx", &A::BANNER_SHOW_TOP_xx)
        .op("BANNER_SHOW_BOTTOM_xx", &A::BANNER_SHOW_BOTTOM_xx)
        .op("BANNER_HIDE_xx", &A::BANNER_HIDE_xx)
        .op("NATIVE_REFRESH_xx", &A::NATIVE_REFRESH_xx)
        .op("KLIK_posisi_bannersize_small", &A::KLIK_posisi_bannersize_small)
        .op("KLIK_posisi_bannersize_normal", &A::KLIK_posisi_bannersize_normal)
        .op("KLIK_posisi_bannersize_BIG", &A::KLIK_posisi_bannersize_BIG)
        .op("KLIK_posisi_bannerLEFT", &A::KLIK_posisi_bannerLEFT)
        .op("KLIK_posisi_bannerCENTER", &A::KLIK_posisi_bannerCENTER)
        .op("KLIK_posisi_bannerRIGHT", &A::KLIK_posisi_bannerRIGHT);
    registerDialogOps(r);

    Record& s = shared;
    r.record("ADMOBFULLSETTING", shared)
        .LOMPAT_FIELD(Record, SHOW_INTER)
        .LOMPAT_FIELD(Record, admob_inter_isload)
        .LOMPAT_FIELD(Record, unityads_inter_isreadytoshow)
        .LOMPAT_FIELD(Record, Debugtext)
        .LOMPAT_FIELD(Record, detik_interval)
        .LOMPAT_FIELD(Record, detik_interval_inter)
        .LOMPAT_FIELD(Record, created)
        .LOMPAT_FIELD(Record, INTERNETSUDAHAKTIF)
        .LOMPAT_FIELD(Record, CHECKINTERNETstatic)
        .LOMPAT_FIELD(Record, refreshCHECKINTERNET)
        .LOMPAT_FIELD(Record, count_internet_OFFLINE)
        .LOMPAT_FIELD(Record, refreshBLOG)
        .LOMPAT_FIELD(Record, refreshBLOGDIALOG)
        .LOMPAT_FIELD(Record, WEB_BLOG_AKTIF)
        .LOMPAT_FIELD(Record, KEBANNED)
        .LOMPAT_FIELD(Record, ADMOBinter)
        .LOMPAT_FIELD(Record, ADMOBbanner)
        .LOMPAT_FIELD(Record, ADMOBnative)
        .LOMPAT_FIELD(Record, ADMOBreward)
        .LOMPAT_FIELD(Record, UNITYADSinter)
        .LOMPAT_FIELD(Record, UNITYADSbanner)
        .LOMPAT_FIELD(Record, UNITYADSnative)
        .LOMPAT_FIELD(Record, UNITYADSreward)
        .LOMPAT_FIELD(Record, App_ID)
        .LOMPAT_FIELD(Record, InterAdUnitID)
        .LOMPAT_FIELD(Record, BannerAdUnitID)
        .LOMPAT_FIELD(Record, NativeAdUnitID)
        .LOMPAT_FIELD(Record, RewardAdUnitID)
        .LOMPAT_FIELD(Record, InterAdUnitID_original)
        .LOMPAT_FIELD(Record, BannerAdUnitID_original)
        .LOMPAT_FIELD(Record, NativeAdUnitID_original)
        .LOMPAT_FIELD(Record, RewardAdUnitID_original)
        .LOMPAT_FIELD(Record, interval_inter_backup)
        .LOMPAT_FIELD(Record, interval_banner_backup)
        .LOMPAT_FIELD(Record, interval_native_backup)
        .LOMPAT_FIELD(Record, interval_reward_backup)
        .LOMPAT_FIELD(Record, interval_admob_backup_langsungNOL)
        .LOMPAT_FIELD(Record, _gameIdUnity)
        .LOMPAT_FIELD(Record, _unityadsinterAdUnitId_UTAMA)
        .LOMPAT_FIELD(Record, _unityadsinterAdUnitId)
        .LOMPAT_FIELD(Record, _unityadsinterAdUnitId2)
        .LOMPAT_FIELD(Record, _unityadsinterAdUnitId1_backup)
        .LOMPAT_FIELD(Record, _unityadsinterAdUnitId2_backup)
        .LOMPAT_FIELD(Record, _unityadsbannerAdUnitId)
        .LOMPAT_FIELD(Record, _unityadsnativeAdUnitId)
        .LOMPAT_FIELD(Record, _unityadsrewardAdUnitId)
        .LOMPAT_FIELD(Record, unityads_instal_complete)
        .LOMPAT_FIELD(Record, CONSENT_AKTIF)
        .LOMPAT_FIELD(Record, hybrid_native_banner)
        .LOMPAT_FIELD(Record, aktifkan_banner_unityads)
        .LOMPAT_FIELD(Record, HPK_ADREQUEST)
        .LOMPAT_FIELD(Record, HPK_ADREQUEST_HYBRID)
        .LOMPAT_FIELD(Record, HPK_ADREQUEST_ALL)
        .LOMPAT_FIELD(Record, interval_hpk_hybrid)
        .LOMPAT_FIELD(Record, FULL_HPK_inter)
        .LOMPAT_FIELD(Record, FULL_HPK_banner)
        .LOMPAT_FIELD(Record, FULL_HPK_native)
        .LOMPAT_FIELD(Record, nomorhpk_inter)
        .LOMPAT_FIELD(Record, nomorhpk_banner)
        .LOMPAT_FIELD(Record, nomorhpk_native)
        .LOMPAT_FIELD(Record, unityads_reward_isready)
        .LOMPAT_FIELD(Record, REWARD_ISLOAD)
        .LOMPAT_FIELD(Record, NATIVE_REFRESH)
        .LOMPAT_FIELD(Record, DAPETREWARD)
        .LOMPAT_FIELD(Record, SHOW_Banner_TOP)
        .LOMPAT_FIELD(Record, SHOW_Banner_BOTTOM)
        .LOMPAT_FIELD(Record, HIDE_Banner)
        .LOMPAT_FIELD(Record, SHOW_REWARD)
        .LOMPAT_FIELD(Record, posisi__LEFT)
        .LOMPAT_FIELD(Record, posisi__CENTER)
        .LOMPAT_FIELD(Record, posisi__RIGHT)
        .LOMPAT_FIELD(Record, size__SMALL)
        .LOMPAT_FIELD(Record, size__NORMAL)
        .LOMPAT_FIELD(Record, size__BIG)
        .LOMPAT_STORED(Record, detik_bermain)
        .LOMPAT_STORED(Record, menit_bermain)
        .LOMPAT_FIELD(Record, count_REWARD)
        .LOMPAT_FIELD(Record, JUDUL_SEMUA_DIALOG)
        .LOMPAT_FIELD(Record, URL_SEMUA_DIALOG)
        .LOMPAT_FIELD(Record, urlPRIVACYstatic)
        .LOMPAT_STORED(Record, npaValue)
        .LOMPAT_STORED(Record, SAVE_SUDAH_RATE)
        .LOMPAT_FIELD(Record, count_REFRESH_SCENE)
        .LOMPAT_FIELD(Record, IKLAN_TEXT_AKTIF)
        .LOMPAT_FIELD(Record, IKLAN_TEXT_interval)
        .LOMPAT_FIELD(Record, link_YOUTUBE)
        .LOMPAT_STORED(Record, SAVE_Tanggal)
        .LOMPAT_STORED(Record, SAVE_Tanggal_string);
    // These members are arrays, so they go through sharedList and not the field macro; the first
    // one yields "InterAdUnitID_backup1" for element 0.
    sharedList(r, s.InterAdUnitID_backup, "InterAdUnitID_backup", "");
    sharedList(r, s.BannerAdUnitID_backup, "BannerAdUnitID_backup", "");
    sharedList(r, s.RewardAdUnitID_backup, "RewardAdUnitID_backup", "");
    sharedList(r, s.hpk_inter, "hpk_", "_inter");
    sharedList(r, s.hpk_banner, "hpk_", "_banner");
    sharedList(r, s.hpk_native, "hpk_", "_native");
}

// ---- Creation and start ----

void ADMOBFULLSETTING::onCreate() {
    // The created flag lives in the record, not in the object, which is how a second copy can tell
    // that a manager already exists. duplicate_ must be set before leaving, since the other hooks
    // test it to keep this copy from touching the record.
    if (shared.created) {
        // A later copy (its scene loaded again) leaves the first manager's state alone.
        duplicate_ = true;
        world().destroy(object());
        return;
    }
    // Both values start equal and onFrame compares with a strict "greater than", so an
    // interstitial is not yet due at 40 against 40. One counted frame, say 0.02 seconds, makes it
    // 40.02 and the next request passes.
    shared.detik_interval = 40;
    shared.detik_interval_inter = 40;
    world().keepAcrossScenes(object());
    shared.created = true;
    _consentController = &world().ads().consent();
    world().ads().secondary().setListener(this);
    // Settings only fill in what is still empty, so an identifier already present in the record
    // wins.
    if (shared._gameIdUnity.empty()) shared._gameIdUnity = world().settings().get("secondaryGameId");
    if (shared.link_YOUTUBE.empty()) shared.link_YOUTUBE = world().settings().get("videoChannel");
}

void ADMOBFULLSETTING::onDestroy() {
    // Only the manager that installed itself as listener removes itself. Without the test,
    // destroying a later copy would cut the first manager off from the secondary network's events.
    if (!duplicate_) world().ads().secondary().setListener(nullptr);
}

// Places a new object at the manager's own position and rotation. A null template gives a null
// result, so optional panels may be left unset, and callers that use the result must test it.
Object* ADMOBFULLSETTING::spawnHere(const Template* t) {
    if (!t) return nullptr;
    return &world().spawn(*t, object().transform().position(), object().transform().rotation());
}

// Loads the stored state and opens the panels due at launch. The order counts: the page address is
// built before the internet check starts, because a successful check begins the page routines.
void ADMOBFULLSETTING::onStart() {
    if (duplicate_) return;
    Record& s = shared;
    PrefStore& prefs = world().prefs();
    const std::string& scene = world().activeScene().name;

    s.interval_inter_backup = s.interval_banner_backup = s.interval_native_backup = s.interval_reward_backup = 1;
    // The quest button is hidden if the feature is off or the game starts in a menu scene; later
    // scene loads decide again from the new scene's name.
    if (!QUEST_JAM_AKTIF || contains(scene, "mainmenu") || contains(scene, "MAINMENU"))
        setActive(Btn_questjam, false);
    s.urlPRIVACYstatic = urlPRIVACY;

    s.SAVE_Tanggal = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, SAVE_Tanggal), 0);
    s.SAVE_Tanggal_string = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, SAVE_Tanggal_string), "");
    if (AKTIF_DAILY_REWARD) {
        std::string today = world().os().today().text();
        // The test is for a different date, not a later one, so a changed device date also counts
        // as a new day. With nothing stored the count is 0 and the date text empty, so the first
        // run becomes day 1. Both values are saved together; if the date were not stored, the next
        // start on the same day would count again and spawn the panel again.
        if (s.SAVE_Tanggal_string != today) {
            s.SAVE_Tanggal = addClamped(s.SAVE_Tanggal, 1);
            s.SAVE_Tanggal_string = today;
            LOMPAT_SAVE(prefs, s, SAVE_Tanggal);
            LOMPAT_SAVE(prefs, s, SAVE_Tanggal_string);
            Log::line(std::string("a new day of play: ").append(today).append(", day ").append(numberText(s.SAVE_Tanggal)));
            spawnHere(PANEL_DAILY_CHECK_REWARD);
        }
    }

    s.detik_bermain = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, detik_bermain), 0.f);
    s.menit_bermain = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, menit_bermain), 0.f);
    buildMainPageAddress(world().os().packageIdentifier);
    randomdialogGAMBAR = storedFieldValue(prefs, LOMPAT_STORE_FIELD(ADMOBFULLSETTING, randomdialogGAMBAR), 1);
    // The ready panel waits until this passes 60, so starting at 30 leaves about 30 seconds of
    // counted time before the first reward is offered.
    s.count_REWARD = 30;
    internetharusaktifsave = storedFieldValue(prefs, LOMPAT_STORE_FIELD(ADMOBFULLSETTING, internetharusaktifsave), 0);

    startRoutine("checkINTERNET", checkINTERNET());
    debug("MULAI checkINTERNET");

    LOMPAT_LOAD(prefs, s, SAVE_SUDAH_RATE);
    LOMPAT_LOAD(prefs, s, npaValue);
    // A non-zero npaValue brings up the consent panel, and its reference is kept so that it can be
    // reached later.
    if (s.npaValue != 0)
        if (Object* panel = spawnHere(PANEL_GDPR)) consentPanel_ = panel->ref();

    // From here on onSceneLoaded does its work; a scene load reported before this point is
    // ignored, as the stored values it relies on were not read yet.
    subscribed_ = true;

    // A missing value reads as 1, and each failed check adds one and saves it. Two failures
    // therefore store 3, which exceeds 2 and brings up the notice at the next start.
    s.count_internet_OFFLINE = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, count_internet_OFFLINE), 1);
    if (s.count_internet_OFFLINE > 2 && !dialoginternetaktifsekali) {
        spawnHere(internetnotif);
        dialoginternetaktifsekali = true;
    }
    // A second, independent reason for the same notice. dialoginternetaktifsekali keeps the two
    // conditions from spawning it twice.
    if (internetharusaktifsave >= 1 && !dialoginternetaktifsekali) {
        spawnHere(internetnotif);
        dialoginternetaktifsekali = true;
    }
}

// ---- Internet check ----

Routine ADMOBFULLSETTING::checkINTERNET() {
    Record& s = shared;
    // The local copy keeps this request alive and distinct: www is shared with the page routines
    // and may point to another request by the time this one finishes.
    auto request = www = world().http().get(world().settings().get("probeUrl"));
    co_await waitUntilDone(*request);
    if (request->error()) {
        // Counting from 0, failures at 0 to 499 each start another try, so 500 retries follow the
        // first request and the next failure ends the chain. No delay is added between tries
        // beyond the request itself.
        if (s.refreshCHECKINTERNET <= 499) {
            s.count_internet_OFFLINE = addClamped(s.count_internet_OFFLINE, 1);
            LOMPAT_SAVE(world().prefs(), s, count_internet_OFFLINE);
            ++s.refreshCHECKINTERNET;
            debug(std::string("\n internet harus aktif").append(numberText(s.refreshCHECKINTERNET)));
            startRoutine("checkINTERNET", checkINTERNET());
        } else {
            debug(std::string("\n internet error STOP COROUTINE, INTERNET ALWAYS OFFLINE +")
                      .append(numberText(s.count_internet_OFFLINE)));
        }
        co_return;
    }
    startRoutine("runSETTING_DIALOG", runSETTING_DIALOG());
    debug("\n check internet sudah aktif via google  ");
    s.INTERNETSUDAHAKTIF = true;
    // In test mode the ad start is requested right here, and only for the networks whose test flag
    // is set, without waiting for a settings page.
    if (MODE_TEST) {
        debug("\n MODETEST aktif tidak load ads_active");
        if (test_iklan_admob) {
            debug("\n test_iklan_admob aktif  load ads_active");
            ADS_ACTIVE();
        }
        if (test_iklan_unity) {
            debug("\n test_iklan_unity aktif  load ads_active");
            ADS_ACTIVE();
        }
    }
}

// ---- Every frame ----

void ADMOBFULLSETTING::onFrame() {
    if (duplicate_) return;
    Record& s = shared;
    World& w = world();
    const float dt = static_cast<float>(w.time().deltaTime);

    // The limit is 1000 plus tambahan_textlenght: 1000 by default, 6000 once the console gesture
    // has opened the panel, 7000 after KLIK_SHOW_ALL_HTTPTEXT. Text over the limit is replaced
    // whole, not shortened. The sum is made in a wide signed type so that a large or negative
    // extra cannot wrap.
    if (static_cast<long long>(s.Debugtext.size()) > static_cast<long long>(tambahan_textlenght) + 1000)
        s.Debugtext.assign("\nreset text\n");

    Input& in = w.input();
    // The console gesture is a click while Escape is held. Five clicks raise count_debug from 0 to
    // 5 and the sixth opens the panel. Letting go of Escape does not reset the count, so the
    // clicks may be spread over several holds.
    if (in.getKey(Key::Escape)) {
        Log::line("escape pencet");
        if (in.getMouseButtonDown(0)) {
            Log::line("mouse pencet");
            if (count_debug < 5) {
                ++count_debug;
            } else {
                tambahan_textlenght = 5000;
                setActive(PANEL_DEBUG, true);
                DEBUG_sudah_aktif = true;
                count_debug = 0;
            }
        }
    }

    // This request is handled before the online test below, since it is needed most while no check
    // has succeeded; placed after it, the flag could not restart a failed chain.
    if (s.CHECKINTERNETstatic) {
        startRoutine("checkINTERNET", checkINTERNET());
        s.CHECKINTERNETstatic = false;
    }
    // While offline, posted show and hide flags stay set and are served once the check succeeds.
    // The interval counters and the play clock also stand still until then.
    if (!s.INTERNETSUDAHAKTIF) return;

    if (s.SHOW_Banner_BOTTOM) {
        BANNER_SHOW_BOTTOM_xx();
        s.SHOW_Banner_BOTTOM = false;
    }
    if (s.SHOW_Banner_TOP) {
        BANNER_SHOW_TOP_xx();
        s.SHOW_Banner_TOP = false;
    }
    // Hiding comes after both show requests, so if a show and a hide are pending in the same frame
    // the banner ends up hidden. OnSceneLoaded depends on this order when it clears HIDE_Banner.
    if (s.HIDE_Banner) {
        BANNER_HIDE_xx();
        s.HIDE_Banner = false;
    }

    // A request that comes too early is dropped, not kept for later: with 12 seconds counted
    // against 40 it only writes a debug line, and the caller has to post it again.
    if (s.SHOW_INTER) {
        if (s.detik_interval > s.detik_interval_inter) {
            INTER_SHOW();
            debug("\nDETIKWAKTU >60 lsg show inter karna belom show dari tadi");
        } else {
            debug(std::string("\nDETIKWAKTU=")
                      .append(numberText(s.detik_interval))
                      .append("/")
                      .append(numberText(s.detik_interval_inter)));
        }
        s.SHOW_INTER = false;
    }
    if (s.SHOW_REWARD) {
        REWARD_SHOW();
        s.SHOW_REWARD = false;
    }

    // The panel reference can be empty, hence the test before each use. The waiting time grows
    // only while rewards are enabled and one is loaded; if either stops being true the panel hides
    // and count_REWARD keeps its value.
    Object* ready = PANEL_readyREWARD.get();
    if (!AKTIFKAN_REWARD || !s.REWARD_ISLOAD) {
        if (ready) ready->setActive(false);
    } else if (s.count_REWARD > 60) {
        if (ready) ready->setActive(true);
    } else {
        if (ready) ready->setActive(false);
        s.count_REWARD += dt;
    }

    s.detik_interval += dt;

    PrefStore& prefs = w.prefs();
    // Seconds are saved every frame, so a sudden end of the app loses very little play time. At 60
    // or more the next frame adds one minute and sets the seconds to 1: 59.99 plus 0.02 gives
    // 60.01, then the following frame stores 1.
    if (s.detik_bermain < 60) {
        s.detik_bermain += dt;
        LOMPAT_SAVE(prefs, s, detik_bermain);
    } else {
        // At the first rollover a console that was never opened is destroyed, leaving no panel for
        // the Escape gesture. As the seconds carry over between runs this can come early: a stored
        // 45 leaves about 15 seconds. DEBUG_sudah_destroy keeps it from being repeated.
        if (!DEBUG_sudah_aktif && !DEBUG_sudah_destroy) {
            if (Object* panel = PANEL_DEBUG.get()) w.destroy(*panel);
            DEBUG_sudah_destroy = true;
        }
        s.detik_bermain = 1;
        s.menit_bermain += 1;
        LOMPAT_SAVE(prefs, s, detik_bermain);
        LOMPAT_SAVE(prefs, s, menit_bermain);
    }
}

// ---- Scene loads ----

void ADMOBFULLSETTING::onSceneLoaded(const SceneInfo& scene) {
    if (duplicate_ || !subscribed_) return;
    OnSceneLoaded(scene);
}

void ADMOBFULLSETTING::OnSceneLoaded(const SceneInfo& scene) {
    Record& s = shared;
    if (s.INTERNETSUDAHAKTIF) {
        // The button shows only in scenes whose name marks them as game scenes. Any name with
        // "gameplay" also contains "game", so the shorter tests already cover the longer ones.
        if (QUEST_JAM_AKTIF)
            if (Object* b = Btn_questjam.get()) {
                const std::string& n = scene.name;
                b->setActive(contains(n, "gameplay") || contains(n, "GAMEPLAY") || contains(n, "game") || contains(n, "GAME"));
            }
        APP_REVIEW_REQUEST();
        if (s.WEB_BLOG_AKTIF) SHOW_DIALOG_IMAGE_ADS();
    }
    // A pause left by the previous scene would freeze the new one. Only an exact 0 is changed; a
    // slowed scale such as 0.5 is kept.
    if (world().time().timeScale == 0) world().time().timeScale = 1;
    // The new scene's banner toggles woke before this hook. A show request they raised
    // must not be undone by the hide meant for the old scene's banner (or by one its
    // panels asked for as they went), so that banner is hidden now and their request
    // runs on the next frame.
    if (s.SHOW_Banner_TOP || s.SHOW_Banner_BOTTOM) {
        if (s.INTERNETSUDAHAKTIF) BANNER_HIDE_xx();
        // onFrame serves the hide flag after the show flags, so leaving it set would remove the
        // banner that the new scene has just asked for.
        s.HIDE_Banner = false;
    } else {
        s.HIDE_Banner = true;
    }
    // This starts the log afresh for each scene, so lines written earlier in this method, for
    // example by the review request, are discarded as well.
    s.Debugtext.assign("\n GANTI SCENE HIDE BANNER");

    // A stored rating ends the prompts for good. Otherwise two loads raise the counter from 0 to
    // 2, and the third spawns the rating panel and returns it to 0, so the panel comes at every
    // third handled load.
    if (s.SAVE_SUDAH_RATE > 0) return;
    if (s.count_REFRESH_SCENE < 2) {
        ++s.count_REFRESH_SCENE;
        debug("\n count_REFRESH_SCENE +1");
    } else {
        spawnHere(PANELRATEUS);
        s.count_REFRESH_SCENE = 0;
    }
}

// Starts the check by hand and gives it a full set of 500 retries. The CHECKINTERNETstatic flag
// leaves the counter alone, so after an exhausted chain it gets a single request before giving up
// again.
void ADMOBFULLSETTING::KLIK_CHECKINTERNET() {
    startRoutine("checkINTERNET", checkINTERNET());
    shared.refreshCHECKINTERNET = 0;
    shared.refreshBLOG = 0;
}

// Reloading goes through the usual scene hook, so it also counts towards the rating prompt and
// resets the banner.
void ADMOBFULLSETTING::KLIK_REFRESH_SCENE() { world().loadScene(world().activeScene().buildIndex); }

// ---- Debug console ----

void ADMOBFULLSETTING::KLIK_SHOW_INSPECTOR() {
    // Appends current values to the debug text without clearing it, mixing the record's fields
    // with two of this object's own, iklan_HYBRID_INTER and count_INAPP_REVIEW. The total still
    // falls under the length limit in onFrame.
    const Record& s = shared;
    auto item = [](std::string_view label, std::string_view value) {
        debug(std::string(label).append(value).append("\n"));
    };
    debug(std::string("iklan_HYBRID_INTER=").append(flagText(iklan_HYBRID_INTER)));
    item(" _gameIdUnity = ", s._gameIdUnity);
    item(" count_internet_OFFLINE = ", numberText(s.count_internet_OFFLINE));
    item(" SAVE_SUDAH_RATE = ", numberText(s.SAVE_SUDAH_RATE));
    item(" count_REFRESH_SCENE = ", numberText(s.count_REFRESH_SCENE));
    item(" count_INAPP_REVIEW = ", numberText(count_INAPP_REVIEW));
    item(" BannerAdUnitID = ", s.BannerAdUnitID);
    item(" InterAdUnitID = ", s.InterAdUnitID);
    item(" NativeAdUnitID = ", s.NativeAdUnitID);
    item(" RewardAdUnitID = ", s.RewardAdUnitID);
}

void ADMOBFULLSETTING::KLIK_CLEAR_TEXT() { shared.Debugtext.assign("clear\n"); }

void ADMOBFULLSETTING::KLIK_SHOW_ALL_HTTPTEXT() {
    // Replaces the log with the dialog page followed by the main page. The raised limit must be in
    // place before the next frame tests the length; page text above 7000 in total is still wiped
    // by that test.
    shared.Debugtext.assign(texttosplitdialog).append("\n\n\n").append(texttosplit);
    tambahan_textlenght = 6000;
}

// ---- TEXTDEBUG ----

void TEXTDEBUG::registerType(Registry& r) { r.component<TEXTDEBUG>("TEXTDEBUG"); }

// The text element is looked up once and kept; without one on the object the pointer is null and
// the frame step does nothing.
void TEXTDEBUG::onStart() { text_ = object().get<Text>(); }

void TEXTDEBUG::onFrame() {
    // The whole text is assigned each frame, so clears and resets of the log show up without any
    // notification.
    if (text_) text_->text = ADMOBFULLSETTING::shared.Debugtext;
}

}  // namespace lompat
