// ADMOBFULLSETTING, interstitials and rewarded ads: primary requests and their load
// completions and ad events, the backup paths to the secondary network, the show
// operations with hybrid alternation, the secondary network's listener and the reward.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {

using R = ADMOBFULLSETTING::Record;

// Requests interstitial and rewarded ads from the primary network, shows them, and turns to the
// secondary network when the primary has nothing to show or its retries run out. Load answers and
// close events come back through callbacks that usually send the next request, so each format runs
// in a loop of request, show and request. The component holds the loaded ads, the retry counts and
// the ring position; the record from shared() holds unit names, keyword text, ready flags and
// detik_interval. A ready flag for interstitials describes the current placement in
// _unityadsinterAdUnitId_UTAMA, so the two must change together.
std::string cat(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    return std::string(a).append(b).append(c).append(d);
}

// Interstitial and rewarded requests carry the one keyword text and the "npa" extra.
AdRequest primaryRequest(const AdManagerRecord& s, const std::string& keyword) {
    return AdRequest{keyword, "npa", numberText(s.npaValue)};
}

// The pointer is null before the first load and again from each new request until an ad arrives,
// so it is tested before canShowAd.
bool showable(const std::shared_ptr<PrimaryAd>& ad) { return ad && ad->canShowAd(); }

}  // namespace

// ---- Show operations ----

void ADMOBFULLSETTING::primaryInterShow(const char* shownLine, const char* missingLine) {
    if (showable(interstitial)) {
        interstitial->show({});
        // A successful hand-off to show gives the backup path its two primary retries back.
        refresh_admobinter = 0;
        debug(shownLine);
    } else {
        // This path may show a ready secondary ad at once, because the player is at a show moment.
        REQ_BACKUP_INTER();
        debug(missingLine);
    }
}

// Without hybrid mode the two network flags are independent, so one call can serve both. In hybrid
// mode the networks take turns, and a unit name containing neither "ca-app" nor "unity" shows
// nothing. Either way the secondary network's error counts start afresh at the end.
void ADMOBFULLSETTING::INTER_SHOW() {
    R& s = shared();
    debug("\n void INTER_SHOW");
    if (!iklan_HYBRID_INTER) {
        if (s.ADMOBinter) primaryInterShow("\n  admob inter show", "\n  admob inter not ready loaded - req backup inter");
        if (s.UNITYADSinter) INTER_SHOW_UNITYADS_ONLY();
    } else if (contains(s.InterAdUnitID, "ca-app") || contains(s.InterAdUnitID, "unity")) {
        // A barred app, or a unit of the secondary network, leaves the primary network out:
        // it was never started for interstitials, so each turn is the secondary network's.
        if (s.KEBANNED || !contains(s.InterAdUnitID, "ca-app")) {
            INTER_SHOW_UNITYADS_ONLY();
        } else if (hybridinterval <= 0) {
            // With hybridinterval at 0 this turn goes to the secondary network and raises it to 1,
            // so the next call takes the primary branch, which sets it back to 0.
            INTER_SHOW_UNITYADS_ONLY();
            ++hybridinterval;
            debug("\n hybridinterval +1");
        } else {
            primaryInterShow("\n hybrid admob inter show", "\n  hybrid admob inter not ready loaded - req backup inter");
            // The turn counts as used even when the primary ad was not ready, so the next call
            // goes to the secondary network.
            hybridinterval = 0;
        }
    }
    refresh_unityreward = 0;
    refresh_unityinter_error = 0;
}

void ADMOBFULLSETTING::INTER_SHOW_UNITYADS_ONLY() {
    R& s = shared();
    SecondaryAdNetwork& net = world().ads().secondary();
    debug(cat("\n unityads SHOW ", s._unityadsinterAdUnitId_UTAMA));
    if (s.unityads_inter_isreadytoshow) {
        debug(cat("\n unityads inter ", numberText(nomor_unityadsinter), s._unityadsinterAdUnitId_UTAMA, " show"));
        net.show(s._unityadsinterAdUnitId_UTAMA);
        // The flag belongs to the placement just shown. Left true, it would pass for the next
        // placement, which has not been loaded by this call.
        s.unityads_inter_isreadytoshow = false;
        // The ring runs 0, 1, 2, 3 and back to 0, and moves only after a show; a placement that
        // was not ready keeps its number and is loaded.
        nomor_unityadsinter = nomor_unityadsinter >= 3 ? 0 : nomor_unityadsinter + 1;
    } else {
        debug(cat("\n unityads inter ", numberText(nomor_unityadsinter), " is notready"));
        net.load(s._unityadsinterAdUnitId_UTAMA);
    }
    // Load answers are compared with this name, so it must follow the number. It also means that
    // the shown placement is usually no longer the current one when its completion arrives.
    s._unityadsinterAdUnitId_UTAMA = unityInterPlacement(nomor_unityadsinter);
    debug(cat("\n ganti unityads ad unit ke ", s._unityadsinterAdUnitId_UTAMA));
}

void ADMOBFULLSETTING::REWARD_SHOW() {
    R& s = shared();
    debug("\n void REWARD_SHOW");
    if (s.ADMOBreward) {
        if (showable(rewardedAd)) {
            // The reward is given from this callback, not from the show call, so opening the ad
            // does not earn it by itself.
            rewardedAd->show(guarded([](ADMOBFULLSETTING& self) {
                self.grantReward("\n admob dapet reward", "\n admob reward dapet reward");
            }));
            refresh_admobreward = 0;
            debug("\n admob reward show");
        } else {
            REQ_BACKUP_REWARD();
            debug("\n admob reward belum keload \n req backup reward");
        }
    }
    if (s.UNITYADSreward) {
        SecondaryAdNetwork& net = world().ads().secondary();
        // If REQ_BACKUP_REWARD above has just shown the secondary ad, it has also cleared this
        // flag, so this block asks for a load instead of showing a second time.
        if (s.unityads_reward_isready) {
            debug("\n unityads reward show");
            net.show(s._unityadsrewardAdUnitId);
            s.unityads_reward_isready = false;
        } else {
            debug("\n unityads reward is notready");
            net.load(s._unityadsrewardAdUnitId);
        }
    }
}

void ADMOBFULLSETTING::KLIK_WATCH_REWARD() {
    REWARD_SHOW();
    // The count and the panel are reset whether or not an ad could be shown.
    shared().count_REWARD = 0;
    setActive(PANEL_readyREWARD, false);
}

void ADMOBFULLSETTING::KLIK_REQ_INTER() {
    R& s = shared();
    // A showable ad is kept, because req_ADMOB_INTER destroys the held one before it loads.
    if (s.ADMOBinter && !showable(interstitial)) req_ADMOB_INTER();
    if (s.UNITYADSinter) {
        refresh_unityinter_error = 0;
        world().ads().secondary().load(s._unityadsinterAdUnitId_UTAMA);
    }
}

// ---- Backup paths ----

void ADMOBFULLSETTING::unityInterFallback(bool mayShow) {
    R& s = shared();
    // Until the backup network is loaded this only asks for it; a later call does the placement
    // work.
    if (!BACKUP_ADS_LOADED) return REQ_BACKUP_ADS();
    SecondaryAdNetwork& net = world().ads().secondary();
    if (s.unityads_inter_isreadytoshow) {
        if (!mayShow) return;  // loaded already: it waits for the next interstitial request
        debug(cat("\n unityads inter ", numberText(nomor_unityadsinter), " show"));
        net.show(s._unityadsinterAdUnitId_UTAMA);
        // The ring does not move here, unlike in INTER_SHOW_UNITYADS_ONLY. The shown placement
        // stays current, and onSecondaryShowComplete then loads it again.
        s.unityads_inter_isreadytoshow = false;
    } else {
        debug(cat("\n unityads inter ", numberText(nomor_unityadsinter), " is notready"));
        net.load(s._unityadsinterAdUnitId_UTAMA);
    }
}

void ADMOBFULLSETTING::REQ_BACKUP_INTER() { backupInter(true); }

// The first two calls go back to the primary network and later ones to the secondary. From a count
// of 0, call one requests, call two requests and also prepares the secondary network, and call
// three reaches unityInterFallback. mayShow matters only in that last case.
void ADMOBFULLSETTING::backupInter(bool mayShow) {
    debug("\n void REQ_BACKUP_INTER");
    if (refresh_admobinter < 2) {
        req_ADMOB_INTER();
        debug(cat("\n admob inter failed", numberText(refresh_admobinter), "load tapi di request ulang"));
        if (refresh_admobinter > 0) {
            // Preparing the secondary network during the second retry gives it time to load before
            // the third call needs it.
            if (BACKUP_ADS_LOADED) world().ads().secondary().load(shared()._unityadsinterAdUnitId_UTAMA);
            else REQ_BACKUP_ADS();
        }
        ++refresh_admobinter;
    } else {
        debug(cat("\n refresh_admobinter =", numberText(refresh_admobinter)));
        unityInterFallback(mayShow);
        debug("\n admob inter failed load tapi tidak di request ulang tapi REQ BACKUP ADS");
    }
}

void ADMOBFULLSETTING::REQ_BACKUP_REWARD() { backupReward(true); }

// Follows the same two-retry scheme as backupInter, but with a single secondary placement and no
// ring. From a count of 2 on, it loads the backup network, loads the placement or shows it,
// whichever is the first step still open.
void ADMOBFULLSETTING::backupReward(bool mayShow) {
    R& s = shared();
    debug("\n void REQ_BACKUP_REWARD");
    SecondaryAdNetwork& net = world().ads().secondary();
    if (refresh_admobreward < 2) {
        req_ADMOB_REWARD();
        if (refresh_admobreward > 0) {
            if (BACKUP_ADS_LOADED) net.load(s._unityadsrewardAdUnitId);
            else REQ_BACKUP_ADS();
        }
        debug(cat("\n admob reward failed ", numberText(refresh_admobreward), "load tapi di request ulang"));
        ++refresh_admobreward;
        return;
    }
    if (!BACKUP_ADS_LOADED) {
        REQ_BACKUP_ADS();
    } else if (!s.unityads_reward_isready) {
        debug("\n unityads reward is notready");
        net.load(s._unityadsrewardAdUnitId);
    } else if (mayShow) {
        debug("\n unityads reward show");
        net.show(s._unityadsrewardAdUnitId);
        // Cleared with the show, so the same loaded ad is not offered twice.
        s.unityads_reward_isready = false;
    }  // a ready placement nobody asked to see waits for the next WATCH AD
    debug("\n admob reward failed load tapi tidak di request ulang tapi REQ BACKUP ADS");
}

// ---- Primary requests and their answers ----

void ADMOBFULLSETTING::req_ADMOB_INTER() {
    R& s = shared();
    // One interstitial is held at a time, and the old one is released before its replacement is
    // asked for. A loaded but unseen ad would be lost here, so callers on the show path test
    // showable first.
    if (interstitial) {
        interstitial->destroy();
        interstitial.reset();
        debug("\n admob inter destroy sebelum load");
    }
    Log::line("Loading the interstitial ad.");
    AdRequest request = primaryRequest(s, s.FULL_HPK_inter);
    debug(cat("\n adrequest addkeyword", request.keyword));
    // The unit is whatever interLadder or stepBackInter last left in the record, so either must
    // run before this call to affect it.
    world().ads().primary().loadInterstitial(
        s.InterAdUnitID, request,
        guarded([](ADMOBFULLSETTING& self, std::shared_ptr<PrimaryAd> ad, std::optional<std::string> error) {
            self.onInterLoaded(std::move(ad), error);
        }));
}

void ADMOBFULLSETTING::req_ADMOB_REWARD() {
    R& s = shared();
    debug("\n request admob reward ");
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    Log::line("Loading the rewarded ad.");
    // Rewarded requests use the interstitial keyword text. keywordStepInterReward writes it for
    // both formats, so a failed load of one can change the keyword of the other's next request.
    AdRequest request = primaryRequest(s, s.FULL_HPK_inter);
    debug(cat("\nreward adrequest addkeyword", request.keyword));
    world().ads().primary().loadRewarded(
        s.RewardAdUnitID, request,
        guarded([](ADMOBFULLSETTING& self, std::shared_ptr<PrimaryAd> ad, std::optional<std::string> error) {
            self.onRewardLoaded(std::move(ad), error);
        }));
}

// An answer with neither an error nor an ad counts as a failure and is logged as "no ad".
void ADMOBFULLSETTING::onInterLoaded(std::shared_ptr<PrimaryAd> ad, const std::optional<std::string>& error) {
    R& s = shared();
    if (!error && ad) {
        debug("\n admob inter  load");
        // The response text has to be read before the pointer is moved into the member.
        Log::line("Interstitial ad loaded with response : " + ad->responseInfo());
        interstitial = std::move(ad);
        s.admob_inter_isload = true;
        RegisterEventHandlers(*interstitial, FullScreen::Interstitial);
        return;
    }
    keywordStepInterReward();
    // The ladder uses the count from before this failure. Starting at 0, the first failure asks
    // for the original unit again, the second for the first backup, and so on until the eleventh
    // raises the count to 11; the twelfth hands over to the secondary network.
    interLadder();
    if (s.interval_inter_backup > 10) {
        // Any value of 2 or more skips the primary retries in backupInter, which would otherwise
        // start the failed requests again.
        refresh_admobinter = 5;
        backupInter(false);  // the hand-over readies the backup; a show request shows it
    } else {
        req_ADMOB_INTER();
        // Raised after the ladder has been applied, so that a count of k selects rung k.
        ++s.interval_inter_backup;
    }
    debug(cat("interval_inter_backup=", numberText(s.interval_inter_backup), " inter ganti ke adunit backup admob ",
              s.InterAdUnitID));
    Log::line("interstitial ad failed to load an ad with error : " + error.value_or("no ad"));
}

void ADMOBFULLSETTING::onRewardLoaded(std::shared_ptr<PrimaryAd> ad, const std::optional<std::string>& error) {
    R& s = shared();
    if (!error && ad) {
        // Both networks set this flag when a rewarded ad loads, and grantReward clears it, so it
        // does not tell which network is ready.
        s.REWARD_ISLOAD = true;
        debug("\n admob reward loaded / script reward isload  true");
        Log::line("Rewarded ad loaded with response : " + ad->responseInfo());
        rewardedAd = std::move(ad);
        RegisterEventHandlers(*rewardedAd, FullScreen::Rewarded);
        return;
    }
    keywordStepInterReward();
    rewardLadder();
    // The limit and the order of steps match onInterLoaded: eleven further requests from a count
    // of 0, then the hand-over without a show.
    if (s.interval_reward_backup > 10) {
        refresh_admobreward = 5;
        backupReward(false);
    } else {
        req_ADMOB_REWARD();
        ++s.interval_reward_backup;
    }
    debug(cat("\n interval reward backup:", numberText(s.interval_reward_backup), " reward ganti ke adunit backup admob ",
              s.RewardAdUnitID));
    Log::line("Rewarded ad failed to load an ad with error : " + error.value_or("no ad"));
}

// ---- Ad events ----

namespace {

// The paid, impression and clicked handlers only write their console lines.
void consoleEvents(PrimaryAdEvents& e, const char* kind) {
    // The handlers run after this function has returned, so each captures its own copy of the
    // text.
    std::string k = kind;
    e.paid = [k](long long value, std::string currency) {
        Log::line(cat(k, " ad paid ", std::to_string(value), " ").append(currency).append("."));
    };
    e.impression = [k] { Log::line(k + " ad recorded an impression."); };
    e.clicked = [k] { Log::line(k + " ad was clicked."); };
}

}  // namespace

void ADMOBFULLSETTING::RegisterEventHandlers(PrimaryAd& ad, FullScreen format) {
    if (format == FullScreen::Interstitial) {
        consoleEvents(ad.events, "Interstitial");
        // The opened handler captures the world, not the component, and writes through the record.
        // It changes no component state, unlike the closed and failed handlers below, and needs
        // the world to outlive the ad.
        ad.events.opened = [&w = world()] {
            w.record<AdManagerRecord>().debug("\n admob inter open");
            Log::line("Interstitial ad full screen content opened.");
        };
        // Closing and failing to show share one path, since in both cases the ad is used up and a
        // new one is needed.
        ad.events.closed = guarded([](ADMOBFULLSETTING& self) { self.interGone(false, {}); });
        ad.events.failedToShow = guarded([](ADMOBFULLSETTING& self, std::string error) { self.interGone(true, error); });
        return;
    }
    consoleEvents(ad.events, "Rewarded");
    ad.events.opened = [&w = world()] {
        w.record<AdManagerRecord>().debug("\n admob reward ad open");
        Log::line("Rewarded ad full screen content opened.");
    };
    ad.events.closed = guarded([](ADMOBFULLSETTING& self) { self.rewardGone(false, {}); });
    ad.events.failedToShow = guarded([](ADMOBFULLSETTING& self, std::string error) { self.rewardGone(true, error); });
}

void ADMOBFULLSETTING::interGone(bool failedToShow, const std::string& error) {
    R& s = shared();
    // The step-back comes before the request, so the request already uses its result. With the
    // count at 5 and interval_admob_backup_langsungNOL off, the unit returns to the original and
    // the count drops to 3; with it on, the count drops to 0. A count below 2 changes nothing when
    // it is off.
    stepBackInter(failedToShow);
    s.admob_inter_isload = false;
    req_ADMOB_INTER();
    refresh_admobinter = 0;
    // The interval restarts after a failed show too, not just after an ad that was seen.
    s.detik_interval = 0;
    debug("\n admob inter close, detik_interval 0");
    if (failedToShow) Log::line("Interstitial ad failed to open full screen content with error : " + error);
    else Log::line("Interstitial ad full screen content closed.");
}

void ADMOBFULLSETTING::rewardGone(bool failedToShow, const std::string& error) {
    // The new request goes out before the step-back, so it still asks for the backup unit.
    req_ADMOB_REWARD();
    refresh_admobreward = 0;
    // With a count of 3 and the direct reset off, this leaves the original unit and a count of 1
    // in the record.
    stepBackReward();
    debug("\n admob reward ad close");
    if (failedToShow) Log::line("Rewarded ad failed to open full screen content with error : " + error);
    else Log::line("Rewarded ad full screen content closed.");
}

// Both networks end here once a reward is earned. lastLine may be null, as the secondary network's
// call passes it.
void ADMOBFULLSETTING::grantReward(const char* firstLine, const char* lastLine) {
    R& s = shared();
    debug(firstLine);
    s.DAPETREWARD = true;
    setActive(PANEL_TERIMAREWARD, true);
    s.REWARD_ISLOAD = false;
    if (lastLine) debug(lastLine);
}

// ---- The secondary network's listener ----

void ADMOBFULLSETTING::onSecondaryLoaded(const std::string& placement) {
    R& s = shared();
    Log::line("Secondary ad loaded: " + placement);
    // An answer for a placement the ring has already left is logged but does not mark the current
    // one ready.
    if (placement == s._unityadsinterAdUnitId_UTAMA) {
        refresh_unityinter_error = 0;
        s.unityads_inter_isreadytoshow = true;
        debug(cat("\n unityads_inter_isreadytoshow", placement, "=true"));
    }
    if (placement == s._unityadsrewardAdUnitId) {
        s.REWARD_ISLOAD = true;
        refresh_unityreward = 0;
        s.unityads_reward_isready = true;
        debug(cat("\n unityads_reward_isready", placement, "=true"));
    }
    debug(cat("\n unityads loaded ", placement));
}

void ADMOBFULLSETTING::onSecondaryFailedToLoad(const std::string& placement, int kind, const std::string& message) {
    R& s = shared();
    Log::line(cat("Error loading Ad Unit: ", placement, " - ", numberText(kind)).append(" - ").append(message));
    if (placement == s._unityadsinterAdUnitId_UTAMA) unityInterFailed(placement);
    // Failures at counts 0 to 19 each reload, so twenty reloads follow one another at most. A
    // successful load or INTER_SHOW sets the count back to 0.
    if (placement == s._unityadsrewardAdUnitId && refresh_unityreward <= 19) {
        world().ads().secondary().load(placement);
        ++refresh_unityreward;
    }
    debug(cat("\n unityads failed to load ", placement));
}

// Nothing is retried here. The ready flag was cleared at the show call, so the next show attempt
// loads the placement again.
void ADMOBFULLSETTING::onSecondaryShowFailure(const std::string& placement, int kind, const std::string& message) {
    Log::line(cat("Error showing Ad Unit ", placement, ": ", numberText(kind)).append(" - ").append(message));
    debug(cat("\n unityads show failure ", placement));
}

void ADMOBFULLSETTING::onSecondaryShowStart(const std::string& placement) { debug(cat("\n unityads show start ", placement)); }

void ADMOBFULLSETTING::onSecondaryShowClick(const std::string& placement) { debug(cat("\n unityads show click ", placement)); }

void ADMOBFULLSETTING::onSecondaryShowComplete(const std::string& placement, ShowCompletion state) {
    R& s = shared();
    SecondaryAdNetwork& net = world().ads().secondary();
    // A rewarded ad that ended in another state grants nothing and is not reloaded here; the next
    // show attempt finds the flag false and loads it.
    if (placement == s._unityadsrewardAdUnitId && state == ShowCompletion::Completed) {
        Log::line("Secondary rewarded ad completed: " + placement);
        grantReward("\n unityads dapet reward", nullptr);
        net.load(s._unityadsrewardAdUnitId);
    }
    // This holds when the ring stayed in place, as after unityInterFallback. The placement is
    // loaded again at once, whatever state the show ended in.
    if (placement == s._unityadsinterAdUnitId_UTAMA) {
        net.load(placement);
        debug(cat("\n request interval inter unityads", placement));
        s.detik_interval = 0;
    } else if (isUnityInterPlacement(placement)) {
        // The ring has already moved on from the shown placement (the next one is loaded at
        // the next show attempt), but the interval restarts after every interstitial.
        s.detik_interval = 0;
    }
}

}  // namespace lompat
