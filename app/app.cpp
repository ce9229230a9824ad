// App run life cycle.
#include "app/app.h"

#include <chrono>
#include <system_error>

#include "engine/core/log.h"
#include "engine/media/media.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/joystick.h"
#include "game/register.h"

namespace lompat {

App::App(AppOptions options) : options_(std::move(options)) {
    registerTypes(registry_);
    if (!options_.prefsPath.empty()) platform_.setPrefs(std::make_unique<PrefStore>(options_.prefsPath));
}

App::~App() {
    quit();
    if (physicsMaker_.joinable()) physicsMaker_.join();
}

void App::registerTypes(Registry& registry) {
    // Each engine module registers its own component types, then the game its own.
    registerUi(registry);
    registerJoystick(registry);
    registerColliders(registry);
    registerRigidbodies(registry);
    registerMedia(registry);
    registerGame(registry);
}

bool App::load(std::vector<std::string>& errors, const std::string& first) {
    const Log::Use console(log_);
    std::size_t before = errors.size();
    if (!world_ && !physicsAhead_.valid()) {
        // A thread of its own rather than std::async: where no thread can be started (the
        // browser build) libc++'s async never returns; then start() makes the world itself.
        std::packaged_task<std::unique_ptr<PhysicsWorld>()> make([] { return std::make_unique<PhysicsWorld>(); });
        auto ahead = make.get_future();
        try {
            physicsMaker_ = std::thread(std::move(make));
            physicsAhead_ = std::move(ahead);
        } catch (const std::system_error&) {
        }
    }
    if (!platform_.prefs().refused().empty()) errors.push_back(platform_.prefs().refused());
    platform_.settings().load(options_.contentDir + "/settings.json", errors);
    if (!options_.lazyContent) {
        scenes_.load(options_.contentDir, errors);
    } else if (scenes_.open(options_.contentDir, errors)) {
        // A name not in the build list is the caller's to report.
        const std::string scene = first.empty() && scenes_.sceneCount() > 0 ? scenes_.sceneName(0) : first;
        if (scenes_.sceneIndex(scene) >= 0) scenes_.prepare(scene, errors);
    }
    return errors.size() == before;
}

void App::start(const std::string& scene, bool empty) {
    const Log::Use console(log_);
    if (world_) return;
    Canvas::setScreenSize(1280, 720);
    platform_.os().packageIdentifier = platform_.settings().get("packageIdentifier");
    if (options_.realHttp) platform_.useRealHttp(httpLimitsFrom(platform_.settings()), pagesDir());
    world_ = std::make_unique<World>(platform_.services());
    // The run's shared records start from their app-start values, stored values included.
    registry_.resetRecords(world_->records(), platform_.prefs());
    world_->setSceneProvider(&scenes_);
    world_->setPointerRouter(&router_);
    world_->prompts().setFullScreenAdProbe([&ads = platform_.ads()] { return ads.showing() != nullptr; });
    physics_ = physicsAhead_.valid() ? physicsAhead_.get() : std::make_unique<PhysicsWorld>();
    if (physicsMaker_.joinable()) physicsMaker_.join();
    world_->setPhysics(physics_.get());
    std::string first = scene;
    if (first.empty() && scenes_.sceneCount() > 0) first = scenes_.sceneName(0);
    world_->loadSceneNow(first, empty);
}

void App::quit() {
    const Log::Use console(log_);
    world_.reset();
    physics_.reset();
    platform_.mainThread().clear();  // callbacks of the run that ended go with it
    platform_.prefs().flush();
}

void App::restart() {
    const Log::Use console(log_);
    quit();
    // A store in memory has nowhere else to live: it carries over as it is. A file store is
    // closed (and so unlocked) before it is opened again, as a new start of the app would.
    if (!options_.prefsPath.empty()) {
        platform_.setPrefs(std::make_unique<PrefStore>());
        platform_.setPrefs(std::make_unique<PrefStore>(options_.prefsPath));
    }
    platform_.ads().newRun();
    platform_.os().newRun();
    log_.erase();  // the console belongs to one app run
}

void App::frame(double dt) {
    const Log::Use console(log_);
    if (!world_) start();
    world_->frame(dt);
    if (frameEnd_) frameEnd_(*this);
    // Saves follow the wall clock, so fast and scripted runs are not bound by the disk;
    // a scene change saves at once, as a pause and a quit do.
    if (world_->sceneLoads() != savedAtSceneLoad_) {
        savedAtSceneLoad_ = world_->sceneLoads();
        platform_.prefs().flush();
    }
    platform_.prefs().tick(std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count());
}

void App::pause(bool paused) {
    const Log::Use console(log_);
    if (!world_) start();
    world_->setPaused(paused);
    if (paused) platform_.prefs().flush();
}

}  // namespace lompat
