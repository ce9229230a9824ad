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
#include "engine/ui/ui.h"
#include "game/ads/page_text.h"

namespace lompat {

ADMOBFULLSETTING::Record ADMOBFULLSETTING::shared;

namespace {

template <std::size_t N>
void sharedList(Registry& r, std::array<std::string, N>& items, std::string_view before, std::string_view after) {
    for (std::size_t k = 0; k < N; ++k)
        r.shared("ADMOBFULLSETTING", std::string(before).append(std::to_string(k + 1)).append(after), &items[k]);
}

}  // namespace

void ADMOBFULLSETTING::registerType(Registry& r) {
    using A = ADMOBFULLSETTING;
    // The line lists of the pages (STRINGSETTING, STRINGSETTING_dialog and the record's
    // references to them) are views into one text, not lists of strings, so they are no
    // fields here; texttosplit and texttosplitdialog hold the same text, and code reads the
    // lists directly.
    r.component<A>("ADMOBFULLSETTING")
        .field("MODE_TEST", &A::MODE_TEST)
        .field("test_iklan_admob", &A::test_iklan_admob)
        .field("test_iklan_unity", &A::test_iklan_unity)
        .field("internetharusaktifsave", &A::internetharusaktifsave)
        .field("internetnotif", &A::internetnotif)
        .field("dialoginternetaktifsekali", &A::dialoginternetaktifsekali)
        .field("urlSETTING", &A::urlSETTING)
        .field("urlSETTING_awal", &A::urlSETTING_awal)
        .field("package_urlSETTING", &A::package_urlSETTING)
        .field("package_urlSETTINGreplace", &A::package_urlSETTINGreplace)
        .field("package_urlSETTINGmax39", &A::package_urlSETTINGmax39)
        .field("urlSETTING_DIALOG", &A::urlSETTING_DIALOG)
        .field("_backup_urlSETTING", &A::_backup_urlSETTING)
        .field("_backup_urlSETTING_DIALOG", &A::_backup_urlSETTING_DIALOG)
        .field("splitters", &A::splitters)
        .field("texttosplit", &A::texttosplit)
        .field("texttosplitdialog", &A::texttosplitdialog)
        .field("BACKUP_ADS_LOADED", &A::BACKUP_ADS_LOADED)
        .field("refresh_admobinter", &A::refresh_admobinter)
        .field("refresh_admobreward", &A::refresh_admobreward)
        .field("hybridinterval", &A::hybridinterval)
        .field("iklan_HYBRID_INTER", &A::iklan_HYBRID_INTER)
        .field("nomor_unityadsinter", &A::nomor_unityadsinter)
        .field("refresh_unityinter_error", &A::refresh_unityinter_error)
        .field("refresh_unityreward", &A::refresh_unityreward)
        .field("BANNER_TOP_POSITION", &A::BANNER_TOP_POSITION)
        .field("AKTIFKAN_REWARD", &A::AKTIFKAN_REWARD)
        .field("PANEL_readyREWARD", &A::PANEL_readyREWARD)
        .field("PANEL_TERIMAREWARD", &A::PANEL_TERIMAREWARD)
        .field("urlGAMBAR", &A::urlGAMBAR)
        .field("randomdialogGAMBAR", &A::randomdialogGAMBAR)
        .field("dialog_biasa_aktif", &A::dialog_biasa_aktif)
        .field("dialog_khusus_aktif", &A::dialog_khusus_aktif)
        .field("dialog_banned_aktif", &A::dialog_banned_aktif)
        .field("Panel_Dialog_Gambar", &A::Panel_Dialog_Gambar)
        .field("dialogGAMBAR", &A::dialogGAMBAR)
        .field("PANEL_GDPR", &A::PANEL_GDPR)
        .field("urlPRIVACY", &A::urlPRIVACY)
        .field("PANELRATEUS", &A::PANELRATEUS)
        .field("count_INAPP_REVIEW", &A::count_INAPP_REVIEW)
        .field("AKTIF_DAILY_REWARD", &A::AKTIF_DAILY_REWARD)
        .field("PANEL_DAILY_CHECK_REWARD", &A::PANEL_DAILY_CHECK_REWARD)
        .field("QUEST_JAM_AKTIF", &A::QUEST_JAM_AKTIF)
        .field("Btn_questjam", &A::Btn_questjam)
        .field("tambahan_textlenght", &A::tambahan_textlenght)
        .field("count_debug", &A::count_debug)
        .field("PANEL_DEBUG", &A::PANEL_DEBUG)
        .field("DEBUG_sudah_aktif", &A::DEBUG_sudah_aktif)
        .field("DEBUG_sudah_destroy", &A::DEBUG_sudah_destroy)
        .op("KLIK_REFRESH_SCENE", &A::KLIK_REFRESH_SCENE)
        .op("KLIK_SHOW_INSPECTOR", &A::KLIK_SHOW_INSPECTOR)
        .op("KLIK_CLEAR_TEXT", &A::KLIK_CLEAR_TEXT)
        .op("KLIK_SHOW_ALL_HTTPTEXT", &A::KLIK_SHOW_ALL_HTTPTEXT)
        .op("ADS_ACTIVE", &A::ADS_ACTIVE)
        .op("REQ_BACKUP_ADS", &A::REQ_BACKUP_ADS)
        .op("KLIK_OpenAdInspector", &A::KLIK_OpenAdInspector);

    Record& s = shared;
    auto field = [&r](const char* name, auto* storage) { r.shared("ADMOBFULLSETTING", name, storage); };
#define LOMPAT_SHARED(name) field(#name, &s.name)
    LOMPAT_SHARED(SHOW_INTER);
    LOMPAT_SHARED(admob_inter_isload);
    LOMPAT_SHARED(unityads_inter_isreadytoshow);
    LOMPAT_SHARED(Debugtext);
    LOMPAT_SHARED(detik_interval);
    LOMPAT_SHARED(detik_interval_inter);
    LOMPAT_SHARED(created);
    LOMPAT_SHARED(INTERNETSUDAHAKTIF);
    LOMPAT_SHARED(CHECKINTERNETstatic);
    LOMPAT_SHARED(refreshCHECKINTERNET);
    LOMPAT_SHARED(count_internet_OFFLINE);
    LOMPAT_SHARED(refreshBLOG);
    LOMPAT_SHARED(refreshBLOGDIALOG);
    LOMPAT_SHARED(WEB_BLOG_AKTIF);
    LOMPAT_SHARED(KEBANNED);
    LOMPAT_SHARED(ADMOBinter);
    LOMPAT_SHARED(ADMOBbanner);
    LOMPAT_SHARED(ADMOBnative);
    LOMPAT_SHARED(ADMOBreward);
    LOMPAT_SHARED(UNITYADSinter);
    LOMPAT_SHARED(UNITYADSbanner);
    LOMPAT_SHARED(UNITYADSnative);
    LOMPAT_SHARED(UNITYADSreward);
    LOMPAT_SHARED(App_ID);
    LOMPAT_SHARED(InterAdUnitID);
    LOMPAT_SHARED(BannerAdUnitID);
    LOMPAT_SHARED(NativeAdUnitID);
    LOMPAT_SHARED(RewardAdUnitID);
    LOMPAT_SHARED(InterAdUnitID_original);
    LOMPAT_SHARED(BannerAdUnitID_original);
    LOMPAT_SHARED(NativeAdUnitID_original);
    LOMPAT_SHARED(RewardAdUnitID_original);
    LOMPAT_SHARED(interval_inter_backup);
    LOMPAT_SHARED(interval_banner_backup);
    LOMPAT_SHARED(interval_native_backup);
    LOMPAT_SHARED(interval_reward_backup);
    LOMPAT_SHARED(interval_admob_backup_langsungNOL);
    LOMPAT_SHARED(_gameIdUnity);
    LOMPAT_SHARED(_unityadsinterAdUnitId_UTAMA);
    LOMPAT_SHARED(_unityadsinterAdUnitId);
    LOMPAT_SHARED(_unityadsinterAdUnitId2);
    LOMPAT_SHARED(_unityadsinterAdUnitId1_backup);
    LOMPAT_SHARED(_unityadsinterAdUnitId2_backup);
    LOMPAT_SHARED(_unityadsbannerAdUnitId);
    LOMPAT_SHARED(_unityadsnativeAdUnitId);
    LOMPAT_SHARED(_unityadsrewardAdUnitId);
    LOMPAT_SHARED(unityads_instal_complete);
    LOMPAT_SHARED(CONSENT_AKTIF);
    LOMPAT_SHARED(hybrid_native_banner);
    LOMPAT_SHARED(aktifkan_banner_unityads);
    LOMPAT_SHARED(HPK_ADREQUEST);
    LOMPAT_SHARED(HPK_ADREQUEST_HYBRID);
    LOMPAT_SHARED(HPK_ADREQUEST_ALL);
    LOMPAT_SHARED(interval_hpk_hybrid);
    LOMPAT_SHARED(FULL_HPK_inter);
    LOMPAT_SHARED(FULL_HPK_banner);
    LOMPAT_SHARED(FULL_HPK_native);
    LOMPAT_SHARED(nomorhpk_inter);
    LOMPAT_SHARED(nomorhpk_banner);
    LOMPAT_SHARED(nomorhpk_native);
    LOMPAT_SHARED(unityads_reward_isready);
    LOMPAT_SHARED(REWARD_ISLOAD);
    LOMPAT_SHARED(NATIVE_REFRESH);
    LOMPAT_SHARED(DAPETREWARD);
    LOMPAT_SHARED(SHOW_Banner_TOP);
    LOMPAT_SHARED(SHOW_Banner_BOTTOM);
    LOMPAT_SHARED(HIDE_Banner);
    LOMPAT_SHARED(SHOW_REWARD);
    LOMPAT_SHARED(posisi__LEFT);
    LOMPAT_SHARED(posisi__CENTER);
    LOMPAT_SHARED(posisi__RIGHT);
    LOMPAT_SHARED(size__SMALL);
    LOMPAT_SHARED(size__NORMAL);
    LOMPAT_SHARED(size__BIG);
    LOMPAT_SHARED(detik_bermain);
    LOMPAT_SHARED(menit_bermain);
    LOMPAT_SHARED(count_REWARD);
    LOMPAT_SHARED(JUDUL_SEMUA_DIALOG);
    LOMPAT_SHARED(URL_SEMUA_DIALOG);
    LOMPAT_SHARED(urlPRIVACYstatic);
    LOMPAT_SHARED(npaValue);
    LOMPAT_SHARED(SAVE_SUDAH_RATE);
    LOMPAT_SHARED(count_REFRESH_SCENE);
    LOMPAT_SHARED(IKLAN_TEXT_AKTIF);
    LOMPAT_SHARED(IKLAN_TEXT_interval);
    LOMPAT_SHARED(link_YOUTUBE);
    LOMPAT_SHARED(SAVE_Tanggal);
    LOMPAT_SHARED(SAVE_Tanggal_string);
#undef LOMPAT_SHARED
    sharedList(r, s.InterAdUnitID_backup, "InterAdUnitID_backup", "");
    sharedList(r, s.BannerAdUnitID_backup, "BannerAdUnitID_backup", "");
    sharedList(r, s.RewardAdUnitID_backup, "RewardAdUnitID_backup", "");
    sharedList(r, s.hpk_inter, "hpk_", "_inter");
    sharedList(r, s.hpk_banner, "hpk_", "_banner");
    sharedList(r, s.hpk_native, "hpk_", "_native");
    r.record("ADMOBFULLSETTING", [] { shared = Record{}; });
}

// ---- Creation and start ----

void ADMOBFULLSETTING::onCreate() {
    if (shared.created) {
        // A later copy (its scene loaded again) leaves the first manager's state alone.
        duplicate_ = true;
        world().destroy(object());
        return;
    }
    shared.detik_interval = 40;
    shared.detik_interval_inter = 40;
    world().keepAcrossScenes(object());
    shared.created = true;
    _consentController = &world().ads().consent();
    if (shared._gameIdUnity.empty()) shared._gameIdUnity = world().settings().get("secondaryGameId");
    if (shared.link_YOUTUBE.empty()) shared.link_YOUTUBE = world().settings().get("videoChannel");
}

void ADMOBFULLSETTING::spawnHere(const Template* t) {
    if (!t) return;
    world().spawn(*t, object().transform().position(), object().transform().rotation());
}

void ADMOBFULLSETTING::onStart() {
    if (duplicate_) return;
    Record& s = shared;
    PrefStore& prefs = world().prefs();
    const std::string& scene = world().activeScene().name;

    s.interval_inter_backup = s.interval_banner_backup = s.interval_native_backup = s.interval_reward_backup = 1;
    if (!QUEST_JAM_AKTIF || contains(scene, "mainmenu") || contains(scene, "MAINMENU"))
        setActive(Btn_questjam, false);
    s.urlPRIVACYstatic = urlPRIVACY;

    s.SAVE_Tanggal = prefs.getInt("SAVE_Tanggal", 0);
    s.SAVE_Tanggal_string = prefs.getString("SAVE_Tanggal_string", "");
    if (AKTIF_DAILY_REWARD) {
        std::string today = world().os().today().text();
        if (s.SAVE_Tanggal_string != today) {
            ++s.SAVE_Tanggal;
            prefs.setInt("SAVE_Tanggal", s.SAVE_Tanggal);
            prefs.setString("SAVE_Tanggal_string", today);
            s.SAVE_Tanggal_string = today;
            Log::line(std::string("a new day of play: ").append(today).append(", day ").append(numberText(s.SAVE_Tanggal)));
            spawnHere(PANEL_DAILY_CHECK_REWARD);
        }
    }

    s.detik_bermain = prefs.getFloat("detik_bermain", 0);
    s.menit_bermain = prefs.getFloat("menit_bermain", 0);
    buildMainPageAddress(world().os().packageIdentifier);
    randomdialogGAMBAR = prefs.getInt("randomdialogGAMBAR", 1);
    s.count_REWARD = 30;
    internetharusaktifsave = prefs.getInt("internetharusaktifsave", 0);

    startRoutine("checkINTERNET", checkINTERNET());
    debug("MULAI checkINTERNET");

    s.SAVE_SUDAH_RATE = prefs.getInt("SAVE_SUDAH_RATE", s.SAVE_SUDAH_RATE);
    s.npaValue = prefs.getInt("npaValue", s.npaValue);
    if (s.npaValue != 0) spawnHere(PANEL_GDPR);

    subscribed_ = true;

    s.count_internet_OFFLINE = prefs.getInt("count_internet_OFFLINE", 1);
    if (s.count_internet_OFFLINE > 2 && !dialoginternetaktifsekali) {
        spawnHere(internetnotif);
        dialoginternetaktifsekali = true;
    }
    if (internetharusaktifsave >= 1 && !dialoginternetaktifsekali) {
        spawnHere(internetnotif);
        dialoginternetaktifsekali = true;
    }
}

// ---- Internet check ----

Routine ADMOBFULLSETTING::checkINTERNET() {
    Record& s = shared;
    auto request = www = world().http().get(world().settings().get("probeUrl"));
    co_await waitUntilDone(*request);
    if (request->error()) {
        if (s.refreshCHECKINTERNET <= 499) {
            ++s.count_internet_OFFLINE;
            world().prefs().setInt("count_internet_OFFLINE", s.count_internet_OFFLINE);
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

    if (static_cast<long long>(s.Debugtext.size()) > static_cast<long long>(tambahan_textlenght) + 1000)
        s.Debugtext.assign("\nreset text\n");

    Input& in = w.input();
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

    if (s.CHECKINTERNETstatic) {
        startRoutine("checkINTERNET", checkINTERNET());
        s.CHECKINTERNETstatic = false;
    }
    if (!s.INTERNETSUDAHAKTIF) return;

    if (s.SHOW_Banner_BOTTOM) {
        BANNER_SHOW_BOTTOM_xx();
        s.SHOW_Banner_BOTTOM = false;
    }
    if (s.SHOW_Banner_TOP) {
        BANNER_SHOW_TOP_xx();
        s.SHOW_Banner_TOP = false;
    }
    if (s.HIDE_Banner) {
        BANNER_HIDE_xx();
        s.HIDE_Banner = false;
    }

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
    if (s.detik_bermain < 60) {
        s.detik_bermain += dt;
        prefs.setFloat("detik_bermain", s.detik_bermain);
    } else {
        if (!DEBUG_sudah_aktif && !DEBUG_sudah_destroy) {
            if (Object* panel = PANEL_DEBUG.get()) w.destroy(*panel);
            DEBUG_sudah_destroy = true;
        }
        s.detik_bermain = 1;
        s.menit_bermain += 1;
        prefs.setFloat("detik_bermain", s.detik_bermain);
        prefs.setFloat("menit_bermain", s.menit_bermain);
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
        if (QUEST_JAM_AKTIF)
            if (Object* b = Btn_questjam.get()) {
                const std::string& n = scene.name;
                b->setActive(contains(n, "gameplay") || contains(n, "GAMEPLAY") || contains(n, "game") || contains(n, "GAME"));
            }
        APP_REVIEW_REQUEST();
        if (s.WEB_BLOG_AKTIF) SHOW_DIALOG_IMAGE_ADS();
    }
    if (world().time().timeScale == 0) world().time().timeScale = 1;
    s.HIDE_Banner = true;
    s.Debugtext.assign("\n GANTI SCENE HIDE BANNER");

    if (s.SAVE_SUDAH_RATE > 0) return;
    if (s.count_REFRESH_SCENE < 2) {
        ++s.count_REFRESH_SCENE;
        debug("\n count_REFRESH_SCENE +1");
    } else {
        spawnHere(PANELRATEUS);
        s.count_REFRESH_SCENE = 0;
    }
}

void ADMOBFULLSETTING::KLIK_REFRESH_SCENE() { world().loadScene(world().activeScene().buildIndex); }

// ---- Debug console ----

void ADMOBFULLSETTING::KLIK_SHOW_INSPECTOR() {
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
    shared.Debugtext.assign(texttosplitdialog).append("\n\n\n").append(texttosplit);
    tambahan_textlenght = 6000;
}

// ---- TEXTDEBUG ----

void TEXTDEBUG::registerType(Registry& r) { r.component<TEXTDEBUG>("TEXTDEBUG"); }

void TEXTDEBUG::onStart() { text_ = object().get<Text>(); }

void TEXTDEBUG::onFrame() {
    if (text_) text_->text = ADMOBFULLSETTING::shared.Debugtext;
}

}  // namespace lompat
