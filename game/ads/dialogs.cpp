// ADMOBFULLSETTING, dialogs: the dialog choice and the image dialog, the dialog buttons,
// consent for personalised ads, the privacy options, rating and the in-app review.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/platform/picture.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {

constexpr std::size_t kSlots = 10;

// The one console line of a dialog picture that is not shown.
void pictureRefused(std::string_view address, std::string_view reason) {
    Log::line(std::string("dialog picture ").append(quotedText(address, kQuotedAddress)).append(" not shown: ").append(reason));
}

// Why the game does not request a page-given picture address ("" when it does): only web
// addresses, or bundled pages (which the HTTP clients keep inside content/pages).
std::string pictureAddressProblem(std::string_view address) {
    if (address.starts_with("file://pages/")) return "";
    std::string problem = webAddressProblem(address);
    if (problem == kNotHttp) problem = "not an http, https or bundled page address";
    return problem;
}

// A platform callback's result, waited on by a routine (co_await waitUntilDone).
struct Pending {
    bool finished = false;
    std::optional<std::string> error;
    int ticket = 0;
    bool done() const { return finished; }
};

}  // namespace

void ADMOBFULLSETTING::registerDialogOps(Registry& r) {
    using A = ADMOBFULLSETTING;
    r.component<A>("ADMOBFULLSETTING")
        .op("SHOW_DIALOG_IMAGE_ADS", &A::SHOW_DIALOG_IMAGE_ADS)
        .op("KLIK_GIALOG_GAMBAR", &A::KLIK_GIALOG_GAMBAR)
        .op("KLIK_CANCEL_GIALOG_GAMBAR", &A::KLIK_CANCEL_GIALOG_GAMBAR)
        .op("KLIK_DIALOG_BIASA", &A::KLIK_DIALOG_BIASA)
        .op("KLIK_DIALOG_BIASA2", &A::KLIK_DIALOG_BIASA2)
        .op("KLIK_DIALOG_BANNED", &A::KLIK_DIALOG_BANNED)
        .op("KLIK_RATEUS", &A::KLIK_RATEUS)
        .op("KLIK_ACCEPT_GDPR", &A::KLIK_ACCEPT_GDPR)
        .op("KLIK_CANCEL_GDPR", &A::KLIK_CANCEL_GDPR)
        .op("KLIK_LEARNMORE", &A::KLIK_LEARNMORE)
        .op("KLIK_YOUTUBE", &A::KLIK_YOUTUBE)
        .op("KLIK_EXIT", &A::KLIK_EXIT)
        .op("KLIK_OpenPrivacyOptions", &A::KLIK_OpenPrivacyOptions)
        .op("APP_REVIEW_REQUEST", &A::APP_REVIEW_REQUEST);
}

// ---- Dialog choice ----

void ADMOBFULLSETTING::takeDialog(PageRead& page, std::size_t titleLine) {
    page.take(titleLine, shared.JUDUL_SEMUA_DIALOG);
    page.take(titleLine + 1, shared.URL_SEMUA_DIALOG);
    page.take(titleLine + 2, urlGAMBAR);
}

void ADMOBFULLSETTING::takeRotatingSlot(PageRead& dialog) {
    // A stored counter of 1 or less takes slot 1; one above 10 takes nothing.
    const int k = randomdialogGAMBAR <= 1 ? 1 : randomdialogGAMBAR;
    if (k <= static_cast<int>(kSlots)) takeDialog(dialog, 4 * static_cast<std::size_t>(k) + 23);
    randomdialogGAMBAR = randomdialogGAMBAR >= static_cast<int>(kSlots) ? 1 : randomdialogGAMBAR + 1;
    LOMPAT_SAVE(world().prefs(), *this, randomdialogGAMBAR);
}

void ADMOBFULLSETTING::SHOW_DIALOG_IMAGE_ADS() {
    static const PageLines kNoPage;
    // Lines of a page not read (yet) are missing: their tests fail and nothing is taken.
    PageRead d(STRINGSETTING_dialog ? *STRINGSETTING_dialog : kNoPage);
    PageRead m(STRINGSETTING ? *STRINGSETTING : kNoPage, pageReads);
    const std::string& id = world().os().packageIdentifier;
    // The variant is chosen anew each time, so a dialog that was barred once does not
    // stay unclosable after a page that no longer bars it.
    dialog_biasa_aktif = dialog_khusus_aktif = dialog_banned_aktif = false;

    if (d.has(10, "dialogbiasa=true")) {
        if (auto listed = d.line(15); !(listed && contains(*listed, id))) {
            dialog_biasa_aktif = true;
            takeDialog(d, 11);
        } else {
            dialog_khusus_aktif = true;
            takeRotatingSlot(d);
        }
    }
    if (shared.KEBANNED && d.has(20, "dialogbanned=true")) {
        dialog_banned_aktif = true;
        takeDialog(d, 21);
    }
    if (d.has(25, "dialograndom=true")) takeRotatingSlot(d);
    if (m.has(33, "dialogfix=true")) takeDialog(m, 34);

    // The page checker's manager is never woken: it requests nothing.
    if (!started()) return;
    // A newer choice replaces a picture still on its way.
    stopRoutine("SHOW_DIALOG_GAMBAR_1");
    startRoutine("SHOW_DIALOG_GAMBAR_1", SHOW_DIALOG_GAMBAR_1());
}

// ---- Image dialog ----

Routine ADMOBFULLSETTING::SHOW_DIALOG_GAMBAR_1() {
    // The sprite is the picture as it arrives; the element's rectangle gives the dialog's
    // 1000 x 500 shape.
    const std::string address = urlGAMBAR;
    // A dialog still up from an earlier choice goes too: its OPEN would now lead to this
    // choice's address under the old picture.
    auto refuse = [&](std::string_view reason) {
        pictureRefused(address, reason);
        setActive(Panel_Dialog_Gambar, false);
    };
    if (const std::string problem = pictureAddressProblem(address); !problem.empty()) {
        refuse(problem);
        co_return;
    }
    auto request = world().http().get(address);
    co_await waitUntilDone(*request);
    if (request->error()) {
        refuse(*request->error());
        co_return;
    }
    // Decoded off the main thread, so no frame waits on a picture; a routine stopped
    // meanwhile drops the decode, which then stops at its next row or scan.
    auto decode = world().pictures().start(request->takeBody(), dialogPictureLimitsFrom(world().settings()));
    request.reset();
    co_await waitUntilDone(*decode);
    std::shared_ptr<Picture> picture = decode->picture();
    if (!picture) {
        refuse(decode->error());
        co_return;
    }
    decode.reset();
    Image* image = componentOf<Image>(dialogGAMBAR);
    Object* panel = Panel_Dialog_Gambar.get();
    if (!image || !panel) {
        refuse("the dialog has no picture element or panel");
        co_return;
    }
    image->picture = std::move(picture);
    // Shown afresh, so its title text reads the choice just made.
    panel->setActive(false);
    panel->setActive(true);
}

void ADMOBFULLSETTING::KLIK_GIALOG_GAMBAR() { world().os().openUrl(shared.URL_SEMUA_DIALOG); }

void ADMOBFULLSETTING::KLIK_CANCEL_GIALOG_GAMBAR() {
    if (dialog_banned_aktif) {
        world().os().openUrl(shared.URL_SEMUA_DIALOG);
        return;
    }
    setActive(Panel_Dialog_Gambar, false);
}

// ---- Other dialog buttons ----

void ADMOBFULLSETTING::openStorePage(World& w) {
    w.os().openUrl(w.settings().get("storeDetailsPrefix").append(w.os().packageIdentifier));
}

void ADMOBFULLSETTING::openDialogTarget(World& w) {
    if (shared.WEB_BLOG_AKTIF) w.os().openUrl(shared.URL_SEMUA_DIALOG);
    else openStorePage(w);
}

void ADMOBFULLSETTING::KLIK_DIALOG_BIASA() { openDialogTarget(world()); }
void ADMOBFULLSETTING::KLIK_DIALOG_BIASA2() { world().os().openUrl(shared.URL_SEMUA_DIALOG); }
void ADMOBFULLSETTING::KLIK_DIALOG_BANNED() { world().os().openUrl(shared.URL_SEMUA_DIALOG); }
void ADMOBFULLSETTING::KLIK_YOUTUBE() { world().os().openUrl(shared.link_YOUTUBE); }
void ADMOBFULLSETTING::KLIK_LEARNMORE() { world().os().openUrl(urlPRIVACY); }
void ADMOBFULLSETTING::KLIK_EXIT() { world().os().quit(); }

// ---- Consent and privacy options ----

void ADMOBFULLSETTING::storeConsent(World& w, int npa) {
    shared.npaValue = npa;
    LOMPAT_SAVE(w.prefs(), shared, npaValue);
}

void ADMOBFULLSETTING::KLIK_ACCEPT_GDPR() {
    storeConsent(world(), 0);
    // The question is a spawned copy: that copy goes (the template stays for later asks).
    if (Object* panel = consentPanel_.get()) {
        panel->setActive(false);
        world().destroy(*panel);
    }
}

void ADMOBFULLSETTING::KLIK_CANCEL_GDPR() {
    storeConsent(world(), 1);
    setActive(consentPanel_, false);
}

void ADMOBFULLSETTING::KLIK_OpenPrivacyOptions() {
    if (shared.CONSENT_AKTIF && _consentController) {
        _consentController->showPrivacyOptionsForm(guarded([](ADMOBFULLSETTING&, std::optional<std::string> error) {
            if (error) Log::line(std::string("Failed to show consent privacy form with error: ").append(*error));
            else Log::line("Privacy form opened successfully.");
        }));
        return;
    }
    if (Object* panel = spawnHere(PANEL_GDPR)) consentPanel_ = panel->ref();
}

// ---- Rating ----

void ADMOBFULLSETTING::rateUs(World& w) {
    // Added in 64 bits: a stored count near the top of an int must not wrap to "not rated".
    const long long rated = static_cast<long long>(shared.SAVE_SUDAH_RATE) + 10;
    shared.SAVE_SUDAH_RATE = rated > INT32_MAX ? INT32_MAX : static_cast<int>(rated);
    LOMPAT_SAVE(w.prefs(), shared, SAVE_SUDAH_RATE);
    openStorePage(w);
}

void ADMOBFULLSETTING::KLIK_RATEUS() { rateUs(world()); }

// ---- In-app review ----

void ADMOBFULLSETTING::APP_REVIEW_REQUEST() {
    PrefStore& prefs = world().prefs();
    LOMPAT_LOAD(prefs, *this, count_INAPP_REVIEW);
    if (count_INAPP_REVIEW <= 0) {
        ++count_INAPP_REVIEW;
        LOMPAT_SAVE(prefs, *this, count_INAPP_REVIEW);
        return;
    }
    _reviewManager = &world().ads().review();
    // One flow at a time: a scene load during a flow starts it over.
    stopRoutine("SHOW_INAPP_REVIEW");
    startRoutine("SHOW_INAPP_REVIEW", SHOW_INAPP_REVIEW());
}

Routine ADMOBFULLSETTING::SHOW_INAPP_REVIEW() {
    co_await wait(1);
    ReviewService* review = _reviewManager;
    if (!review) co_return;
    // The callbacks may come after this routine is gone; they only fill the shared result.
    auto asked = std::make_shared<Pending>();
    review->requestReviewFlow([asked](std::optional<std::string> error, int ticket) {
        asked->error = std::move(error);
        asked->ticket = ticket;
        asked->finished = true;
    });
    co_await waitUntilDone(*asked);
    if (asked->error) co_return;
    _playReviewInfo = asked->ticket;
    auto launched = std::make_shared<Pending>();
    review->launchReviewFlow(*_playReviewInfo, [launched](std::optional<std::string> error) {
        launched->error = std::move(error);
        launched->finished = true;
    });
    co_await waitUntilDone(*launched);
    _playReviewInfo.reset();
    if (launched->error) co_return;
    count_INAPP_REVIEW = 0;
    LOMPAT_SAVE(world().prefs(), *this, count_INAPP_REVIEW);
}

}  // namespace lompat
