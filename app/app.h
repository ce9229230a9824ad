// One app run: registry, content, platform services and the world, with start, frames,
// pause, quit and restart as the phone would do them.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/services.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/scene_file.h"
#include "engine/ui/ui.h"

namespace lompat {

struct AppOptions {
    std::string contentDir = LOMPAT_CONTENT_DIR;
    std::string prefsPath;  // empty: a store in memory only
    // Real requests over the network (and the bundled pages) instead of the scripted table.
    bool realHttp = false;
    // Read each scene (and the shared templates it names) when it is first loaded, instead
    // of every one before the start: play starts sooner; scenario runs and tests check all.
    bool lazyContent = false;
};

class App {
public:
    explicit App(AppOptions options);
    // Every component type of the engine and the game, as an app run has them.
    static void registerTypes(Registry& registry);
    ~App();  // quits: the store is saved

    // Reads settings, the build list, every scene and template (with lazyContent, only the
    // scene `first`, by default the first of the build list). False with the problems.
    bool load(std::vector<std::string>& errors, const std::string& first = "");
    // Starts the app run in a scene (the first of the build list when empty).
    void start(const std::string& scene = "", bool empty = false);
    bool started() const { return world_ != nullptr; }
    // Quits the run (store saved, every object destroyed) and prepares a fresh one with the
    // same store file, as when the phone closes and reopens the app.
    void restart();

    void frame(double dt);
    void pause(bool paused);
    // Runs after every frame's steps (a window draws there: frame step 11); none headless.
    void setFrameEnd(std::function<void(App&)> f) { frameEnd_ = std::move(f); }

    World& world() { return *world_; }
    PhysicsWorld& physics() { return *physics_; }
    Registry& registry() { return registry_; }
    SceneLibrary& scenes() { return scenes_; }
    Settings& settings() { return platform_.settings(); }
    ScriptedHttp& http() { return platform_.scriptedHttp(); }
    AdSimulators& ads() { return platform_.ads(); }
    // The folder of the bundled settings pages ("file://pages/NAME").
    std::string pagesDir() const { return options_.contentDir + "/pages"; }
    Os& os() { return platform_.os(); }
    PrefStore& prefs() { return platform_.prefs(); }
    const AppOptions& options() const { return options_; }

    // This run's console (Log::line writes here while the run lives, and while it is driven).
    Log& log() { return log_; }

private:
    void quit();

    // First, so it outlives everything of the run that may write a line as it goes.
    Log log_;
    Log::Use logInUse_{log_};
    AppOptions options_;
    Registry registry_;
    SceneLibrary scenes_{registry_};
    PlatformServices platform_;
    UiRouter router_;
    std::unique_ptr<PhysicsWorld> physics_;  // outlives the world, which detaches it
    // The physics world of the first start, made while the content is read: its pools are
    // megabytes of memory to touch, a fifth of the time to the first frame of play.
    std::future<std::unique_ptr<PhysicsWorld>> physicsAhead_;
    std::thread physicsMaker_;
    std::unique_ptr<World> world_;
    std::function<void(App&)> frameEnd_;
    const std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    std::uint64_t savedAtSceneLoad_ = 0;
};

}  // namespace lompat
