// The world: every object, the frame loop in its fixed order, scenes, routines, time,
// input and random numbers. One world lives for one app run.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/contact.h"
#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/prompt_queue.h"
#include "engine/core/random.h"
#include "engine/core/record_store.h"
#include "engine/core/routine.h"
#include "engine/core/services.h"
#include "engine/input/input.h"

namespace lompat {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  // -1: not in the build list
};

// The scene's lighting environment; every scene load starts from these defaults.
struct Environment {
    Color ambientLight{0.2f, 0.2f, 0.2f};
};

struct Time {
    double time = 0;               // game time
    double deltaTime = 0;          // dt x scale; the fixed step inside physics steps
    double unscaledDeltaTime = 0;
    double unscaledTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// Builds objects of a scene or template without running callbacks; the world wakes them.
class SceneProvider {
public:
    virtual ~SceneProvider() = default;
    virtual int sceneCount() const = 0;
    virtual std::string sceneName(int buildIndex) const = 0;
    virtual int sceneIndex(std::string_view name) const = 0;  // -1 when absent
    virtual void buildScene(World& world, const std::string& name) = 0;
    // Readies a scene before the current one goes; false keeps the world in the current
    // scene (the provider says why on the console).
    virtual bool prepareScene(const std::string&) { return true; }
};

class Template {
public:
    virtual ~Template() = default;
    virtual const std::string& name() const = 0;
    // Builds the copy's root (a scene root, not yet awake).
    virtual Object& build(World& world) const = 0;
};

// The physics bridge plugs in here; the world has none until one is set.
class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;
    // One fixed step; contact events are delivered through the world before it returns.
    virtual void step(World& world, double dt) = 0;

    // Registration hooks, called by the world on the main thread. Only components whose
    // type carries kPhysicsTracked (colliders, rigid bodies) are reported. A dead
    // component may be destroyed right after its hook returns: forget it there.
    virtual void attached(World&) {}  // before the live tracked components are reported
    virtual void detached(World&) {}  // another backend is set, or the world is going
    virtual void componentLive(Component&) {}
    virtual void componentDead(Component&) {}
    // A tracked component was made, or is about to go for good, live or not: the backend
    // can make room for it before it goes live, so that switching it on takes none.
    virtual void componentAdded(Component&) {}
    virtual void componentRemoved(Component&) {}
    // An awake object got another parent (its subtree's world poses and owners may change).
    virtual void reparented(Object&) {}
};

// Routes this frame's pointer events to UI elements (step 7).
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual void route(World& world, const std::vector<PointerEvent>& events) = 0;
    virtual void forget(Object&) {}
};

// A list of live components for one callback, in creation order. Safe to change while it
// is walked: removals leave holes, additions wait until the walk ends.
class CallbackList {
public:
    // Room for a crowd made once, so a scene whose population reaches a new high while it
    // plays does not allocate in the frame that starts the newcomers.
    CallbackList() {
        items_.reserve(kRoom);
        pending_.reserve(kRoom / 4);
    }
    void add(Component* c);
    void remove(Component* c);
    template <class F>
    void forEach(F&& f) {
        ++walking_;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Component* c = items_[i].component) f(c);
        if (--walking_ == 0) settle();
    }
    std::size_t size() const { return items_.size() - holes_ + pending_.size(); }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;
    };
    static constexpr std::size_t kRoom = 2048;
    void insertSorted(Entry e);
    void settle();
    std::vector<Entry> items_, pending_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

class World {
public:
    explicit World(const Services& services = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Environment& environment() { return environment_; }
    // Modal prompts over play; while it holds time, frames run with a time scale of 0.
    PromptQueue& prompts() { return prompts_; }
    const PromptQueue& prompts() const { return prompts_; }

    // Objects.
    Object& createObject(std::string name, Object* parent = nullptr);
    // For builders: an object that is not awake until wake() runs on its root.
    Object& newObject(std::string name, Object* parent = nullptr);
    void wake(Object& root);
    // A copy spawned while earlier copies wake (a component that spawns on activation) is
    // refused past kMaxSpawnDepth nested spawns or kMaxNestedSpawns copies under one
    // outermost spawn: templates that spawn each other would otherwise never stop. A
    // refused copy is never woken and goes at the end of the frame.
    static constexpr int kMaxSpawnDepth = 64;
    static constexpr int kMaxNestedSpawns = 4096;
    // Copies that spawn copies of themselves on a timer grow without end: no copy is spawned
    // while this many objects are there (one console line until there are fewer).
    static constexpr std::size_t kObjectLimit = 100000;
    void setObjectLimit(std::size_t limit) { objectLimit_ = limit; }
    std::size_t objectCount() const { return slots_.size() - freeSlots_.size(); }
    Object& spawn(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr);
    void destroy(Object& object);
    void keepAcrossScenes(Object& object);
    Object* findWithTag(std::string_view tag) const;
    int countWithTag(std::string_view tag) const;
    Object* find(std::string_view path) const;
    // Every object, scene then kept ones, depth first (tools and tests).
    void forEachObject(const std::function<void(Object&)>& f) const;
    const std::vector<Object*>& sceneRoots() const { return sceneRoots_; }
    const std::vector<Object*>& keptRoots() const { return keptRoots_; }

    // Scenes.
    void setSceneProvider(SceneProvider* p) { scenes_ = p; }
    SceneProvider* sceneProvider() const { return scenes_; }
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    // `empty`: a scene of that name with no objects.
    void loadSceneNow(std::string_view name, bool empty = false);
    const SceneInfo& activeScene() const { return activeScene_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    // Scene loads carried out so far in this world.
    std::uint64_t sceneLoads() const { return sceneLoads_; }

    // The shared records of this app run (the registry fills them at app start).
    RecordStore& records() { return records_; }
    template <class R>
    R& record() { return records_.get<R>(); }

    // Platform services, as the app gave them.
    const Services& services() const { return services_; }
    void setServices(const Services& services);
    PrefStore& prefs() { return *services_.prefs; }
    HttpClient& http() { return *services_.http; }
    Os& os() { return *services_.os; }
    Settings& settings() { return *services_.settings; }
    AdServices& ads() { return *services_.ads; }
    PictureDecoder& pictures() { return *services_.pictures; }
    // One service in place of another.
    void setPrefs(PrefStore* p) { services_.prefs = p; }
    void setHttp(HttpClient* h) { services_.http = h; }
    void setOs(Os* o) { services_.os = o; }
    void setSettings(Settings* s) { services_.settings = s; }
    void setAds(AdServices* a) { services_.ads = a; }
    MainThreadQueue& mainThread() { return *queue_; }

    // Engine services.
    // Reports every live tracked component to the new backend; nullptr: no physics.
    void setPhysics(PhysicsBackend* p);
    PhysicsBackend* physics() const { return physics_; }
    void setPointerRouter(PointerRouter* r) { pointerRouter_ = r; }
    // Thread-safe: f runs on the main thread at the start of the next frame.
    void post(std::function<void()> f) { queue_->post(std::move(f)); }

    // One frame of dt real seconds, in the fixed order.
    void frame(double dt);
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Contact delivery to the components of both objects.
    void deliverTriggerEnter(Collider& a, Collider& b);
    void deliverTriggerExit(Collider& a, Collider& b);
    void deliverCollisionEnter(Collider& a, Collider& b, const Collision& ab);

    // Used by Object and Component.
    void activeChanged(Object& object);
    void refresh(Component& c);
    void attached(Object& object, Component& c);
    void reparented(Object& object, Object* oldParent);

private:
    struct PendingScene {
        std::string name;
        bool empty = false;
    };
    void refreshTree(Object& o);
    void goLive(Component& c);
    void goDead(Component& c);
    void runStarts();
    void endOfFrame();
    void destroyNow(Object& root);
    void collectPostOrder(Object& o, std::vector<Object*>& out);
    void performSceneLoad(const PendingScene& p);
    void notifySceneLoaded();
    Object* findTagIn(const std::vector<Object*>& roots, std::string_view tag) const;

    // First, so it outlives every object: components read records while they go.
    RecordStore records_;
    Services services_;
    MainThreadQueue ownQueue_;
    MainThreadQueue* queue_ = &ownQueue_;
    Time time_;
    Environment environment_;
    Input input_;
    Random random_;
    Scheduler scheduler_;
    PromptQueue prompts_;
    std::deque<ObjectSlot> slots_;
    std::vector<ObjectSlot*> freeSlots_;
    std::vector<Object*> sceneRoots_, keptRoots_;
    // Handles, not pointers: an immediate scene load may free a queued object first.
    std::vector<ObjectRef> destroyQueue_;
    std::vector<Object*> scratch_;
    int spawnDepth_ = 0, nestedSpawns_ = 0;
    bool spawnRefused_ = false;
    std::size_t objectLimit_ = kObjectLimit;
    bool objectsFull_ = false;
    CallbackList startQueue_, physicsList_, frameList_, lateList_, pauseList_, sceneLoadedList_;
    std::uint64_t nextSequence_ = 1;
    double physicsAccumulator_ = 0;
    SceneProvider* scenes_ = nullptr;
    PhysicsBackend* physics_ = nullptr;
    PointerRouter* pointerRouter_ = nullptr;
    SceneInfo activeScene_;
    std::optional<PendingScene> pendingScene_;
    std::uint64_t sceneLoads_ = 0;
    bool paused_ = false;
};

}  // namespace lompat
