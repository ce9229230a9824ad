// The HUD texts, their clocks and countdowns.
#include "game/platformer/ui_text.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/ui.h"
#include "game/common/clamped.h"
#include "game/common/text_line.h"
#include "game/platformer/player_control_fps.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"
#include "game/state/pref_keys.h"

namespace lompat {

// Draws the HUD values and drives the clocks behind them. UItext copies shared values into its
// text every frame, as its flags select, while its routines count down the level time and the
// revive delay. UItexttimerscore advances the play clock once a second and stores it. The routines
// each wait one second, do one step and start themselves again by name; they talk to the rest of
// the game through the shared records of PlayerSave and PlayerControlFps.
std::string_view clockText(int minutes, int seconds) {
    // The returned view points into this per-thread buffer, so it holds only until the next call
    // on the same thread; use it or copy it at once.
    thread_local TextLine line;
    line = TextLine{};
    if (minutes < 10) line.add("0");
    line.add(minutes).add(seconds < 10 ? ":0" : ":").add(seconds);
    return line.view();
}

void UItext::show(std::string_view s) { setText(text, s); }

void UItext::onActivate() {
    text = object().get<Text>();
    if (iniTIMER) startRoutine("mulaitimer", mulaitimer());
    if (iniSENSITIVE) {
        slider = object().getInChildren<Slider>();
        // Loads the saved sensitivity into the slider before onFrame starts copying the slider
        // back; otherwise the slider's initial value would replace the saved one.
        if (slider) slider->setValue(PlayerSave::shared.speedsensitivetambahan);
    }
    if (initextREVIVE) {
        // Set here on each activation, so the registered field's loaded value is not what the
        // countdown starts from.
        hitungmundur = 4;
        startRoutine("mulairevive", mulairevive());
    }
}

void UItext::onFrame() {
    const PlayerSave::Record& s = PlayerSave::shared;
    // The checks are independent and write the same text, so with several flags set the last one
    // in this order is what stays.
    if (saveDEAD) show(TextLine().add("Total Death : ").add(s.saveDEAD).view());
    if (saveSCOREtimer) show(clockText(s.saveSCOREtimer, s.detik));
    if (iniTUNGTUNG_TIMERGAMEOVER)
        show(TextLine().add(s.timerGAMEOVER < 10 ? "00:0" : "00:").add(s.timerGAMEOVER).view());
    if (iniJUMLAHMUSUH) show(TextLine().add(s.jumlahMUSUH).view());
    if (saveHIGHSCOREDEAD) show(TextLine().add("Total Death : ").add(s.saveHIGHSCOREDEAD).view());
    if (saveHIGHSCOREtimer) show(clockText(s.saveHIGHSCOREtimer, s.saveHIGHSCOREdetik));
    if (iniUANG) {
        show(TextLine().add(PlayerInventory::shared.UANG).add(" :").view());
        // The cheat key: coins for this run only, never stored.
        if (world().input().getKeyDown(Key::P)) PlayerInventory::shared.UANG = addClamped(PlayerInventory::shared.UANG, 100);
    }
    if (iniTUNGTUNG) show(TextLine().add(s.scoreTUNGTUNG).view());
    if (initextREVIVE) show(TextLine().add("revive in ").add(hitungmundur).view());
    if (initext_LEVELBERAPA) show(TextLine().add("LEVEL ").add(s.LEVELBERAPASEKARANG).view());
    if (iniTIMER) {
        // A timer of 125 gives 2 minutes and 5 seconds, shown as "02:05".
        minutes = s.timer / 60;
        seconds = s.timer % 60;
        show(TextLine().add("0").add(minutes).add(seconds >= 10 ? ":" : ":0").add(seconds).view());
    }
    if (iniSENSITIVE && slider) {
        // From here on the slider is the source: its value overwrites the shared one and is stored
        // every frame, so a change made elsewhere does not last while this runs.
        PlayerSave::shared.speedsensitivetambahan = slider->value;
        LOMPAT_SAVE(world().prefs(), PlayerSave::shared, speedsensitivetambahan);
    }
}

Routine UItext::mulaitimer() {
    co_await wait(1);
    // At 0 the routine ends without starting a successor, so the countdown stays at 0 until
    // something starts it again.
    if (PlayerSave::shared.timer > 0) {
        PlayerSave::shared.timer -= 1;
        // Ends every routine of this name before the next starts, so two overlapping starts shrink
        // to one and the time does not run at double speed.
        stopRoutine("mulaitimer");
        startRoutine("mulaitimer", mulaitimer());
    }
}

Routine UItext::mulairevive() {
    co_await wait(1);
    if (hitungmundur > 0) {
        hitungmundur -= 1;
        // The count goes 4, 3, 2, 1, and on the fourth second it requests the revive and returns
        // to 4 in the same step, so the text never shows "revive in 0".
        if (hitungmundur == 0) {
            PlayerControlFps::shared.BANGKIT = true;
            hitungmundur = 4;
        }
    }
    // Restarts whatever the count, so revive requests repeat every four seconds for as long as the
    // routine keeps running.
    stopRoutine("mulairevive");
    startRoutine("mulairevive", mulairevive());
}

void UItext::registerType(Registry& r) {
    r.component<UItext>("UItext")
        .LOMPAT_FIELD(UItext, minutes)
        .LOMPAT_FIELD(UItext, seconds)
        .LOMPAT_FIELD(UItext, hitungmundur)
        .LOMPAT_FIELD(UItext, saveDEAD)
        .LOMPAT_FIELD(UItext, saveSCOREtimer)
        .LOMPAT_FIELD(UItext, iniTUNGTUNG_TIMERGAMEOVER)
        .LOMPAT_FIELD(UItext, iniJUMLAHMUSUH)
        .LOMPAT_FIELD(UItext, saveHIGHSCOREDEAD)
        .LOMPAT_FIELD(UItext, saveHIGHSCOREtimer)
        .LOMPAT_FIELD(UItext, iniUANG)
        .LOMPAT_FIELD(UItext, iniTUNGTUNG)
        .LOMPAT_FIELD(UItext, initextREVIVE)
        .LOMPAT_FIELD(UItext, initext_LEVELBERAPA)
        .LOMPAT_FIELD(UItext, iniTIMER)
        .LOMPAT_FIELD(UItext, iniSENSITIVE);
}

void UItexttimerscore::onActivate() {
    text = object().get<Text>();
    startRoutine("MULAITIMER", MULAITIMER());
}

void UItexttimerscore::onFrame() {
    if (!world().input().getKeyDown(Key::Q)) return;
    World& w = world();
    PlayerSave::Record& s = PlayerSave::shared;
    // Pressing Q sets all three high-score values to 1000, in memory and then in the store under
    // the scene's keys.
    s.saveHIGHSCOREDEAD = s.saveHIGHSCOREtimer = s.saveHIGHSCOREdetik = 1000;
    w.prefs().setInt(sceneKeys(w).saveHIGHSCOREtimer, s.saveHIGHSCOREtimer);
    w.prefs().setInt(sceneKeys(w).saveHIGHSCOREdetik, s.saveHIGHSCOREdetik);
    w.prefs().setInt(sceneKeys(w).saveHIGHSCOREDEAD, s.saveHIGHSCOREDEAD);
}

Routine UItexttimerscore::MULAITIMER() {
    co_await wait(1);
    World& w = world();
    PlayerSave::Record& s = PlayerSave::shared;
    // Runs before the finish check, so this countdown goes on after the level is finished; it
    // stops at 0.
    if (s.timerGAMEOVER > 0) s.timerGAMEOVER -= 1;
    // Written before the clock advances: with detik at 4 the text reads "00:04" and detik then
    // becomes 5.
    setText(text, clockText(s.saveSCOREtimer, s.detik));
    if (!PlayerControlFps::shared.PLAYERSUDAHFINISH) {
        // The seconds stay within 0 to 59: 2:59 is followed by 3:00.
        if (s.detik >= 59) {
            s.detik = 0;
            s.saveSCOREtimer = addClamped(s.saveSCOREtimer, 1);
        } else {
            s.detik += 1;
        }
        // Stored on each tick until the finish, so at most about a second of play is missing from
        // the store.
        w.prefs().setInt(sceneKeys(w).detik, s.detik);
        w.prefs().setInt(sceneKeys(w).saveSCOREtimer, s.saveSCOREtimer);
    }
    stopRoutine("MULAITIMER");
    startRoutine("MULAITIMER", MULAITIMER());
}

void UItexttimerscore::registerType(Registry& r) { r.component<UItexttimerscore>("UItexttimerscore"); }

}  // namespace lompat
