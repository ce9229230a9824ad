// The frame loop and the life cycle of objects and components.
#include "engine/core/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/assert.h"
#include "engine/core/log.h"

namespace lompat {

// ---- CallbackList ----

void CallbackList::insertSorted(Entry e) {
    // A removed entry keeps its sequence, so the list stays sorted even with holes in it and the
    // binary search holds.
    auto it = std::lower_bound(items_.begin(), items_.end(), e.sequence,
                               [](const Entry& x, std::uint64_t s) { return x.sequence < s; });
    if (it != items_.end() && it->sequence == e.sequence) {
        LOMPAT_ASSERT(!it->component, "a component added to a callback list it is on already");
        // The match is a hole left by remove(), as when a component is switched off and on again
        // between walks; filling it puts the component back at its old place.
        if (!it->component) --holes_;
        it->component = e.component;
        return;
    }
    items_.insert(it, e);
}

// During a walk items_ must not shift under the index, so a newcomer waits in pending_ and is
// first called in the next walk.
void CallbackList::add(Component* c) {
    if (walking_) pending_.push_back({c->sequence(), c});
    else insertSorted({c->sequence(), c});
}

void CallbackList::remove(Component* c) {
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].component == c) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    auto it = std::lower_bound(items_.begin(), items_.end(), c->sequence(),
                               [](const Entry& x, std::uint64_t s) { return x.sequence < s; });
    if (it != items_.end() && it->component == c) {
        // Only the pointer is cleared: erasing the entry would shift later ones under a running
        // walk and make it skip one.
        it->component = nullptr;
        ++holes_;
        return;
    }
    LOMPAT_ASSERT(false, "a component removed from a callback list it is not on");
}

// Runs when the outermost walk ends, since settling after a nested one would move entries under
// the outer walk.
void CallbackList::settle() {
    if (holes_) {
        std::erase_if(items_, [](const Entry& e) { return e.component == nullptr; });
        holes_ = 0;
    }
    if (!pending_.empty()) {
        for (const Entry& e : pending_) insertSorted(e);
        pending_.clear();
    }
}

// ---- World ----

World::World(const Services& services) {
    setServices(services);
    destroyQueue_.reserve(64);
}

void World::setServices(const Services& services) {
    services_ = services;
    queue_ = services.mainThread ? services.mainThread : &ownQueue_;
}

World::~World() {
    while (!sceneRoots_.empty()) destroyNow(*sceneRoots_.back());
    while (!keptRoots_.empty()) destroyNow(*keptRoots_.back());
    if (physics_) std::exchange(physics_, nullptr)->detached(*this);
}

// The old backend is detached with physics_ already null. The new one gets attached first, then
// added for each tracked component, and live after that where the component is live.
void World::setPhysics(PhysicsBackend* p) {
    if (p == physics_) return;
    if (physics_) std::exchange(physics_, nullptr)->detached(*this);
    if (!p) return;
    physics_ = p;
    p->attached(*this);
    forEachObject([p](Object& o) {
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (!(c.callbacks() & kPhysicsTracked)) continue;
            p->componentAdded(c);
            if (c.live()) p->componentLive(c);
        }
    });
}

// Runs no callbacks: the object joins the tree asleep. Slots sit in a deque because growth at its
// end leaves the addresses of earlier slots valid, and both freeSlots_ and the objects point at
// them.
Object& World::newObject(std::string name, Object* parent) {
    ObjectSlot* slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        LOMPAT_ASSERT(!slot->object, "an object slot on the free list still holds an object (released twice?)");
    } else {
        slot = &slots_.emplace_back();
    }
    auto* o = new Object(*this, std::move(name));
    slot->object = o;
    o->slot_ = slot;
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    else sceneRoots_.push_back(o);
    return *o;
}

Object& World::createObject(std::string name, Object* parent) {
    Object& o = newObject(std::move(name), parent);
    if (!parent || parent->awake_) wake(o);
    return o;
}

void World::wake(Object& root) {
    scratch_.clear();
    collectPostOrder(root, scratch_);
    // The whole tree is marked awake before the first callback runs. scratch_ is finished with by
    // then, so a callback that ends up in wake() again may reuse it.
    for (Object* o : scratch_) o->awake_ = true;
    refreshTree(root);
}

// The copy is parented and placed before wake(), so its onCreate and onActivate see where it
// belongs. A refused copy is returned too, as a reference good until the end of the frame.
Object& World::spawn(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    Object& root = t.build(*this);
    if (parent) root.setParent(parent, false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    // The count includes the copy just built and its children: at a limit of 100000, a copy that
    // brings it to 100000 passes and one that brings it to 100001 is refused.
    if (objectCount() > objectLimit_) {
        if (!objectsFull_)
            Log::line("a copy of " + t.name() + " is not spawned: " + std::to_string(objectLimit_) +
                      " objects are there already (copies that spawn copies of themselves?)");
        objectsFull_ = true;
        destroy(root);
        return root;
    }
    objectsFull_ = false;
    // spawnDepth_ is above zero only while another copy wakes, so an outermost spawn passes
    // unchecked. Nested ones run at depths 1 to 63; one that finds 64 is refused without counting
    // towards nestedSpawns_. The 4097th counted copy is refused as well.
    if (spawnDepth_ > 0 && (spawnDepth_ >= kMaxSpawnDepth || ++nestedSpawns_ > kMaxNestedSpawns)) {
        if (!spawnRefused_)
            Log::line("a copy of " + t.name() + " is not spawned: copies spawned as others woke went " +
                      (spawnDepth_ >= kMaxSpawnDepth ? std::to_string(kMaxSpawnDepth) + " deep" : std::to_string(kMaxNestedSpawns) + " in number") +
                      " (templates that spawn each other when they wake)");
        spawnRefused_ = true;
        destroy(root);
        return root;
    }
    struct Depth {
        World& w;
        explicit Depth(World& world) : w(world) { ++w.spawnDepth_; }
        ~Depth() {
            // The counts belong to one outermost spawn and start afresh when it ends; a later
            // chain can then log its own refusal.
            if (--w.spawnDepth_ == 0) {
                w.nestedSpawns_ = 0;
                w.spawnRefused_ = false;
            }
        }
    } depth(*this);
    wake(root);
    return root;
}

// Only queues: the object goes on running until endOfFrame(). The flag keeps a second call from
// queuing it again.
void World::destroy(Object& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::keepAcrossScenes(Object& object) {
    if (object.parent_) {
        Log::line("only a root object can be kept across scene changes: " + object.path());
        return;
    }
    if (object.kept_) return;
    object.kept_ = true;
    std::erase(sceneRoots_, &object);
    keptRoots_.push_back(&object);
}

Object* World::findTagIn(const std::vector<Object*>& roots, std::string_view tag) const {
    // Depth first in scene order; inactive subtrees hold nothing active.
    auto visit = [&](auto& self, Object* o) -> Object* {
        if (!o->activeSelf_ || o->destroyed_) return nullptr;
        if (o->tag_ == tag) return o;
        for (Object* c : o->children_)
            if (Object* hit = self(self, c)) return hit;
        return nullptr;
    };
    for (Object* r : roots)
        if (Object* hit = visit(visit, r)) return hit;
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    if (Object* o = findTagIn(sceneRoots_, tag)) return o;
    return findTagIn(keptRoots_, tag);
}

int World::countWithTag(std::string_view tag) const {
    int n = 0;
    auto visit = [&](auto& self, Object* o) -> void {
        if (!o->activeSelf_ || o->destroyed_) return;
        if (o->tag_ == tag) ++n;
        for (Object* c : o->children_) self(self, c);
    };
    for (Object* r : sceneRoots_) visit(visit, r);
    for (Object* r : keptRoots_) visit(visit, r);
    return n;
}

Object* World::find(std::string_view path) const {
    // "Level/Door/Lock" gives head "Level" and rest "Door/Lock". Where a root's name fits but the
    // rest is not found under it, the next root of that name is tried.
    std::size_t cut = path.find('/');
    std::string_view head = path.substr(0, cut);
    std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    for (const auto* roots : {&sceneRoots_, &keptRoots_})
        for (Object* r : *roots)
            if (r->name_ == head && !r->destroyed_)
                if (Object* hit = r->findChild(rest)) return hit;
    return nullptr;
}

void World::forEachObject(const std::function<void(Object&)>& f) const {
    auto visit = [&](auto& self, Object* o) -> void {
        f(*o);
        for (std::size_t i = 0; i < o->children_.size(); ++i) self(self, o->children_[i]);
    };
    for (const auto* roots : {&sceneRoots_, &keptRoots_})
        for (std::size_t i = 0; i < roots->size(); ++i) visit(visit, (*roots)[i]);
}

// ---- life cycle ----

void World::attached(Object& object, Component& c) {
    // Sequences only grow, so the callback lists, sorted by them, run components in the order they
    // were attached.
    c.sequence_ = nextSequence_++;
    if (physics_ && (c.callbacks_ & kPhysicsTracked)) physics_->componentAdded(c);
    if (object.awake_) refresh(c);
}

void World::activeChanged(Object& object) { refreshTree(object); }

// object.parent_ is the new parent already. A former root leaves both root lists and loses its
// kept mark; an object without a new parent becomes the last scene root.
void World::reparented(Object& object, Object* oldParent) {
    if (!oldParent) {
        std::erase(sceneRoots_, &object);
        std::erase(keptRoots_, &object);
        object.kept_ = false;
    }
    if (!object.parent_) sceneRoots_.push_back(&object);
    if (object.awake_) {
        if (physics_) physics_->reparented(object);
        refreshTree(object);
    }
}

void World::refreshTree(Object& o) {
    // Parent first; callbacks may add components or children, so walk by index.
    for (std::size_t i = 0; i < o.components_.size(); ++i) refresh(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i) refreshTree(*o.children_[i]);
}

// Brings a component in line with its object's state and its own enabled_ flag; only a change
// acts, so a repeated call does nothing. A disabled component on an active object still gets
// onCreate, but not onActivate.
void World::refresh(Component& c) {
    Object& o = *c.object_;
    bool inHierarchy = o.awake_ && !o.destroyed_ && o.activeInHierarchy();
    if (inHierarchy && !c.created_) {
        // Set first, so that a refresh() set off from inside onCreate does not run it twice.
        c.created_ = true;
        if (c.callbacks_ & kOnCreate) c.onCreate();
        // onCreate may have deactivated the object, so the state is read again.
        inHierarchy = o.awake_ && !o.destroyed_ && o.activeInHierarchy();
    }
    bool want = inHierarchy && c.enabled_;
    if (want && !c.live_) goLive(c);
    else if (!want && c.live_) goDead(c);
}

void World::goLive(Component& c) {
    c.live_ = true;
    if (physics_ && (c.callbacks_ & kPhysicsTracked)) physics_->componentLive(c);
    if (!c.started_) {
        // A component with stepped callbacks waits for runStarts() and joins the step lists only
        // after its onStart; one that has started before joins them at once below.
        if (c.callbacks_ & kSteppedCallbacks) startQueue_.add(&c);
        else c.started_ = true;
    } else if (!c.inSteps_) {
        c.inSteps_ = true;
        if (c.callbacks_ & kOnPhysicsStep) physicsList_.add(&c);
        if (c.callbacks_ & kOnFrame) frameList_.add(&c);
        if (c.callbacks_ & kOnLateFrame) lateList_.add(&c);
    }
    if (c.callbacks_ & kOnPause) pauseList_.add(&c);
    if (c.callbacks_ & kOnSceneLoaded) sceneLoadedList_.add(&c);
    // Last, because onActivate may switch the component off again, and goDead() expects to find it
    // on the lists it removes it from.
    if (c.callbacks_ & kOnActivate) c.onActivate();
}

void World::goDead(Component& c) {
    c.live_ = false;
    if (physics_ && (c.callbacks_ & kPhysicsTracked)) physics_->componentDead(c);
    if (!c.started_) startQueue_.remove(&c);
    // Also false while onStart runs, when the component is off the start queue but not yet on the
    // step lists.
    if (c.inSteps_) {
        c.inSteps_ = false;
        if (c.callbacks_ & kOnPhysicsStep) physicsList_.remove(&c);
        if (c.callbacks_ & kOnFrame) frameList_.remove(&c);
        if (c.callbacks_ & kOnLateFrame) lateList_.remove(&c);
    }
    if (c.callbacks_ & kOnPause) pauseList_.remove(&c);
    if (c.callbacks_ & kOnSceneLoaded) sceneLoadedList_.remove(&c);
    scheduler_.stopAll(c);
    if (c.callbacks_ & kOnDeactivate) c.onDeactivate();
}

void World::runStarts() {
    // Components woken by a start step start in this same frame.
    while (!startQueue_.empty()) {
        // A component queued by an onStart stays pending until the walk ends, then the outer loop
        // walks again: A's onStart spawns B, and B starts in the second pass.
        startQueue_.forEach([this](Component* c) {
            startQueue_.remove(c);
            // Off the queue and marked before onStart, so that a component switching itself off
            // there is not removed from the queue a second time.
            c->started_ = true;
            if (c->callbacks_ & kOnStart) c->onStart();
            // onStart may have switched the component off, or off and on again, in which case
            // goLive() has put it on the lists already.
            if (c->live_ && !c->inSteps_) {
                c->inSteps_ = true;
                if (c->callbacks_ & kOnPhysicsStep) physicsList_.add(c);
                if (c->callbacks_ & kOnFrame) frameList_.add(c);
                if (c->callbacks_ & kOnLateFrame) lateList_.add(c);
            }
        });
    }
}

// Children come before their parent: A with children B and D, and C under B, gives C, B, D, A.
void World::collectPostOrder(Object& o, std::vector<Object*>& out) {
    for (Object* c : o.children_) collectPostOrder(*c, out);
    out.push_back(&o);
}

// Works in passes over the whole subtree: components go dead, objects are marked destroyed,
// onDestroy runs, and only then is anything unlinked and freed, so an onDestroy can still reach
// the rest of the subtree. The list is local because callbacks may overwrite scratch_ through
// wake().
void World::destroyNow(Object& root) {
    std::vector<Object*> doomed;
    collectPostOrder(root, doomed);
    for (Object* o : doomed)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->live_) goDead(*o->components_[i]);
    for (Object* o : doomed) o->destroyed_ = true;
    for (Object* o : doomed)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that was never woken, as in a refused copy, had no onCreate and gets no
            // onDestroy.
            if (c.created_ && (c.callbacks_ & kOnDestroy)) c.onDestroy();
        }
    if (root.parent_) std::erase(root.parent_->children_, &root);
    else {
        std::erase(sceneRoots_, &root);
        std::erase(keptRoots_, &root);
    }
    for (Object* o : doomed) {
        if (pointerRouter_) pointerRouter_->forget(*o);
        if (physics_)
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i]->callbacks_ & kPhysicsTracked) physics_->componentRemoved(*o->components_[i]);
        ObjectSlot* slot = o->slot_;
        LOMPAT_ASSERT(slot && slot->object == o, "an object destroyed whose slot is not its own (destroyed twice?)");
        slot->object = nullptr;
        // The slot will be reused; the raised generation tells its next object from this one.
        ++slot->generation;
        freeSlots_.push_back(slot);
        delete o;
    }
}

void World::endOfFrame() {
    while (!destroyQueue_.empty()) {
        // A copy: removals asked for by the ones carried out here queue up for the next round.
        const std::vector<ObjectRef> batch(destroyQueue_.begin(), destroyQueue_.end());
        destroyQueue_.clear();
        // A child queued along with its parent is freed with it, and its handle then gives null
        // here.
        for (const ObjectRef& r : batch)
            if (Object* o = r.get()) destroyNow(*o);
    }
    if (pendingScene_) {
        PendingScene p = std::move(*pendingScene_);
        // Cleared before the load, so that a loadScene() called while the new scene wakes is kept
        // for the end of the next frame.
        pendingScene_.reset();
        performSceneLoad(p);
    }
}

// ---- scenes ----

void World::loadScene(std::string_view name) {
    if (!scenes_ || scenes_->sceneIndex(name) < 0) {
        Log::line("scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    pendingScene_ = PendingScene{std::string(name), false};
}

void World::loadScene(int buildIndex) {
    if (!scenes_ || buildIndex < 0 || buildIndex >= scenes_->sceneCount()) {
        Log::line("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = PendingScene{scenes_->sceneName(buildIndex), false};
}

// Frees the scene's objects before it returns, so it must not be called from a component of that
// scene. A waiting request is dropped.
void World::loadSceneNow(std::string_view name, bool empty) {
    pendingScene_.reset();
    performSceneLoad(PendingScene{std::string(name), empty});
}

void World::performSceneLoad(const PendingScene& p) {
    if (!p.empty && scenes_ && !scenes_->prepareScene(p.name)) return;
    while (!sceneRoots_.empty()) destroyNow(*sceneRoots_.front());
    ++sceneLoads_;
    environment_ = Environment{};
    activeScene_.name = p.name;
    activeScene_.buildIndex = (scenes_ && !p.empty) ? scenes_->sceneIndex(p.name) : -1;
    std::size_t first = sceneRoots_.size();
    if (!p.empty && scenes_) scenes_->buildScene(*this, p.name);
    // Waking one root may spawn further roots, which are awake already, or free some; the handles
    // cover just the roots built here.
    std::vector<ObjectRef> created;
    for (std::size_t i = first; i < sceneRoots_.size(); ++i) created.emplace_back(sceneRoots_[i]);
    for (const ObjectRef& r : created)
        if (Object* o = r.get()) wake(*o);
    notifySceneLoaded();
}

void World::notifySceneLoaded() {
    SceneInfo info = activeScene_;
    sceneLoadedList_.forEach([&](Component* c) { c->onSceneLoaded(info); });
}

// ---- frame ----

void World::setPaused(bool paused) {
    // frame() does not look at paused_: a pause is this flag and one onPause call for each change.
    if (paused_ == paused) return;
    paused_ = paused;
    pauseList_.forEach([paused](Component* c) { c->onPause(paused); });
}

namespace {
// Calls `call` on every live component of `o` that defines the callback `bit`.
template <class F>
void deliverTo(Object& o, std::uint32_t bit, F&& call) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        if (c.live() && (c.callbacks() & bit)) call(c);
    }
}
}  // namespace

void World::deliverTriggerEnter(Collider& a, Collider& b) {
    deliverTo(a.object(), kOnTriggerEnter, [&](Component& c) { c.onTriggerEnter(b); });
    deliverTo(b.object(), kOnTriggerEnter, [&](Component& c) { c.onTriggerEnter(a); });
}

void World::deliverTriggerExit(Collider& a, Collider& b) {
    deliverTo(a.object(), kOnTriggerExit, [&](Component& c) { c.onTriggerExit(b); });
    deliverTo(b.object(), kOnTriggerExit, [&](Component& c) { c.onTriggerExit(a); });
}

void World::deliverCollisionEnter(Collider& a, Collider& b, const Collision& ab) {
    Collision forA = ab;
    forA.collider = &b;
    Collision forB = ab;
    forB.collider = &a;
    // ab is as seen from a: with a normal of (0, 1, 0), b's components get (0, -1, 0).
    forB.normal = -ab.normal;
    forB.relativeVelocity = -ab.relativeVelocity;
    deliverTo(a.object(), kOnCollisionEnter, [&](Component& c) { c.onCollisionEnter(forA); });
    deliverTo(b.object(), kOnCollisionEnter, [&](Component& c) { c.onCollisionEnter(forB); });
}

void World::frame(double dt) {
    ++time_.frameCount;
    // 1. platform callbacks
    queue_->deliver();
    // 2. input
    input_.beginFrame();
    // 3. time (standing still under a prompt where the scene asks for it)
    double gameDt = prompts_.holdsTime() ? 0 : dt * time_.timeScale;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = gameDt;
    time_.time += gameDt;
    scheduler_.setClock(time_.time, time_.frameCount);
    // 4. start
    runStarts();
    // 5. physics
    physicsAccumulator_ += gameDt;
    // Whole fixed steps are taken and the rest carried over: at 0.02, a frame of 0.05 runs two and
    // leaves 0.01, and the next 0.05 makes 0.06 and runs three. The 1e-9 keeps a sum rounded just
    // below a full step from waiting a frame. fixedDeltaTime must be above zero for the loop to
    // end.
    while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inPhysicsStep = true;
        // Code in a step reads the fixed length as deltaTime; the frame's own value is put back
        // after each step, for the onFrame calls that follow.
        time_.deltaTime = time_.fixedDeltaTime;
        input_.beginPhysicsStep();
        physicsList_.forEach([](Component* c) { c->onPhysicsStep(); });
        if (physics_) physics_->step(*this, time_.fixedDeltaTime);
        input_.endPhysicsStep();
        time_.inPhysicsStep = false;
        time_.deltaTime = gameDt;
    }
    // 6. frame steps
    frameList_.forEach([](Component* c) { c->onFrame(); });
    // 7. pointer events
    if (pointerRouter_) pointerRouter_->route(*this, input_.pointerEvents());
    // 8. routines
    scheduler_.resumeDue(time_.time, time_.frameCount);
    // 9. late frame steps
    lateList_.forEach([](Component* c) { c->onLateFrame(); });
    // 10. destroys, then a requested scene load
    endOfFrame();
}

}  // namespace lompat
