// ADMOBFULLSETTING, rotation: the unit ladders of interstitial, rewarded and banner units
// with their step-back towards the main unit, the keyword steps of primary requests, and
// the ring of the secondary network's four interstitial placements.
#include <algorithm>

#include "engine/core/world.h"
#include "game/ads/admob_full_setting.h"
#include "game/ads/page_text.h"

namespace lompat {

namespace {

using R = ADMOBFULLSETTING::Record;

std::string cat(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    return std::string(a).append(b).append(c).append(d);
}

// Rung 0 is the unit the page gave; rung k the backup k, the last backup for every
// counter past it. A negative counter leaves the unit alone.
template <std::size_t N>
void pickRung(std::string& unit, int counter, const std::string& original, const std::array<std::string, N>& backups) {
    if (counter < 0) return;
    unit = counter == 0 ? original : backups[std::min<std::size_t>(static_cast<std::size_t>(counter), N) - 1];
}

// The step-back shared by the three ladders; only their lines differ.
void stepBack(R& s, std::string& unit, int& counter, const std::string& original, std::string_view zeroLine,
              std::string_view minusLine, std::string_view minusTail) {
    if (s.interval_admob_backup_langsungNOL) {
        unit = original;
        counter = 0;
        s.debug(cat(zeroLine, numberText(counter)));
    } else if (counter >= 2) {
        unit = original;
        counter -= 2;
        s.debug(cat(minusLine, numberText(counter), minusTail));
    }
}

// Keyword number n of a list, numbers below 1 reading as 1 and past the end as the last.
template <std::size_t N>
const std::string& keywordNumber(const std::array<std::string, N>& list, int n) {
    return list[static_cast<std::size_t>(std::clamp(n, 1, static_cast<int>(N))) - 1];
}

template <std::size_t N>
std::string joinedKeywords(const std::array<std::string, N>& list) {
    std::string all;
    for (std::size_t k = 0; k < N; ++k) all.append(k ? "\n" : "").append(list[k]);
    return all;
}

}  // namespace

void ADMOBFULLSETTING::interLadder() {
    pickRung(shared().InterAdUnitID, shared().interval_inter_backup, shared().InterAdUnitID_original, shared().InterAdUnitID_backup);
}

void ADMOBFULLSETTING::rewardLadder() {
    pickRung(shared().RewardAdUnitID, shared().interval_reward_backup, shared().RewardAdUnitID_original, shared().RewardAdUnitID_backup);
}

void ADMOBFULLSETTING::bannerLadder() {
    pickRung(shared().BannerAdUnitID, shared().interval_banner_backup, shared().BannerAdUnitID_original, shared().BannerAdUnitID_backup);
}

void ADMOBFULLSETTING::stepBackInter(bool failedToShow) {
    stepBack(shared(), shared().InterAdUnitID, shared().interval_inter_backup, shared().InterAdUnitID_original,
             failedToShow ? "interval_admob_backup_langsungNOL=true inter" : "interval_admob_backup_langsungNOL=true inter ",
             "interval_inter_backup -2 =", " timpa keoriginal");
}

void ADMOBFULLSETTING::stepBackReward() {
    stepBack(shared(), shared().RewardAdUnitID, shared().interval_reward_backup, shared().RewardAdUnitID_original,
             "interval_admob_backup_langsungNOL=true reward ", "interval_reward_backup -2 =", " timpa keoriginal");
}

void ADMOBFULLSETTING::stepBackBanner() {
    stepBack(shared(), shared().BannerAdUnitID, shared().interval_banner_backup, shared().BannerAdUnitID_original,
             "interval_admob_backup_langsungNOL=true banner ", "\n interval_banner_backup -2 :", "");
}

void ADMOBFULLSETTING::keywordStepInterReward() {
    R& s = shared();
    if (!s.HPK_ADREQUEST) return;
    if (s.HPK_ADREQUEST_HYBRID) {
        if (s.interval_hpk_hybrid < 0) {
            debug(cat("\n interval hybrid hpk inter & reward adrequest=", numberText(s.interval_hpk_hybrid), s.FULL_HPK_inter, " \n"));
            ++s.interval_hpk_hybrid;
            return;
        }
        s.FULL_HPK_inter = keywordNumber(s.hpk_inter, s.nomorhpk_inter);
        debug(cat("\n ganti hpk inter & reward ", s.FULL_HPK_inter, " \n"));
        s.nomorhpk_inter = s.nomorhpk_inter <= 10 ? s.nomorhpk_inter + 1 : 1;
        s.interval_hpk_hybrid = 0;
    } else if (s.HPK_ADREQUEST_ALL) {
        s.FULL_HPK_inter = joinedKeywords(s.hpk_inter);
        debug(cat("\n ALL hpk inter & reward adrequest=", s.FULL_HPK_inter, " \n"));
    } else {
        s.FULL_HPK_inter = s.hpk_inter[0];
        debug(cat("\n hanya 1 hpk inter & reward adrequest=", s.FULL_HPK_inter, " \n"));
    }
}

void ADMOBFULLSETTING::bannerKeywordAtRequest() {
    R& s = shared();
    if (!s.HPK_ADREQUEST) return;
    if (!s.HPK_ADREQUEST_HYBRID) {
        if (s.HPK_ADREQUEST_ALL) {
            s.FULL_HPK_banner = joinedKeywords(s.hpk_banner);
            debug(cat("\n ALL hpk banner adrequest=", s.FULL_HPK_banner, " \n"));
        } else {
            s.FULL_HPK_banner = s.hpk_banner[0];
            debug(cat("\n hanya 1 hpk banner adrequest=", s.FULL_HPK_banner, " \n"));
        }
        return;
    }
    if (s.interval_hpk_hybrid < 1) {
        debug(cat("\n interval hybrid hpk banner adrequest=", numberText(s.interval_hpk_hybrid), s.FULL_HPK_banner, " \n"));
        ++s.interval_hpk_hybrid;
        return;
    }
    s.FULL_HPK_banner = keywordNumber(s.hpk_banner, s.nomorhpk_banner);
    debug(cat("\n ganti hpk banner ", s.FULL_HPK_banner, " \n"));
    s.nomorhpk_banner = s.nomorhpk_banner <= 5 ? s.nomorhpk_banner + 1 : 1;
    s.interval_hpk_hybrid = 0;
}

void ADMOBFULLSETTING::bannerKeywordAtFailure() {
    R& s = shared();
    s.nomorhpk_banner = s.nomorhpk_banner <= 4 ? s.nomorhpk_banner + 1 : 1;
    debug("\n Banner failed  to load");
    debug(cat("\n ganti hpk banner ", s.FULL_HPK_banner, " \n"));
    s.FULL_HPK_banner = keywordNumber(s.hpk_banner, s.nomorhpk_banner);
}

const std::string& ADMOBFULLSETTING::unityInterPlacement(int n) {
    R& s = shared();
    switch (n) {
        case 1: return s._unityadsinterAdUnitId2;
        case 2: return s._unityadsinterAdUnitId1_backup;
        case 3: return s._unityadsinterAdUnitId2_backup;
        default: return s._unityadsinterAdUnitId;
    }
}

bool ADMOBFULLSETTING::isUnityInterPlacement(const std::string& placement) {
    for (int n = 0; n < 4; ++n)
        if (placement == unityInterPlacement(n)) return true;
    return false;
}

void ADMOBFULLSETTING::unityInterFailed(const std::string& placement) {
    R& s = shared();
    if (placement != s._unityadsinterAdUnitId_UTAMA) return;
    if (refresh_unityinter_error <= 19) {
        s._unityadsinterAdUnitId_UTAMA = unityInterPlacement(nomor_unityadsinter);
        world().ads().secondary().load(s._unityadsinterAdUnitId_UTAMA);
        debug(cat("\n unityads inter ", numberText(nomor_unityadsinter), " error ", numberText(refresh_unityinter_error))
                  .append(" reload ")
                  .append(s._unityadsinterAdUnitId_UTAMA));
        ++refresh_unityinter_error;
        return;
    }
    // The placement gives up: the next number's placement is current, loaded by the next
    // show attempt or load request. From the last number the error count stays high, so
    // the first placement gets a single try before the ring moves on again.
    if (nomor_unityadsinter <= 2) {
        ++nomor_unityadsinter;
        refresh_unityinter_error = 0;
    } else {
        nomor_unityadsinter = 0;
    }
    s._unityadsinterAdUnitId_UTAMA = unityInterPlacement(nomor_unityadsinter);
}

}  // namespace lompat
