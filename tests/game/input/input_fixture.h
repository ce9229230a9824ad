// Small scenes built in code for the touch controls and the mouse-look player: a pad of
// 256 x 256 UI units in the middle of the 1280 x 720 screen with its knob, and a player
// with a body, an animator and its attack volumes, and the round's referee.
#pragma once
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "engine/ui/ui.h"
#include "game/input/arena_referee.h"
#include "game/input/player_attack.h"
#include "game/input/player_control.h"
#include "game/input/touch_sticks.h"
#include "game/register.h"
#include "game/state/player_save.h"
#include "tests/game/tagged_template.h"

namespace lompat::testing {

struct InputScene : SceneProvider {
    std::function<void(World&)> build;
    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "arena"; }
    int sceneIndex(std::string_view n) const override { return n == "arena" ? 0 : -1; }
    void buildScene(World& w, const std::string&) override {
        if (build) build(w);
    }
};

struct InputFixture {
    static constexpr float kPad = 256;  // a power of two: the pad's fractions are exact
    Registry registry;
    InputScene scene;
    World world;
    TaggedTemplate gameOver{"GameOver"}, win{"Win"}, missile{"Missile"};

    InputFixture() {
        registerGame(registry);
        world.setSceneProvider(&scene);
    }
    void start(std::function<void(World&)> build) {
        scene.build = std::move(build);
        world.loadSceneNow("arena");
        world.frame(0.02);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02);
    }

    // A pad named "Pad" with a knob "Pad/Knob", holding control T.
    template <class T>
    static T& pad(World& w) {
        Object& pad = w.newObject("Pad");
        auto& r = pad.add<RectTransform>();
        r.sizeDelta = {kPad, kPad};
        pad.add<Image>();
        Object& knob = w.newObject("Knob", &pad);
        knob.add<RectTransform>().sizeDelta = {80, 80};
        knob.add<Image>().raycastTarget = false;
        return pad.add<T>();
    }
    template <class T>
    T& control() { return *world.find("Pad")->get<T>(); }
    Vec2 knob() { return world.find("Pad/Knob")->get<RectTransform>()->anchoredPosition; }
    void setKnob(Vec2 p) { world.find("Pad/Knob")->get<RectTransform>()->anchoredPosition = p; }

    // A pointer event at (dx, dy) UI units from the pad's centre.
    static PointerEvent at(float dx, float dy) {
        PointerEvent e;
        e.position = Vec2{640 + dx, 360 + dy};
        return e;
    }

    // The player at the origin facing +z, with its attack volumes.
    void player(World& w) {
        Object& p = w.newObject("Player");
        p.setTag("PLAYER");
        p.add<Rigidbody>().useGravity = false;
        p.add<CapsuleCollider>();
        p.add<Animator>().controller = "fighter";
        for (const char* name : {"Hit", "Hit2", "JumpHit"}) {
            Object& v = w.newObject(name, &p);
            v.add<BoxCollider>().isTrigger = true;
            v.setActive(false);
        }
        auto& c = p.add<PlayerControl>();
        c.PANELGAMEOVER = &gameOver;
        c.PANELWIN = &win;
        auto& a = p.add<PlayerAttack>();
        a.HIT = w.find("Player/Hit");
        a.HIT2 = w.find("Player/Hit2");
        a.JUMPATTACK = w.find("Player/JumpHit");
        a.MISSILE = &missile;
    }
    // The round's referee over the player, and a HUD for it to hide.
    static void addReferee(World& w) {
        w.newObject("Hud");
        auto& referee = w.newObject("Referee").add<ArenaReferee>();
        referee.player = w.find("Player");
        referee.hud = w.find("Hud");
    }
    Object& playerObject() { return *world.find("Player"); }
    PlayerControl& control() { return *playerObject().get<PlayerControl>(); }
    PlayerAttack& attack() { return *playerObject().get<PlayerAttack>(); }
    ArenaReferee& referee() { return *world.find("Referee")->get<ArenaReferee>(); }
    Animator& animator() { return *playerObject().get<Animator>(); }

    // Something tagged `tag` with a solid box, colliding with the player.
    void collide(const std::string& tag) {
        Object& o = world.createObject(tag + "Thing");
        o.setTag(tag);
        auto& box = o.add<BoxCollider>();
        world.deliverCollisionEnter(*playerObject().get<CapsuleCollider>(), box, Collision{});
    }
};

}  // namespace lompat::testing
