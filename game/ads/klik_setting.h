// KLIK_setting: the buttons of a spawned prompt (consent, rating, internet notice, dialog).
// It needs no reference to the ad manager: it works on the manager's shared record, and
// most answers remove the prompt, that is its own object. As the internet notice
// (ini_INTERNET_HARUSAKTIF) it closes itself once the internet is back.
#pragma once
#include "engine/core/component.h"

namespace lompat {

class Registry;

class KLIK_setting : public Component {
public:
    bool ini_INTERNET_HARUSAKTIF = false;

    void onFrame() override;

    void KLIK_DIALOG_BIASA();
    void KLIK_DIALOG_BIASA2();
    void KLIK_DIALOG_BANNED();
    void KLIK_RATEUS();
    void KLIK_LEARNMORE();
    void KLIK_EXIT();
    void KLIK_DESTROY_THIS();
    void KLIK_CHECKINTERNET();
    void KLIK_ACCEPT_GDPR();
    void KLIK_CANCEL_GDPR();

    static void registerType(Registry& registry);
};

}  // namespace lompat
