// ADMOBFULLSETTING, settings pages: the dialog page routine runSETTING_DIALOG, the main
// page routine runSETTING, both line tables, and the retry ladder with its address
// changes and its early fall-back to the secondary network.
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/stored_field.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {
constexpr int kLastRetry = 299;  // a counter above this processes the failed answer as a page

// One console line for a page read whose table went past the page's end.
void noteMissingLines(const PageRead& page, std::string_view kind, std::string_view address) {
    std::string name(kind);
    if (!address.empty()) name.append(" ").append(address);
    std::string note = page.missingNote(name);
    if (!note.empty()) Log::line(note);
}

// Logs a failed fetch with the count so far, then counts it.
void countFailure(int& failures, std::string_view line) {
    ADMOBFULLSETTING::debug(std::string(line).append(numberText(failures)));
    ++failures;
}
}  // namespace

void ADMOBFULLSETTING::buildMainPageAddress(const std::string& packageIdentifier) {
    urlSETTING_awal = urlSETTING;
    MainPageAddresses forms = MainPageAddresses::of(packageIdentifier);
    package_urlSETTING = forms.identifier;
    package_urlSETTINGreplace = forms.dotless;
    package_urlSETTINGmax39 = forms.max39;
    urlSETTING = forms.first(urlSETTING_awal);
    debug(std::string("\n ganti www ke \n").append(urlSETTING));
}

void ADMOBFULLSETTING::fallBackToSecondary() {
    debug("\n load web blog error (ad_unit_admob mode offline kosong tidak di isi\n");
    for (std::string* id : {&shared.InterAdUnitID, &shared.BannerAdUnitID, &shared.NativeAdUnitID, &shared.RewardAdUnitID})
        *id = "unityads";
    debug("kebanned sementara true dan load iklan unity");
    ADS_ACTIVE();
}

void ADMOBFULLSETTING::markPageUseless() {
    debug("\n WEB_BLOG aktif tapi tidak contains text yang penting");
    shared.WEB_BLOG_AKTIF = false;
    debug("\n load web blog gagal atau web kosong");
    debug("\n web blog gk aktif,run ads unity");
    shared.KEBANNED = true;
}

Routine ADMOBFULLSETTING::runSETTING_DIALOG() {
    // The slot www is shared with the check and the main routine; this run keeps its own
    // reference, so a request started meanwhile cannot swap the answer under it.
    auto request = www = world().http().get(urlSETTING_DIALOG);
    co_await waitUntilDone(*request);

    int& failures = shared.refreshBLOGDIALOG;
    if (request->error() && failures <= kLastRetry) {
        countFailure(failures, "\n load web blog dialog error - refresh ");
        // The new run asks the address in force now; a change below counts from the next.
        startRoutine("runSETTING_DIALOG", runSETTING_DIALOG());
        if (failures == 30) {
            debug("\n ganti www ke backup \n");
            urlSETTING_DIALOG = _backup_urlSETTING_DIALOG;
        }
        if (failures == 50 && !test_iklan_admob && !test_iklan_unity) fallBackToSecondary();
        co_return;
    }

    if (!takeDialogPage(request->takeBody(), request->url())) {
        ADS_ACTIVE();
        startRoutine("runSETTING", runSETTING());
        debug(std::string("\n start www ke \n").append(urlSETTING));
        co_return;
    }
    startRoutine("runSETTING", runSETTING());
}

bool ADMOBFULLSETTING::takeDialogPage(std::string body, std::string_view address) {
    texttosplitdialog = takePageText(std::move(body));
    STRINGSETTING_dialog.reset();  // the old lines go first, unless the record still shares them
    STRINGSETTING_dialog = std::make_shared<const PageLines>(texttosplitdialog, splitters);
    if (!pageIsValid(STRINGSETTING_dialog.get())) {
        markPageUseless();
        return false;
    }
    debug("\n WEB_BLOG_DIALOG_AKTIF");
    shared.WEB_BLOG_AKTIF = true;
    shared.UNITYADSinter = shared.UNITYADSbanner = shared.UNITYADSnative = shared.UNITYADSreward = false;
    shared.STRINGSETTING_dialogstatic = STRINGSETTING_dialog;
    shared.count_internet_OFFLINE = 0;
    LOMPAT_SAVE(world().prefs(), shared, count_internet_OFFLINE);
    PageRead page(*STRINGSETTING_dialog, pageReads);
    applyDialogLines(page);
    noteMissingLines(page, "dialog page", address);
    return true;
}

void ADMOBFULLSETTING::applyDialogLines(PageRead& page) {
    // Line 1: the barred-app list.
    const std::string& id = world().os().packageIdentifier;
    if (auto barred = page.line(1)) {
        if (contains(*barred, id)) {
            shared.KEBANNED = true;
            debug("\n BLACKLIST DARI IKLAN ADMOB");
        } else {
            shared.KEBANNED = false;
            debug("\n IKLAN ADMOB bisa muncul");
        }
    }

    if (page.has(155, "iklantext=true")) {
        shared.IKLAN_TEXT_AKTIF = true;
        Log::line("iklantext=true");
    }

    if (auto internet = page.line(2)) {
        internetharusaktifsave = contains(*internet, "internetharusaktif=true") ? 100 : 0;
        LOMPAT_SAVE(world().prefs(), *this, internetharusaktifsave);
    }

    if (page.has(4, "hybrid_inter=true")) {
        iklan_HYBRID_INTER = true;
        debug("iklan_HYBRID_INTER=");
        debug(flagText(iklan_HYBRID_INTER));
    }
    if (page.has(5, "hybrid_reward=true")) debug("hybrid_reward=true");
    if (page.has(6, "hybrid_native=true")) debug("hybrid_native=true");
    if (page.has(7, "hybrid_nativebanner=true")) {
        shared.hybrid_native_banner = true;
        debug("hybrid_nativebanner=true");
    }
    if (page.has(7, "aktifkan_banner_unityads=true")) {
        shared.aktifkan_banner_unityads = true;
        debug("aktifkan_banner_unityads=true");
    }
    if (page.has(8, "interval_admob_backup_langsungNOL=true")) shared.interval_admob_backup_langsungNOL = true;

    // Line 3: keyword requests; the two longer switches contain the first one too.
    if (page.has(3, "hpk_adrequest=true")) {
        shared.HPK_ADREQUEST = true;
        debug("\n hpk adrequest TRUE \n");
        for (std::size_t k = 0; k < shared.hpk_inter.size(); ++k) page.take(80 + k, shared.hpk_inter[k]);
        for (std::size_t k = 0; k < shared.hpk_banner.size(); ++k) page.take(95 + k, shared.hpk_banner[k]);
        for (std::size_t k = 0; k < shared.hpk_native.size(); ++k) page.take(105 + k, shared.hpk_native[k]);
        shared.FULL_HPK_inter = shared.hpk_inter[0];
        shared.FULL_HPK_banner = shared.hpk_banner[0];
        shared.FULL_HPK_native = shared.hpk_native[0];
    }
    if (page.has(3, "hybrid_hpk_adrequest=true")) {
        shared.HPK_ADREQUEST_HYBRID = true;
        debug("\n HBRYID hpk adrequest TRUE \n");
    }
    if (page.has(3, "all_hpk_adrequest=true")) {
        shared.HPK_ADREQUEST_ALL = true;
        debug("\n ALL hpk adrequest TRUE \n");
    }

    page.take(70, shared.link_YOUTUBE);

    if (page.has(72, "detik_interval_inter=true")) {
        // A missing line 73 is told with the rest of the missing lines.
        if (auto line73 = page.line(73)) {
            if (auto seconds = parseSeconds(*line73)) {
                shared.detik_interval_inter = *seconds;
                debug(std::string("\n ").append(*page.line(72)).append("detiknya=").append(numberText(shared.detik_interval_inter)));
            } else {
                Log::line(std::string("dialog page line 73 is not a number; the interstitial interval stays ")
                              .append(numberText(shared.detik_interval_inter)));
            }
        }
    }
}

Routine ADMOBFULLSETTING::runSETTING() {
    auto request = www = world().http().get(urlSETTING);
    co_await waitUntilDone(*request);

    int& failures = shared.refreshBLOG;
    if (request->error() && failures <= kLastRetry) {
        countFailure(failures, "\n load web blog error - refresh ");
        startRoutine("runSETTING", runSETTING());
        MainPageAddresses forms = MainPageAddresses::of(package_urlSETTING);
        switch (failures) {
            case 20: urlSETTING = forms.at20(urlSETTING_awal); break;
            case 25: urlSETTING = forms.at25(urlSETTING_awal); break;
            case 33: urlSETTING = forms.at33(urlSETTING_awal); break;
            case 40:
                if (!test_iklan_admob && !test_iklan_unity) fallBackToSecondary();
                urlSETTING = forms.at40(_backup_urlSETTING);
                debug(std::string("\n ganti www ke backup ").append(urlSETTING));
                co_return;
            default: co_return;
        }
        debug(std::string("\n ganti www ke \n").append(urlSETTING));
        co_return;
    }

    takeMainPage(request->takeBody(), request->url());
    ADS_ACTIVE();
}

bool ADMOBFULLSETTING::takeMainPage(std::string body, std::string_view address) {
    texttosplit = takePageText(std::move(body));
    STRINGSETTING.reset();
    STRINGSETTING = std::make_shared<const PageLines>(texttosplit, splitters);
    if (!pageIsValid(STRINGSETTING.get())) {
        markPageUseless();
        return false;
    }
    debug("\n WEB_BLOG_AKTIF");
    shared.STRINGSETTINGstatic = STRINGSETTING;
    debug(std::string("\n load web SUKSES").append(pageLine(STRINGSETTING.get(), 0)));
    PageRead page(*STRINGSETTING, pageReads);
    applyMainLines(page);
    noteMissingLines(page, "main page", address);
    return true;
}

void ADMOBFULLSETTING::applyMainLines(PageRead& page) {
    Record& s = shared;
    page.take(12, s.App_ID);
    auto unit = [&](std::size_t i, std::string& id, std::string& original) {
        if (auto l = page.line(i)) id = original = *l;
    };
    unit(14, s.InterAdUnitID, s.InterAdUnitID_original);
    unit(16, s.BannerAdUnitID, s.BannerAdUnitID_original);
    unit(18, s.NativeAdUnitID, s.NativeAdUnitID_original);
    unit(20, s.RewardAdUnitID, s.RewardAdUnitID_original);
    for (std::size_t k = 0; k < s.InterAdUnitID_backup.size(); ++k) page.take(44 + k, s.InterAdUnitID_backup[k]);
    for (std::size_t k = 0; k < s.RewardAdUnitID_backup.size(); ++k) page.take(57 + k, s.RewardAdUnitID_backup[k]);
    for (std::size_t k = 0; k < s.BannerAdUnitID_backup.size(); ++k) page.take(68 + k, s.BannerAdUnitID_backup[k]);
    page.take(8, s._gameIdUnity);
    if (auto text = page.line(1)) debug(*text);
    SHOW_DIALOG_IMAGE_ADS();
    if (page.has(30, "hybrid_inter_khusus=true")) {
        iklan_HYBRID_INTER = true;
        debug("iklan_HYBRID_INTER=");
        debug(flagText(iklan_HYBRID_INTER));
    }
}

}  // namespace lompat
