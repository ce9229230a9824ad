// A started ad manager whose networks the test sets up by hand, for the serving tests.
#pragma once
#include <string>
#include <vector>

#include "game/ads/page_text.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace lompat::testing {

struct Serving {
    AdWorld f;
    ADMOBFULLSETTING* m = nullptr;
    Serving() {
        f.configure = [](ADMOBFULLSETTING& a) { a.tambahan_textlenght = 1 << 30; };
        f.start();
        m = &f.manager();
        f.frames(1);
        rec().Debugtext.clear();
    }
    static ADMOBFULLSETTING::Record& rec() { return AdWorld::rec(); }
    AdSimulators& sims() { return f.sims(); }
    int calls(std::string_view prefix) { return sims().count(prefix); }
    // The recorded calls from `from` on that start with the prefix, the prefix taken off
    // and only the first word of what follows kept (the unit, for the load calls).
    std::vector<std::string> units(std::string_view prefix, std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& all = sims().calls();
        for (std::size_t i = from; i < all.size(); ++i) {
            std::string_view c = all[i];
            if (!c.starts_with(prefix)) continue;
            c.remove_prefix(prefix.size());
            out.emplace_back(c.substr(0, c.find(' ')));
        }
        return out;
    }
    bool logged(std::string_view text) const { return contains(rec().Debugtext, text); }
    // The secondary network started and answering.
    void secondaryLive() {
        m->REQ_BACKUP_ADS();
        f.frames(1);
    }
    // Primary ladders with rung names "i0".."i8", "r0".."r6", "b0".."b5".
    static void ladders() {
        auto& r = rec();
        r.InterAdUnitID = r.InterAdUnitID_original = "ca-app-i0";
        r.RewardAdUnitID = r.RewardAdUnitID_original = "ca-app-r0";
        r.BannerAdUnitID = r.BannerAdUnitID_original = "ca-app-b0";
        for (std::size_t k = 0; k < r.InterAdUnitID_backup.size(); ++k) r.InterAdUnitID_backup[k] = "ca-app-i" + std::to_string(k + 1);
        for (std::size_t k = 0; k < r.RewardAdUnitID_backup.size(); ++k) r.RewardAdUnitID_backup[k] = "ca-app-r" + std::to_string(k + 1);
        for (std::size_t k = 0; k < r.BannerAdUnitID_backup.size(); ++k) r.BannerAdUnitID_backup[k] = "ca-app-b" + std::to_string(k + 1);
    }
};

}  // namespace lompat::testing
