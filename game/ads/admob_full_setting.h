// ADMOBFULLSETTING: the ad manager. This file holds its shared record, which every scene's
// components read and write without a reference to the ad manager.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace lompat {

class Registry;

class ADMOBFULLSETTING : public Component {
public:
    struct Record {
        bool SHOW_INTER = false;                    // request: show an interstitial
        bool admob_inter_isload = false;            // a primary interstitial is loaded
        bool unityads_inter_isreadytoshow = false;  // a secondary interstitial is loaded
        std::string Debugtext;                      // the running debug log
        float detik_interval = 40.f;                // seconds since the last interstitial
        float detik_interval_inter = 40.f;          // minimum seconds between interstitials
    };
    static Record shared;

    // Appends one piece of the debug log ("\n" starts a line).
    static void debug(std::string_view text) { shared.Debugtext.append(text); }

    static void registerType(Registry& registry);
};

}  // namespace lompat
