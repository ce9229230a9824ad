// Scene-start loading of the shared level state, and the play-time ticker.
#include "game/state/player_save.h"

#include <string>

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "game/common/clamped.h"
#include "game/state/pref_keys.h"

namespace lompat {

// Refills the shared level record when a scene starts. Some fields get fixed starting values, some
// are loaded from entries common to all scenes, and six more come from entries whose keys end in
// the active scene's name. Where countPlayTime is set, a routine then adds to the total play time
// once a second and saves it. Loading has to come before that routine, which counts on from the
// loaded total.
PlayerSave::Record PlayerSave::shared;

void PlayerSave::onStart() {
    PrefStore& prefs = world().prefs();
    Record& s = shared;

    // These are not read from the store: whatever the previous scene left, timer is 180 again
    // after each start.
    s.jumlahMUSUH = 21;
    LOMPAT_LOAD(prefs, s, LEVELBERAPASEKARANG);
    s.timer = 180;
    s.timerGAMEOVER = 60;
    s.DARAHplayer = 1;
    // The first level is always open.
    prefs.setInt(levelKey("1"), 1);
    s.selectlevel = storedFieldValue(prefs, LOMPAT_STORE_FIELD(Record, selectlevel), 1);
    LOMPAT_LOAD(prefs, s, duit);
    LOMPAT_LOAD(prefs, s, highscoresave);
    LOMPAT_LOAD(prefs, s, MAINBERAPALAMA);
    LOMPAT_LOAD(prefs, s, INImodeBERAPA);
    // The resets must come before the reads below, since each read passes the field's current
    // value as its fallback. A scene with nothing stored gets detik 0 and saveHIGHSCOREDEAD 1000;
    // without the resets it would inherit the previous scene's numbers.
    s.detik = 0;
    s.saveDEAD = 0;
    s.saveSCOREtimer = 0;
    s.saveHIGHSCOREDEAD = 1000;
    s.saveHIGHSCOREtimer = 1000;
    s.saveHIGHSCOREdetik = 1000;
    // In a scene named level2 this reads "detiklevel2".
    s.detik = prefs.getInt(sceneKeys(world()).detik, s.detik);
    s.saveDEAD = prefs.getInt(sceneKeys(world()).saveDEAD, s.saveDEAD);
    s.saveSCOREtimer = prefs.getInt(sceneKeys(world()).saveSCOREtimer, s.saveSCOREtimer);
    s.saveHIGHSCOREDEAD = prefs.getInt(sceneKeys(world()).saveHIGHSCOREDEAD, s.saveHIGHSCOREDEAD);
    s.saveHIGHSCOREtimer = prefs.getInt(sceneKeys(world()).saveHIGHSCOREtimer, s.saveHIGHSCOREtimer);
    s.saveHIGHSCOREdetik = prefs.getInt(sceneKeys(world()).saveHIGHSCOREdetik, s.saveHIGHSCOREdetik);

    if (countPlayTime) startRoutine("waktuberjalan", waktuberjalan());
}

Routine PlayerSave::waktuberjalan() {
    co_await wait(1);
    shared.MAINBERAPALAMA = addClamped(shared.MAINBERAPALAMA, 1);
    // Whole minutes, rounded down: 125 seconds give 2. Minutes are not stored, so after loading
    // they are brought up to date by the first tick.
    shared.MAINBERAPALAMAmenit = shared.MAINBERAPALAMA / 60;
    LOMPAT_SAVE(world().prefs(), shared, MAINBERAPALAMA);
    // Each run covers one second and then hands over to a new run of the same name. The stop comes
    // first because it works by name and would otherwise name the new run as well.
    stopRoutine("waktuberjalan");
    startRoutine("waktuberjalan", waktuberjalan());
}

void PlayerSave::MULAIAKTIFPLAYERPREF() { startRoutine("aktifkan", aktifkan()); }

Routine PlayerSave::aktifkan() { co_await wait(2); }

void PlayerSave::registerType(Registry& r) {
    r.component<PlayerSave>("PlayerSave")
        .LOMPAT_FIELD(PlayerSave, countPlayTime)
        .op("MULAIAKTIFPLAYERPREF", &PlayerSave::MULAIAKTIFPLAYERPREF);
    Record& s = shared;
    const std::string owner = "PlayerSave";
    // The LOMPAT_STORED fields are the same six that onStart loads by field. The per-scene ones
    // are plain fields, as their keys depend on the scene's name.
    r.record(owner, shared)
        .LOMPAT_STORED(Record, highscoresave)
        .LOMPAT_STORED(Record, MAINBERAPALAMA)
        .LOMPAT_FIELD(Record, MAINBERAPALAMAmenit)
        .LOMPAT_FIELD(Record, DARAHplayer)
        .LOMPAT_FIELD(Record, speedsensitivetambahan)
        .LOMPAT_FIELD(Record, timer)
        .LOMPAT_FIELD(Record, timerGAMEOVER)
        .LOMPAT_FIELD(Record, jumlahMUSUH)
        .LOMPAT_FIELD(Record, scoreTUNGTUNG)
        .LOMPAT_FIELD(Record, detik)
        .LOMPAT_FIELD(Record, saveSCOREtimer)
        .LOMPAT_FIELD(Record, saveDEAD)
        .LOMPAT_FIELD(Record, saveHIGHSCOREdetik)
        .LOMPAT_FIELD(Record, saveHIGHSCOREtimer)
        .LOMPAT_FIELD(Record, saveHIGHSCOREDEAD)
        .LOMPAT_STORED(Record, LEVELBERAPASEKARANG)
        .LOMPAT_FIELD(Record, NOMORCHECKPOINT)
        .LOMPAT_STORED(Record, selectlevel)
        .LOMPAT_STORED(Record, duit)
        .LOMPAT_STORED(Record, INImodeBERAPA);
    // Slots count from 1, so posisi_50 is posisi[49]. The bound must match posisiSlot, which
    // returns null beyond 50.
    for (int n = 1; n <= 50; ++n) r.shared(owner, "posisi_" + std::to_string(n), s.posisiSlot(n));
}

}  // namespace lompat
