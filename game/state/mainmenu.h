// mainmenu: the button handler of menus and in-level panels. It changes or reloads the
// scene after a short delay, raises the revive request, asks for interstitials, opens
// the store page or the video channel, switches sound and quits.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/state/menu_record.h"

namespace lompat {

class Registry;

class mainmenu : public Component {
public:
    using Record = MenuRecord;
    // This app run's record.
    Record& shared() const { return world().record<Record>(); }

    std::string gantiscenestring;
    std::string MAP1, MAP2, MAP3, MAP4;
    bool GANTIsceneotomatis = false;
    bool gantiscene = false, restart = false;

    void onActivate() override;

    void GANTI_SCENE();
    void RESTART_SCENE();
    void GANTI_MAP1();
    void GANTI_MAP2();
    void GANTI_MAP3();
    void GANTI_MAP4();
    void KLIK_TRYAGAIN_BANGKIT();
    void KLIK_TAPTOCONTINUE();
    void KLIK_DESTROY_THIS();
    void SHOWINTER();
    void SHOW_INTERVAL_INTER();
    void MUTE_SOUND();
    void PLAY_SOUND();
    // The music keeper's flag, which nothing in the menus' own set touches.
    void MUTE_MUSIC();
    void PLAY_MUSIC();
    void KLIK_YOUTUBE();
    void RATEUS();
    void EXIT();

    Routine gantidelay();
    Routine gantidelayotomatis();

    static void registerType(Registry& registry);
};

// On a level's pause panel: the game stands still while the panel is shown.
class pausegame : public Component {
public:
    void onActivate() override;
    void onDeactivate() override;
    // Lets the game run on behind the panel, so a delayed scene change can end.
    void RESUME();

    static void registerType(Registry& registry);
};

}  // namespace lompat
