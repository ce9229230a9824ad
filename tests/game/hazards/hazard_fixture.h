// A small scene built in code for the hazard tests: a runner tagged "PLAYER" and whatever
// the test adds, in a world without physics (bodies are plain state, impulses wait).
#pragma once
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_io/registry.h"
#include "game/register.h"
#include "game/state/player_save.h"

namespace lompat::testing {

struct HazardScene : SceneProvider {
    std::function<void(World&)> build;
    int sceneCount() const override { return 1; }
    std::string sceneName(int) const override { return "level1"; }
    int sceneIndex(std::string_view n) const override { return n == "level1" ? 0 : -1; }
    void buildScene(World& w, const std::string&) override {
        Object& runner = w.newObject("Runner");
        runner.setTag("PLAYER");
        runner.add<CapsuleCollider>();
        if (build) build(w);
    }
};

struct HazardFixture {
    Log console;  // the world's own, as an app run has
    Log::Use consoleInUse{console};
    Registry registry;
    HazardScene scene;
    World world;

    HazardFixture() {
        registerGame(registry);
        world.setSceneProvider(&scene);
    }
    // Builds the scene and runs its first frame, so every start step has run.
    void start(std::function<void(World&)> build, double dt = 1.0 / 60) {
        scene.build = std::move(build);
        world.loadSceneNow("level1");
        world.frame(dt);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    void seconds(double s, double dt = 1.0 / 60) { frames(static_cast<int>(s / dt + 0.5), dt); }
    Object& runner() { return *world.find("Runner"); }
    Collider& runnerCollider() { return *runner().get<CapsuleCollider>(); }
    void place(const char* path, Vec3 p) { world.find(path)->transform().setPosition(p); }
    // An object carrying a collider and a tag, for contacts delivered by hand.
    Collider& thing(const std::string& tag, bool trigger) {
        Object& o = world.createObject(tag + "Thing");
        o.setTag(tag);
        auto& c = o.add<BoxCollider>();
        c.isTrigger = trigger;
        return c;
    }
    static int logCount(std::string_view text) {
        int n = 0;
        for (const auto& l : Log::lines())
            if (l == text) ++n;
        return n;
    }
};

}  // namespace lompat::testing
