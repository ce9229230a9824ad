// The runner's contacts with the tagged objects of a level, its three deaths, the revive,
// the two ways to finish and the restart.
#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/stored_field.h"
#include "game/ads/admob_full_setting.h"
#include "game/common/clamped.h"
#include "game/platformer/player_control_fps.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"
#include "game/state/pref_keys.h"

namespace lompat {

// Turns contacts into game events: the tag of the touched object decides between landing, a
// checkpoint, a pickup, a death and the finish. die and revive form a pair around animmatisekali:
// the first sets it and stops the walking, the second clears it and returns the runner to the
// saved respawn point. finishCommon raises shared.PLAYERSUDAHFINISH, after which die does nothing
// until a restart or a new start clears the flag. The game-over panel and the reward card are
// remembered when spawned, so that a later event can remove them. Short routines re-arm the flags
// that hold back repeated contacts.
void PlayerControlFps::spawnAtRunner(const Template* t) {
    if (t) world().spawn(*t, position(), object().transform().rotation());
}

void PlayerControlFps::onTriggerEnter(Collider& other) {
    const std::string& tag = other.tag();
    if (tag == "FINISH" || tag == "Finish") {
        // A second touch of the goal would pay the finish coins again.
        if (!shared.PLAYERSUDAHFINISH) finish();
    } else if (tag == "TANAHANIM") {
        sedang_di_TANAHANIM = true;
        // As a child of the moving platform the runner is carried along with it. A jump, a death
        // or a revive detaches it.
        object().setParent(&other.object());
        land();
    } else if (tag == "TANAH") {
        land();
        if (rb) {
            // Plain ground takes away all speed on landing; TANAH_SKILL below lands the runner but
            // leaves its velocity alone.
            rb->setVelocity({0, 0, 0});
            rb->setAngularVelocity({0, 0, 0});
        }
    } else if (tag == "TANAH_SKILL") {
        land();
    } else if (tag == "enemy") {
        // The lower-case tag only sends the runner back to the respawn point. The upper-case ENEMY
        // further down is a real death, with panel and death count.
        placeAtRest({saveposX, saveposY, saveposZ});
    } else if (tag == "CHECKPOINT") {
        reachCheckpoint();
    } else if (tag == "jurang") {
        // The pit kills only a runner in the air; one whose IsGround is still set passes through
        // the trigger unharmed.
        if (!IsGround) die(Death::Falling);
    } else if (tag == "TIMER") {
        world().destroy(other.object());
        spawnAtRunner(SuaraDAPETUANG);
        // Puts off the time-out death, which onFrame calls once this value is down to 0.
        PlayerSave::shared.timerGAMEOVER += 10;
    } else if (tag == "ENEMY") {
        die(Death::Enemy);
    } else if (tag == "TUNGTUNG") {
        if (bisasuaratungtung) {
            spawnAtRunner(suara_tungtungtung);
            // Cleared before the routine starts, so further touches stay silent until the wait is
            // over.
            bisasuaratungtung = false;
            startRoutine("delaysuaratungtung", delaysuaratungtung());
        }
    }
}

void PlayerControlFps::onTriggerExit(Collider& other) {
    const std::string& tag = other.tag();
    // Only the ground flag changes: a runner that leaves a moving platform without a jump is still
    // its child.
    if (tag == "TANAH" || tag == "TANAHANIM" || tag == "TANAH_SKILL") IsGround = false;
}

void PlayerControlFps::onCollisionEnter(Collision& collision) {
    // cuman_sekali stays set for one second, so several contacts in quick succession count as one
    // rescue.
    if (!collision.compareTag("TUNGTUNG") || cuman_sekali) return;
    world().destroy(collision.object());
    spawnAtRunner(suaraTERIMAKASIH);
    PlayerSave::shared.scoreTUNGTUNG = addClamped(PlayerSave::shared.scoreTUNGTUNG, 1);
    cuman_sekali = true;
    startRoutine("sekali_aja", sekali_aja());
}

void PlayerControlFps::land() {
    highjump = false;
    if (anim) anim->setBool("jump", false);
    bisaloncat = true;
    // Lets moveLava aim 10 units below the runner, closer than the 20 set in onCreate.
    kejauhan_lava = 10;
    IsGround = true;
}

void PlayerControlFps::reachCheckpoint() {
    World& w = world();
    PrefStore& prefs = w.prefs();
    // The coin and the respawn point come before the repeat test below, so every contact gives
    // them. Only the level count and the card are held back for a second.
    PlayerInventory::addCoins(w, 1);

    storeRespawnPoint();
    saverotY = object().transform().eulerAngles().y;
    prefs.setFloat(sceneKeys(w).saverotY, saverotY);

    if (sudahkenaCHECKPOINT) return;
    PlayerSave::shared.LEVELBERAPASEKARANG = addClamped(PlayerSave::shared.LEVELBERAPASEKARANG, 1);
    LOMPAT_SAVE(prefs, PlayerSave::shared, LEVELBERAPASEKARANG);
    // Below 0 a checkpoint gives just the effect and counts up; from 0 on it gives the card and
    // resets to 0. From -2 that is effect, effect, card, and then a card at each checkpoint.
    if (interval_checkpoint < 0) {
        spawnAtRunner(efekCHECKPOINT);
        interval_checkpoint += 1;
    } else {
        // A card still open from the checkpoint before is replaced, not stacked.
        closeRewardCard();
        if (CANVAS_CHECKPOINT_REWARD)
            rewardCard_ = &w.spawn(*CANVAS_CHECKPOINT_REWARD, position(), object().transform().rotation());
        interval_checkpoint = 0;
    }
    LOMPAT_SAVE(prefs, *this, interval_checkpoint);
    startRoutine("aktifkanbool", aktifkanbool());
    sudahkenaCHECKPOINT = true;
}

void PlayerControlFps::finishCommon() {
    World& w = world();
    PrefStore& prefs = w.prefs();
    PlayerSave::Record& s = PlayerSave::shared;
    // The three tests are independent: a level marked both easy and hard pays 10 + 50 = 60 coins.
    if (iniEASY) PlayerInventory::addCoins(w, 10);
    if (iniMEDIUM) PlayerInventory::addCoins(w, 25);
    if (iniHARD) PlayerInventory::addCoins(w, 50);
    prefs.setInt(sceneKeys(w).save, 100);
    // Best minutes, seconds and deaths are separate minima.
    if (s.detik < s.saveHIGHSCOREdetik) {
        // A run with detik 50 and saveSCOREtimer 2, then one with 10 and 3, leaves bests of 10 and
        // 2, taken from different runs.
        s.saveHIGHSCOREdetik = s.detik;
        prefs.setInt(sceneKeys(w).saveHIGHSCOREdetik, s.saveHIGHSCOREdetik);
    }
    if (s.saveSCOREtimer < s.saveHIGHSCOREtimer) {
        s.saveHIGHSCOREtimer = s.saveSCOREtimer;
        prefs.setInt(sceneKeys(w).saveHIGHSCOREtimer, s.saveHIGHSCOREtimer);
    }
    if (s.saveDEAD < s.saveHIGHSCOREDEAD) {
        s.saveHIGHSCOREDEAD = s.saveDEAD;
        prefs.setInt(sceneKeys(w).saveHIGHSCOREDEAD, s.saveHIGHSCOREDEAD);
    }
    shared.PLAYERSUDAHFINISH = true;
    // The runner stops at the goal: no more walking or jumping, nothing pushes it on,
    // and the win panel is not hidden under a checkpoint card.
    bisajalan = false;
    // onFrame copies this flag to the animator, which ends the walk animation.
    shared.animJALAN = false;
    stopMoving();
    setActive(PANEL_CONTROL, false);
    closeRewardCard();
}

void PlayerControlFps::closeRewardCard() {
    if (Object* card = rewardCard_.get()) world().destroy(*card);
    rewardCard_ = ObjectRef{};
}

void PlayerControlFps::finish() {
    finishCommon();
    setActive(PANELWIN, true);
}

void PlayerControlFps::dropPlatform() {
    sedang_di_TANAHANIM = false;
    object().setParent(nullptr);
    // Undoes any scale the runner took on from the platform.
    object().transform().setLocalScale({1, 1, 1});
}

void PlayerControlFps::die(Death kind) {
    // A runner who has won cannot lose: no game-over panel ever comes over the win panel.
    if (shared.PLAYERSUDAHFINISH) return;
    dropPlatform();
    // With the countdown at 0, onFrame calls die every frame. Without this test each of those
    // calls would spawn a panel and count another death.
    if (animmatisekali) return;
    World& w = world();
    closeRewardCard();
    if (PANELGAMEOVER) {
        if (Object* old = gameOverPanel_.get()) w.destroy(*old);
        gameOverPanel_ = &w.spawn(*PANELGAMEOVER, position(), object().transform().rotation());
    }
    // A fall leaves the control panel and the game-over camera as they are.
    if (kind != Death::Falling) {
        setActive(PANEL_CAMERAGAMEOVER, true);
        setActive(PANEL_CONTROL, false);
    }
    setActive(PANELNATIVEADS, true);
    bisajalan = false;
    if (anim) anim->setTrigger("dead");
    PlayerSave::shared.saveDEAD = addClamped(PlayerSave::shared.saveDEAD, 1);
    w.prefs().setInt(sceneKeys(w).saveDEAD, PlayerSave::shared.saveDEAD);
    animmatisekali = true;
}

void PlayerControlFps::revive() {
    World& w = world();
    if (Object* timer = w.findWithTag("TIMER")) w.destroy(*timer);
    // Has to be above 0, or onFrame would kill the runner again on the next frame.
    PlayerSave::shared.timerGAMEOVER = 59;
    // The countdown revives without the panel's button: the panel goes all the same.
    if (Object* panel = gameOverPanel_.get()) w.destroy(*panel);
    gameOverPanel_ = ObjectRef{};
    setActive(PANEL_CONTROL, true);
    setActive(PANEL_CAMERAGAMEOVER, false);
    // Must come before animmatisekali is cleared below. A dead trigger not yet consumed is reset
    // first, so it cannot fire after the revival.
    if (animmatisekali && anim) {
        anim->resetTrigger("dead");
        anim->setTrigger("hidup");
    }
    // At a frame time of 0.016 the product is 32, clamped to 1, so the lava jumps straight to its
    // goal instead of gliding.
    moveLava(std::clamp(static_cast<float>(w.time().deltaTime) * 2000.f, 0.f, 1.f));
    object().setParent(nullptr);
    setActive(PANELNATIVEADS, false);
    animmatisekali = false;
    bisaloncat = true;
    bisajalan = true;
    placeAtRest({saveposX, saveposY + 2, saveposZ});
    SHOWINTER();
    // The look target is still where the runner died. revive runs at the end of onFrame, so the
    // next frame brings the target over.
    shared.RESETpos = true;
    shared.BANGKIT = false;
}

void PlayerControlFps::SHOWINTER() {
    ADMOBFULLSETTING::Record& ads = ADMOBFULLSETTING::shared;
    if (ads.admob_inter_isload) ADMOBFULLSETTING::debug("\ninterval inter = 0 showw admob inter");
    else if (ads.unityads_inter_isreadytoshow) ADMOBFULLSETTING::debug("\ninterval inter = 1 showw unity inter");
    else ADMOBFULLSETTING::debug("\ninterval inter = 2 admob & unity is not ready");
    // Raised in all three cases; the branches above differ only in the message they log.
    ads.SHOW_INTER = true;
}

void PlayerControlFps::loadLevelStart() {
    World& w = world();
    // The present value is the fallback, so a missing key leaves the member unchanged. onStart
    // sets the three to 0 beforehand to tell whether anything was stored.
    posxAWAL = w.prefs().getFloat(sceneKeys(w).posxAWAL, posxAWAL);
    posyAWAL = w.prefs().getFloat(sceneKeys(w).posyAWAL, posyAWAL);
    poszAWAL = w.prefs().getFloat(sceneKeys(w).poszAWAL, poszAWAL);
}

void PlayerControlFps::storeRespawnPoint() {
    World& w = world();
    // Reads where the runner stands now, so a caller that moves it must do so first, as
    // PLAYERrestartgame does.
    const Vec3 p = position();
    saveposX = p.x, saveposY = p.y, saveposZ = p.z;
    w.prefs().setFloat(sceneKeys(w).saveposX, saveposX);
    w.prefs().setFloat(sceneKeys(w).saveposY, saveposY);
    w.prefs().setFloat(sceneKeys(w).saveposZ, saveposZ);
}

void PlayerControlFps::PLAYERrestartgame() {
    World& w = world();
    PrefStore& prefs = w.prefs();
    PlayerSave::Record& s = PlayerSave::shared;
    s.scoreTUNGTUNG = 0;
    loadLevelStart();
    placeAtRest({posxAWAL, posyAWAL, poszAWAL});
    storeRespawnPoint();
    // The totals of the run go back to 0 in memory and in the store; the best values are kept.
    s.saveDEAD = 0;
    s.saveSCOREtimer = 0;
    s.detik = 0;
    prefs.setInt(sceneKeys(w).detik, s.detik);
    prefs.setInt(sceneKeys(w).saveSCOREtimer, s.saveSCOREtimer);
    prefs.setInt(sceneKeys(w).saveDEAD, s.saveDEAD);
    shared.PLAYERSUDAHFINISH = false;
}

Routine PlayerControlFps::delaysuaratungtung() {
    co_await wait(world().random().range(4, 7));
    bisasuaratungtung = true;
}

Routine PlayerControlFps::sekali_aja() {
    co_await wait(1);
    cuman_sekali = false;
}

}  // namespace lompat
