// App run life cycle.
#include "app/app.h"

#include "engine/core/log.h"
#include "engine/scene_io/engine_types.h"
#include "game/register.h"

namespace lompat {

App::App(AppOptions options) : options_(std::move(options)) {
    Log::clear();  // the console belongs to one app run
    registerEngine(registry_);
    registerGame(registry_);
    prefs_ = options_.prefsPath.empty() ? std::make_unique<PrefStore>() : std::make_unique<PrefStore>(options_.prefsPath);
}

App::~App() { quit(); }

bool App::load(std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    if (!prefs_->refused().empty()) errors.push_back(prefs_->refused());
    settings_.load(options_.contentDir + "/settings.json", errors);
    scenes_.load(options_.contentDir, errors);
    return errors.size() == before;
}

void App::start(const std::string& scene, bool empty) {
    if (world_) return;
    // Every shared record starts from its app-start values in each run, stored values included.
    registry_.resetRecords(*prefs_);
    Canvas::setScreenSize(1280, 720);
    os_.packageIdentifier = settings_.get("packageIdentifier");
    world_ = std::make_unique<World>();
    world_->setPrefs(prefs_.get());
    if (options_.realHttp && !curl_) curl_ = std::make_unique<CurlHttp>(httpLimitsFrom(settings_), pagesDir());
    world_->setHttp(curl_ ? static_cast<HttpClient*>(curl_.get()) : &http_);
    world_->setAds(&ads_);
    world_->setOs(&os_);
    world_->setSettings(&settings_);
    world_->setSceneProvider(&scenes_);
    world_->setPointerRouter(&router_);
    physics_ = std::make_unique<PhysicsWorld>();
    world_->setPhysics(physics_.get());
    std::string first = scene;
    if (first.empty() && scenes_.sceneCount() > 0) first = scenes_.sceneName(0);
    world_->loadSceneNow(first, empty);
}

void App::quit() {
    world_.reset();
    physics_.reset();
    if (prefs_) prefs_->flush();
}

void App::restart() {
    quit();
    // A store in memory has nowhere else to live: it carries over as it is.
    if (!options_.prefsPath.empty()) prefs_ = std::make_unique<PrefStore>(options_.prefsPath);
    Log::clear();
}

void App::frame(double dt) {
    if (!world_) start();
    world_->frame(dt);
    if (frameEnd_) frameEnd_(*this);
    prefs_->tick(world_->time().unscaledTime);
}

void App::pause(bool paused) {
    if (!world_) start();
    world_->setPaused(paused);
    if (paused) prefs_->flush();
}

}  // namespace lompat
