// A small level built in code for the runner and HUD tests: the save record, the runner
// with a body and an animator, the look target, a stick, panels, cameras and templates.
#pragma once
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/pref_store.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "game/ads/admob_full_setting.h"
#include "game/platformer/player_control_fps.h"
#include "game/register.h"
#include "game/stall/player_inventory.h"
#include "game/state/player_save.h"
#include "tests/game/tagged_template.h"

namespace lompat::testing {

class RunnerLevel : public SceneProvider {
public:
    std::function<void(World&, PlayerControlFps&)> setUp;
    TaggedTemplate gameOver{"GameOver"}, effect{"Effect"}, reward{"Reward"}, coinSound{"CoinSound"},
        thanksSound{"ThanksSound"}, tungSound{"TungSound"};

    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "level1"; }
    int sceneIndex(std::string_view n) const override { return n == "level1" ? 0 : -1; }
    void buildScene(World& w, const std::string&) override {
        w.newObject("Save").add<PlayerSave>();
        Object& player = w.newObject("Player");
        player.setTag("PLAYER");
        player.add<Rigidbody>();
        player.add<CapsuleCollider>();
        w.newObject("Model", &player).add<Animator>().controller = "runner";
        Object& stick = w.newObject("Stick");
        stick.add<RectTransform>();
        stick.add<Joystick>();
        w.newObject("Target").setTag("targetlookat");
        for (const char* name : {"Control", "CamGameOver", "CamWin", "NativeAds", "Win", "Cam1", "Cam2", "Cam3", "Cam4"})
            w.newObject(name).setActive(std::string_view(name) == "Control" || std::string_view(name) == "Cam1");
        w.newObject("Sun").add<Light>();
        w.newObject("Rig");
        w.newObject("Sky");

        auto& p = player.add<PlayerControlFps>();
        p.speedAWAL = p.tambahanspeed = 5;
        p.variableJoystick = w.find("Stick");
        p.PANEL_CONTROL = w.find("Control");
        p.PANEL_CAMERAGAMEOVER = w.find("CamGameOver");
        p.PANEL_CAMERAWIN = w.find("CamWin");
        p.PANELNATIVEADS = w.find("NativeAds");
        p.PANELWIN = w.find("Win");
        p.maincamera1 = w.find("Cam1");
        p.maincamera2 = w.find("Cam2");
        p.maincamera3 = w.find("Cam3");
        p.maincamera4 = w.find("Cam4");
        p.LIGHT = w.find("Sun");
        p.CAMERA = w.find("Rig");
        p.SKYBOX = w.find("Sky");
        p.PANELGAMEOVER = &gameOver;
        p.efekCHECKPOINT = &effect;
        p.CANVAS_CHECKPOINT_REWARD = &reward;
        p.SuaraDAPETUANG = &coinSound;
        p.suaraTERIMAKASIH = &thanksSound;
        p.suara_tungtungtung = &tungSound;
        if (setUp) setUp(w, p);
    }
};

struct RunnerFixture {
    Registry registry;
    RunnerLevel level;
    PlatformServices platform;
    World world{platform.services()};

    RunnerFixture() {
        registerGame(registry);
        world.setSceneProvider(&level);
    }
    // Loads the level and runs its first frame, so every start step has run.
    void start() {
        world.loadSceneNow("level1");
        playerRef = world.find("Player");
        world.frame(0.02);
    }
    // Held by reference: the runner leaves the scene root while it rides a platform.
    ObjectRef playerRef;
    PlayerControlFps& runner() { return *player().get<PlayerControlFps>(); }
    Object& player() { return *playerRef.get(); }
    Object& target() { return *world.find("Target"); }
    Joystick& stick() { return *world.find("Stick")->get<Joystick>(); }
    Rigidbody& body() { return *player().get<Rigidbody>(); }
    Animator& animator() { return *player().findChild("Model")->get<Animator>(); }
    bool active(const char* path) { return world.find(path)->activeSelf(); }

    // The stick held at (x, y) of its travel: a press at that point of its pad.
    void holdStick(float x, float y) {
        PointerEvent e;
        e.position = Vec2{640 + 50 * x, 360 + 50 * y};
        stick().onPointerDown(e);
    }
    // An object with a collider and a tag, touching the runner.
    Collider& thing(const std::string& tag, bool trigger = true) {
        Object& o = world.createObject(tag + "Thing");
        o.setTag(tag);
        auto& c = o.add<BoxCollider>();
        c.isTrigger = trigger;
        return c;
    }
    void enter(Collider& other) { world.deliverTriggerEnter(other, *player().get<CapsuleCollider>()); }
    void exit(Collider& other) { world.deliverTriggerExit(other, *player().get<CapsuleCollider>()); }
    void collide(Collider& other) {
        world.deliverCollisionEnter(*player().get<CapsuleCollider>(), other, Collision{});
    }
    // Runs frames of 0.02 s until s seconds have passed.
    void run(double s) {
        for (int i = 0, n = static_cast<int>(s / 0.02 + 0.5); i < n; ++i) world.frame(0.02);
    }
};

}  // namespace lompat::testing
