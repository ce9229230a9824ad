// The runner's start, frame and physics steps: facing and pushing the look target,
// walking, jumping, cameras, shadows and the developer keys; and its registration.
#include "game/platformer/player_control_fps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/stored_field.h"
#include "engine/ui/joystick.h"
#include "game/common/clamped.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"
#include "game/state/pref_keys.h"

namespace lompat {

// Walks the runner along its own forward direction, while a separate look target decides where
// forward points: input pushes the target, faceLookTarget turns the runner towards it each frame,
// and onPhysicsStep moves the runner on. onStart restores the start point, respawn point, heading
// and skill stocks from the store before any of this runs. onFrame handles the win, the time-out,
// the keys and the animation. Flags in the shared record such as RESETpos and BANGKIT are
// requests: whoever raises them leaves the work to onFrame, which acts on them and sees them
// cleared.
PlayerControlFps::Record PlayerControlFps::shared;

Vec3 PlayerControlFps::position() const { return object().transform().position(); }

void PlayerControlFps::place(Vec3 p) { object().transform().setPosition(p); }

void PlayerControlFps::stopMoving() {
    // A jump still under way would push the runner down half a second later.
    stopRoutine("jumpturun");
    // rb is found in onStart and stays null on a runner without a body.
    if (!rb) return;
    rb->setVelocity({0, 0, 0});
    rb->setAngularVelocity({0, 0, 0});
}

// Changing the position alone would let the runner keep its old speed and go on falling at the new
// place.
void PlayerControlFps::placeAtRest(Vec3 p) {
    place(p);
    stopMoving();
}

void PlayerControlFps::onCreate() {
    // Copies the level's difficulty to the shared record, where it can be read without the runner
    // object.
    shared.iniEASYstatic = iniEASY;
    shared.iniMEDIUMstatic = iniMEDIUM;
    shared.iniHARDstatic = iniHARD;
    kejauhan_lava = 20;
}

void PlayerControlFps::onStart() {
    World& w = world();
    PrefStore& prefs = w.prefs();

    bisasuaratungtung = true;
    // A world left paused would otherwise begin the course frozen.
    if (w.time().timeScale == 0) w.time().timeScale = 1;
    rb = object().get<Rigidbody>();
    // A course always starts unfinished, also when the last one was left by the pause
    // panel's MENU after its finish, which runs no restart.
    shared.PLAYERSUDAHFINISH = false;

    // A trigger sphere of its own, off until the runner stands on a moving platform; onFrame
    // switches it with sedang_di_TANAHANIM.
    sphere_detect = &object().add<SphereCollider>();
    sphere_detect->isTrigger = true;
    sphere_detect->setEnabled(false);

    cameranomor = 1;
    TinggiLoncatan = 9;
    // Counts as just touched for the first second. The respawn point lies where a checkpoint was
    // reached, so starting there would otherwise raise the level count again.
    sudahkenaCHECKPOINT = true;
    startRoutine("aktifkanbool", aktifkanbool());

    // The fallback of 1 is not below 0, so with nothing stored the first checkpoint shows a reward
    // card.
    interval_checkpoint = storedFieldValue(prefs, LOMPAT_STORE_FIELD(PlayerControlFps, interval_checkpoint), 1);

    for (int n = 1; n <= 5; ++n) {
        const StoredField<Record, int>& stock = skillStock(n);
        shared.*stock.member = storedFieldValue(prefs, stock, 2);
        // The two first uses are stored, so the skill buttons and the shop, which read
        // the store, see the same stock as the runner.
        if (!prefs.hasKey(stock.key())) saveField(prefs, shared, stock);
    }

    // Cleared first because loadLevelStart falls back on the present values: three zeros
    // afterwards mean that no start point is stored.
    posxAWAL = posyAWAL = poszAWAL = 0;
    loadLevelStart();
    if (posxAWAL == 0 && posyAWAL == 0 && poszAWAL == 0) {
        // Taken before the move to the respawn point below and stored once, so a restart returns
        // to the true start even when this run begins at a checkpoint.
        const Vec3 p = position();
        posxAWAL = p.x, posyAWAL = p.y, poszAWAL = p.z;
        prefs.setFloat(sceneKeys(w).posxAWAL, posxAWAL);
        prefs.setFloat(sceneKeys(w).posyAWAL, posyAWAL);
        prefs.setFloat(sceneKeys(w).poszAWAL, poszAWAL);
    }

    saveposX = prefs.getFloat(sceneKeys(w).saveposX, 0);
    saveposY = prefs.getFloat(sceneKeys(w).saveposY, 0);
    saveposZ = prefs.getFloat(sceneKeys(w).saveposZ, 0);
    saverotY = prefs.getFloat(sceneKeys(w).saverotY, 0);
    // Three zeros stand for no checkpoint yet. The runner then stays where the scene put it, and
    // that place serves as the respawn point in memory without being stored.
    if (saveposX != 0 || saveposY != 0 || saveposZ != 0) {
        placeAtRest({saveposX, saveposY, saveposZ});
    } else {
        const Vec3 p = position();
        saveposX = p.x, saveposY = p.y, saveposZ = p.z;
    }

    // A heading of exactly 0 counts as none stored and leaves the scene's rotations in place.
    if (saverotY != 0) {
        const Quat heading = fromEuler({0, saverotY, 0});
        if (Object* cam = CAMERA.get()) cam->transform().setRotation(heading);
        object().transform().setRotation(heading);
    }

    anim = object().getInChildren<Animator>();
    bisaloncat = true;
    bisajalan = true;

    shared.targetLOOKAT = w.findWithTag("targetlookat");

    // Runs after the placement, so the lava starts below the restored position. A frame time of
    // 0.005 or more clamps the factor to 1, which is a full jump.
    moveLava(std::clamp(static_cast<float>(w.time().deltaTime) * 200.f, 0.f, 1.f));
}

void PlayerControlFps::moveLava(float factor) {
    if (!INI_LAVA_TOWER) return;
    Object* lava = LAVA_JURANG.get();
    if (!lava) return;
    const Vec3 p = position();
    const Vec3 goal{p.x, p.y - static_cast<float>(kejauhan_lava), p.z};
    // factor is the share of the remaining way covered in this call. With the runner at height 30
    // and a distance of 10 the goal is 20; lava at 0 and a factor of 0.05 rises to 1.
    lava->transform().setPosition(lerp(lava->transform().position(), goal, factor));
}

void PlayerControlFps::onFrame() {
    World& w = world();
    Input& in = w.input();
    PlayerSave::Record& save = PlayerSave::shared;

    // Enemies cleared, then the countdown. A runner down on the game-over panel wins once
    // it is back up, so the win panel never shares the screen with that panel.
    if (save.jumlahMUSUH <= 0 && !shared.PLAYERSUDAHFINISH && !animmatisekali) {
        // Keeps the time-out test below from firing. finishCommon then raises the finish flag, so
        // this block runs once per course.
        save.timerGAMEOVER = 999;
        finishCommon();
        setActive(PANELWIN, true);
        setActive(PANEL_CAMERAWIN, true);
        setActive(PANEL_CONTROL, false);
    }
    // Called on every frame while the countdown is spent; die itself ignores the repeats.
    if (save.timerGAMEOVER <= 0) die(Death::TimeOut);

    if (sphere_detect) sphere_detect->setEnabled(sedang_di_TANAHANIM);

    if (in.getKeyDown(Key::Z)) {
        for (int n = 1; n <= 5; ++n) {
            shared.*skillStock(n).member = 100;
            // Unlike the coins of Keypad0 below, these stocks are stored and outlast the run.
            saveField(w.prefs(), shared, skillStock(n));
        }
    }

    const Vec3 p = position();
    // Sky and camera use the position from before a jump or revive in this frame, so they follow a
    // revived runner one frame later.
    if (Object* sky = SKYBOX.get()) sky->transform().setPosition(p + Vec3{0, 50, 0});
    if (Object* cam = CAMERA.get()) cam->transform().setPosition(p);

    // Calls on every frame while the key is held; bisaloncat lets through one jump per landing.
    if (in.getKey(Key::Space)) BTNJUMP();

    if (in.getKeyDown(Key::R)) {
        arahkanan = 0;
        arahmaju = 0;
        shared.animJALAN = false;
        shared.RESETpos = true;
    }
    if (shared.RESETpos) {
        // With the target on the runner itself faceLookTarget finds no direction, so the heading
        // stays until input pushes the target away again.
        if (Object* target = shared.targetLOOKAT.get()) target->transform().setPosition(position());
        shared.RESETpos = false;
    }

    // The cheat key: coins for this run only, never stored.
    if (in.getKey(Key::Keypad0)) PlayerInventory::shared.UANG = addClamped(PlayerInventory::shared.UANG, 100000);

    if (anim) anim->setBool("jalan", shared.animJALAN);
    faceLookTarget();

    // Comes last, so the reset of the look target that revive asks for is carried out in the next
    // frame.
    if (shared.BANGKIT) revive();
}

void PlayerControlFps::faceLookTarget() {
    Object* target = shared.targetLOOKAT.get();
    if (!target) return;
    // In the ground plane: a target above or below (the runner revived 2 units up, or in
    // the air in a jump) would tip the runner over and walk it off the ground.
    Vec3 toTarget = target->transform().position() - position();
    toTarget.y = 0;
    // A target straight above, below or on the runner leaves no direction to turn to, so the old
    // rotation is kept.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    object().transform().setRotation(lookRotation(toTarget, vecUp()));
}

void PlayerControlFps::onPhysicsStep() {
    const float dt = static_cast<float>(world().time().deltaTime);
    // The lava follows only a runner on the ground, so it does not sink ahead of one that falls. A
    // step of 0.02 closes 6 percent of the gap. Being before the bisajalan test, it goes on while
    // walking is blocked.
    if (IsGround) moveLava(std::clamp(dt * 3.f, 0.f, 1.f));
    if (!bisajalan) return;
    stickAndKeys(dt);
}

void PlayerControlFps::stickAndKeys(float dt) {
    Input& in = world().input();
    Transform& t = object().transform();
    // Read once, so all moves of this step go the same way.
    const Vec3 F = t.forward();
    Joystick* stick = variableJoystick ? variableJoystick->get<Joystick>() : nullptr;
    auto x = [&] { return stick ? stick->horizontal() : 0.f; };
    auto y = [&] { return stick ? stick->vertical() : 0.f; };

    // Every deflection walks forward: a negative axis is subtracted as a negative.
    if (x() > 0) t.setPosition(t.position() + F * (dt * tambahanspeed * x()));
    // At x = -0.5 the two minus signs cancel and the runner advances by half a step. The axes add
    // up: x = -0.8 with y = 0.6 gives 1.4 steps.
    if (x() < 0) t.setPosition(t.position() - F * (dt * tambahanspeed * x()));
    if (y() > 0) t.setPosition(t.position() + F * (dt * tambahanspeed * y()));
    if (y() < 0) t.setPosition(t.position() - F * (dt * tambahanspeed * y()));
    // A changed tambahanspeed holds for the stick moves of one step; the key moves below already
    // use speedAWAL.
    tambahanspeed = speedAWAL;

    Object* target = shared.targetLOOKAT.get();
    if (target) {
        Transform& tt = target->transform();
        // The target moves along its own axes: x pushes it back or forward, y to its right or
        // left. The speeds are those chosen at the end of the step before.
        tt.setPosition(tt.position() - tt.forward() * (dt * tambahanSPEEDlookatZ * x()));
        tt.setPosition(tt.position() + tt.right() * (dt * tambahanSPEEDlookat * y()));
    }

    const bool w = in.getKey(Key::W), a = in.getKey(Key::A), s = in.getKey(Key::S), d = in.getKey(Key::D);
    if (w || a || s || d) {
        shared.animJALAN = true;
        // W wins over S when both are held, as A wins over D below.
        if (w) arahmaju = 1;
        else if (s) arahmaju = -1;
        // As with the stick, both signs lead forward: an amount of -1 is subtracted and moves the
        // runner one full step ahead.
        auto walk = [&](float amount) {
            if (amount > 0) t.setPosition(t.position() + F * (dt * tambahanspeed * amount));
            else t.setPosition(t.position() - F * (dt * tambahanspeed * amount));
        };
        // One branch runs per step, so W and A together walk at single speed, where two stick axes
        // would add up.
        if (a) {
            arahkanan = 1;
            walk(arahkanan);
        } else if (d) {
            arahkanan = -1;
            walk(arahkanan);
        } else if (arahkanan != 0) {
            walk(arahkanan);
        } else if (arahmaju != 0) {
            walk(arahmaju);
        }
        if (target) {
            Transform& tt = target->transform();
            // Both directions push the target, so W with A moves it diagonally and the runner
            // turns to follow.
            tt.setPosition(tt.position() + tt.forward() * (dt * tambahanspeed * arahkanan));
            tt.setPosition(tt.position() + tt.right() * (dt * tambahanspeed * arahmaju));
        }
    }

    const bool upWS = in.getKeyUp(Key::W) || in.getKeyUp(Key::S);
    const bool upAD = in.getKeyUp(Key::A) || in.getKeyUp(Key::D);
    if (upWS) arahmaju = 0;
    if (upAD) arahkanan = 0;
    // Releasing W while A is held leaves arahkanan at 1, so the walk goes on. Only with both at 0
    // does it end and the target return to the runner.
    if ((upWS || upAD) && arahmaju == 0 && arahkanan == 0) {
        shared.animJALAN = false;
        shared.RESETpos = true;
    }

    if (target) {
        // Within 4 units the stick moves the target at 20, which turns the runner quickly; beyond
        // that at 1, so the target does not run far ahead.
        const float speed = distance(position(), target->transform().position()) > 4.f ? 1.f : 20.f;
        tambahanSPEEDlookat = speed;
        tambahanSPEEDlookatZ = speed;
    }
}

void PlayerControlFps::BTNJUMP() {
    // Neither a dead runner nor one at the goal moves.
    if (!bisaloncat || animmatisekali || shared.PLAYERSUDAHFINISH) return;
    if (anim) anim->setBool("jump", true);
    // Replaces the whole velocity, so the jump has the same strength whatever speed the runner
    // had, and any sideways speed is lost.
    if (rb) rb->setVelocity({0, TinggiLoncatan, 0});
    // Started under the name that stopMoving uses to cancel it.
    startRoutine("jumpturun", jumpturun());
    sedang_di_TANAHANIM = false;
    IsGround = false;
    object().setParent(nullptr);
    object().transform().setLocalScale({1, 1, 1});
    // Blocks a second jump in the air until land or revive sets it again.
    bisaloncat = false;
}

Routine PlayerControlFps::jumpturun() {
    co_await wait(0.5);
    // With the jump speed of 9 from onStart this is 9 / -1.5 = -6, a push down half a second after
    // take-off. A high jump is left to fall by itself.
    if (!highjump && rb) rb->setVelocity({0, TinggiLoncatan / -1.5f, 0});
}

Routine PlayerControlFps::aktifkanbool() {
    co_await wait(1);
    sudahkenaCHECKPOINT = false;
}

void PlayerControlFps::BTNATTACK() {
    if (anim) anim->setTrigger("attack");
}

void PlayerControlFps::BTN_SHADOWONOFF(bool on) {
    shadowON = on;
    if (Object* o = LIGHT.get())
        if (auto* light = o->get<Light>()) light->setShadows(on ? Shadows::Hard : Shadows::None);
}

void PlayerControlFps::BTN_GANTTI_CAMERA() {
    // The number runs 1, 2, 3, 4, 0 and back to 1. Both 0 and 1 show maincamera1; each other
    // number switches on the camera it names.
    if (cameranomor > 3) {
        cameranomor = 0;
        setActive(maincamera1, true);
    } else {
        cameranomor += 1;
        setActive(maincamera1, cameranomor < 2);
    }
    setActive(maincamera2, cameranomor == 2);
    setActive(maincamera3, cameranomor == 3);
    setActive(maincamera4, cameranomor == 4);
}

void PlayerControlFps::registerType(Registry& r) {
    using P = PlayerControlFps;
    r.component<P>("PlayerControlFps")
        .LOMPAT_FIELD(P, speedAWAL)
        .LOMPAT_FIELD(P, tambahanspeed)
        .LOMPAT_FIELD(P, iniEASY)
        .LOMPAT_FIELD(P, iniMEDIUM)
        .LOMPAT_FIELD(P, iniHARD)
        .LOMPAT_FIELD(P, TinggiLoncatan)
        .LOMPAT_FIELD(P, bisaloncat)
        .LOMPAT_FIELD(P, bisajalan)
        .LOMPAT_FIELD(P, highjump)
        .LOMPAT_FIELD(P, IsGround)
        .LOMPAT_FIELD(P, sedang_di_TANAHANIM)
        .LOMPAT_FIELD(P, arahmaju)
        .LOMPAT_FIELD(P, arahkanan)
        .LOMPAT_FIELD(P, tambahanSPEEDlookat)
        .LOMPAT_FIELD(P, tambahanSPEEDlookatZ)
        .LOMPAT_FIELD(P, variableJoystick)
        .LOMPAT_FIELD(P, CAMERA)
        .LOMPAT_FIELD(P, maincamera1)
        .LOMPAT_FIELD(P, maincamera2)
        .LOMPAT_FIELD(P, maincamera3)
        .LOMPAT_FIELD(P, maincamera4)
        .LOMPAT_FIELD(P, cameranomor)
        .LOMPAT_FIELD(P, SKYBOX)
        .LOMPAT_FIELD(P, LIGHT)
        .LOMPAT_FIELD(P, shadowON)
        .LOMPAT_FIELD(P, INI_LAVA_TOWER)
        .LOMPAT_FIELD(P, LAVA_JURANG)
        .LOMPAT_FIELD(P, kejauhan_lava)
        .LOMPAT_FIELD(P, posxAWAL)
        .LOMPAT_FIELD(P, posyAWAL)
        .LOMPAT_FIELD(P, poszAWAL)
        .LOMPAT_FIELD(P, saveposX)
        .LOMPAT_FIELD(P, saveposY)
        .LOMPAT_FIELD(P, saveposZ)
        .LOMPAT_FIELD(P, saverotY)
        .LOMPAT_FIELD(P, interval_checkpoint)
        .LOMPAT_FIELD(P, sudahkenaCHECKPOINT)
        .LOMPAT_FIELD(P, bisasuaratungtung)
        .LOMPAT_FIELD(P, PANEL_CONTROL)
        .LOMPAT_FIELD(P, PANEL_CAMERAGAMEOVER)
        .LOMPAT_FIELD(P, PANEL_CAMERAWIN)
        .LOMPAT_FIELD(P, PANELNATIVEADS)
        .LOMPAT_FIELD(P, PANELWIN)
        .LOMPAT_FIELD(P, PANELGAMEOVER)
        .LOMPAT_FIELD(P, efekCHECKPOINT)
        .LOMPAT_FIELD(P, CANVAS_CHECKPOINT_REWARD)
        .LOMPAT_FIELD(P, SUMMON_skill_1)
        .LOMPAT_FIELD(P, SUMMON_skill_2)
        .LOMPAT_FIELD(P, SUMMON_skill_3)
        .LOMPAT_FIELD(P, SUMMON_skill_4)
        .LOMPAT_FIELD(P, SUMMON_skill_5)
        .LOMPAT_FIELD(P, SuaraDAPETUANG)
        .LOMPAT_FIELD(P, suaraTERIMAKASIH)
        .LOMPAT_FIELD(P, suara_tungtungtung)
        .LOMPAT_FIELD(P, animmatisekali)
        .LOMPAT_FIELD(P, cuman_sekali)
        .op("BTNJUMP", &P::BTNJUMP)
        .op("BTNATTACK", &P::BTNATTACK)
        .op("BTN_SHADOWONOFF", &P::BTN_SHADOWONOFF)
        .op("BTN_GANTTI_CAMERA", &P::BTN_GANTTI_CAMERA)
        .op("PLAYERrestartgame", &P::PLAYERrestartgame)
        .op("SHOWINTER", &P::SHOWINTER)
        .op("BTN_SKILL_1_doubleJUMP", &P::BTN_SKILL_1_doubleJUMP)
        .op("BTN_SKILL_2_HIGHJUMP", &P::BTN_SKILL_2_HIGHJUMP)
        .op("BTN_SKILL_1_SUMMON", &P::BTN_SKILL_1_SUMMON)
        .op("BTN_SKILL_2_SUMMON", &P::BTN_SKILL_2_SUMMON)
        .op("BTN_SKILL_3_SUMMON", &P::BTN_SKILL_3_SUMMON)
        .op("BTN_SKILL_4_SUMMON", &P::BTN_SKILL_4_SUMMON)
        .op("BTN_SKILL_5_SUMMON", &P::BTN_SKILL_5_SUMMON)
        .op("BTN_SKILL_SKIP_LEVEL", &P::BTN_SKILL_SKIP_LEVEL);

    // The five skill stocks are registered as stored, matching the fields onStart reads from the
    // prefs; the others are plain fields.
    r.record("PlayerControlFps", shared)
        .LOMPAT_FIELD(Record, BANGKIT)
        .LOMPAT_FIELD(Record, PLAYERSUDAHFINISH)
        .LOMPAT_STORED(Record, save_skill1)
        .LOMPAT_STORED(Record, save_skill2)
        .LOMPAT_STORED(Record, save_skill3)
        .LOMPAT_STORED(Record, save_skill4)
        .LOMPAT_STORED(Record, save_skill5)
        .LOMPAT_FIELD(Record, targetLOOKAT)
        .LOMPAT_FIELD(Record, animJALAN)
        .LOMPAT_FIELD(Record, RESETpos)
        .LOMPAT_FIELD(Record, iniEASYstatic)
        .LOMPAT_FIELD(Record, iniMEDIUMstatic)
        .LOMPAT_FIELD(Record, iniHARDstatic);
}

}  // namespace lompat
