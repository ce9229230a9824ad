// The menu and panel buttons.
#include "game/state/mainmenu.h"

#include "engine/core/world.h"
#include "engine/platform/os.h"
#include "engine/platform/settings.h"
#include "engine/scene_io/registry.h"
#include "game/ads/ad_manager_record.h"
#include "game/state/runner_record.h"
#include "game/util/sound_keeper_record.h"

namespace lompat {

// Serves button presses in two ways: some act on the world at once, while scene changes and
// restarts go through a routine with a short wait. GANTI_SCENE and RESTART_SCENE share one routine
// and tell it what to do through two flags. Revive, interstitial and mute presses only set flags
// in shared records, which outlive the panel that was pressed. pausegame is independent of the
// buttons and works through the world's time scale alone.
void mainmenu::onActivate() {
    if (GANTIsceneotomatis) startRoutine("gantidelayotomatis", gantidelayotomatis());
}

void mainmenu::GANTI_SCENE() {
    startRoutine("gantidelay", gantidelay());
    // Setting the flags after starting the routine is fine, because it reads them only once its
    // wait is over.
    gantiscene = true;
    restart = false;
}

void mainmenu::RESTART_SCENE() {
    startRoutine("gantidelay", gantidelay());
    // Each press sets both flags, one on and one off, so a scene change and a restart are not both
    // pending.
    gantiscene = false;
    restart = true;
}

// The flags are read when the delay ends, so the last press within it decides.
Routine mainmenu::gantidelay() {
    co_await wait(0.15);
    if (gantiscene) world().loadScene(gantiscenestring);
    // Reloading goes by the active scene's build index, so a restart button needs no scene name.
    if (restart) world().loadScene(world().activeScene().buildIndex);
}

Routine mainmenu::gantidelayotomatis() {
    // Goes to the same scene name as GANTI_SCENE but ignores the two flags, so it loads 2.5
    // seconds after activation whichever of them is set.
    co_await wait(2.5);
    world().loadScene(gantiscenestring);
}

void mainmenu::GANTI_MAP1() { world().loadScene(MAP1); }
void mainmenu::GANTI_MAP2() { world().loadScene(MAP2); }
void mainmenu::GANTI_MAP3() { world().loadScene(MAP3); }
void mainmenu::GANTI_MAP4() { world().loadScene(MAP4); }

void mainmenu::KLIK_TRYAGAIN_BANGKIT() {
    // The request lives in the world's record, not in this object, so it survives the destruction
    // on the next line.
    world().record<RunnerRecord>().BANGKIT = true;
    world().destroy(object());
}

void mainmenu::KLIK_TAPTOCONTINUE() {
    world().record<AdManagerRecord>().SHOW_INTER = true;
    world().destroy(object());
}

void mainmenu::KLIK_DESTROY_THIS() { world().destroy(object()); }
// This is a flag and not a count: a second call while it is still set changes nothing.
void mainmenu::SHOWINTER() { world().record<AdManagerRecord>().SHOW_INTER = true; }
void mainmenu::SHOW_INTERVAL_INTER() { SHOWINTER(); }

// Nothing is silenced here directly. SoundKeeper::onFrame disables its source from this flag, and
// SoundEffect drops its volume to 0 from the same one.
void mainmenu::MUTE_SOUND() { world().record<AudioKeeperRecord>().MUTE_SOUND_VOLUME = true; }
void mainmenu::PLAY_SOUND() { world().record<AudioKeeperRecord>().MUTE_SOUND_VOLUME = false; }
// The music flag sits in a record type of its own, so music and effects are muted independently;
// the mute-state buttons in BTNSummon follow this one.
void mainmenu::MUTE_MUSIC() { world().record<MusicKeeperRecord>().MUTE_SOUND_VOLUME = true; }
void mainmenu::PLAY_MUSIC() { world().record<MusicKeeperRecord>().MUTE_SOUND_VOLUME = false; }

void mainmenu::KLIK_YOUTUBE() { world().os().openUrl(world().record<AdManagerRecord>().link_YOUTUBE); }

void mainmenu::RATEUS() {
    // The identifier is joined on without a separator, so the configured prefix has to end exactly
    // where the identifier begins.
    world().os().openUrl(world().settings().get("storeDetailsPrefix").append(world().os().packageIdentifier));
}

void mainmenu::EXIT() { world().os().quit(); }

void mainmenu::registerType(Registry& r) {
    using M = mainmenu;
    r.component<M>("mainmenu")
        .LOMPAT_FIELD(M, gantiscenestring)
        .LOMPAT_FIELD(M, MAP1)
        .LOMPAT_FIELD(M, MAP2)
        .LOMPAT_FIELD(M, MAP3)
        .LOMPAT_FIELD(M, MAP4)
        .LOMPAT_FIELD(M, GANTIsceneotomatis)
        .LOMPAT_FIELD(M, gantiscene)
        .LOMPAT_FIELD(M, restart)
        .op("GANTI_SCENE", &M::GANTI_SCENE)
        .op("RESTART_SCENE", &M::RESTART_SCENE)
        .op("GANTI_MAP1", &M::GANTI_MAP1)
        .op("GANTI_MAP2", &M::GANTI_MAP2)
        .op("GANTI_MAP3", &M::GANTI_MAP3)
        .op("GANTI_MAP4", &M::GANTI_MAP4)
        .op("KLIK_TRYAGAIN_BANGKIT", &M::KLIK_TRYAGAIN_BANGKIT)
        .op("KLIK_TAPTOCONTINUE", &M::KLIK_TAPTOCONTINUE)
        .op("KLIK_DESTROY_THIS", &M::KLIK_DESTROY_THIS)
        .op("SHOWINTER", &M::SHOWINTER)
        .op("SHOW_INTERVAL_INTER", &M::SHOW_INTERVAL_INTER)
        .op("MUTE_SOUND", &M::MUTE_SOUND)
        .op("PLAY_SOUND", &M::PLAY_SOUND)
        .op("MUTE_MUSIC", &M::MUTE_MUSIC)
        .op("PLAY_MUSIC", &M::PLAY_MUSIC)
        .op("KLIK_YOUTUBE", &M::KLIK_YOUTUBE)
        .op("RATEUS", &M::RATEUS)
        .op("EXIT", &M::EXIT);
    r.record<Record>("mainmenu")
        .LOMPAT_FIELD(Record, intervalINTER);
}

void pausegame::onActivate() { world().time().timeScale = 0; }
// Hiding the panel by any route that deactivates it restarts time. If RESUME was already pressed,
// this just writes 1 again.
void pausegame::onDeactivate() { RESUME(); }
void pausegame::RESUME() { world().time().timeScale = 1; }

void pausegame::registerType(Registry& r) { r.component<pausegame>("pausegame").op("RESUME", &pausegame::RESUME); }

}  // namespace lompat
