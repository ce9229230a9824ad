// Component: behaviour attached to an object. The world calls only the callbacks a
// component type overrides; each overridden callback puts the component on that list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/routine.h"

namespace lompat {

class Object;
class World;
class Collider;
struct Collision;
struct PointerEvent;
struct SceneInfo;

enum CallbackBit : std::uint32_t {
    kOnCreate = 1u << 0,
    kOnActivate = 1u << 1,
    kOnStart = 1u << 2,
    kOnPhysicsStep = 1u << 3,
    kOnFrame = 1u << 4,
    kOnLateFrame = 1u << 5,
    kOnDeactivate = 1u << 6,
    kOnDestroy = 1u << 7,
    kOnTriggerEnter = 1u << 8,
    kOnTriggerExit = 1u << 9,
    kOnCollisionEnter = 1u << 10,
    kOnPointerDown = 1u << 11,
    kOnDrag = 1u << 12,
    kOnPointerUp = 1u << 13,
    kOnPause = 1u << 14,
    kOnSceneLoaded = 1u << 15,
    // Not a callback: the physics backend is told when the component goes live or dead.
    // Set for types that declare `static constexpr bool physicsTracked = true`.
    kPhysicsTracked = 1u << 16,
};
constexpr std::uint32_t kPointerCallbacks = kOnPointerDown | kOnDrag | kOnPointerUp;
constexpr std::uint32_t kSteppedCallbacks = kOnStart | kOnPhysicsStep | kOnFrame | kOnLateFrame;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
    // Components come from a block pool of their own (main thread only): the routines that
    // wake reach into their owners at random, which huge pages make cheap to reach.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // Override these as public members.
    virtual void onCreate() {}
    virtual void onActivate() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDeactivate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPause(bool) {}
    virtual void onSceneLoaded(const SceneInfo&) {}

    Object& object() const { return *object_; }
    World& world() const { return *world_; }
    // Registered type name ("PlayerSave"); empty for unregistered test components.
    std::string_view typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    // Runs onActivate / onDeactivate when the component's live state changes.
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool live() const { return live_; }
    bool started() const { return started_; }
    std::uint32_t callbacks() const { return callbacks_; }
    std::uint64_t sequence() const { return sequence_; }

    // Refused (false, one console line) when the component is not live.
    bool startRoutine(RoutineName name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    int routineCount(std::string_view name) const;

private:
    friend class World;
    friend class Object;
    friend class Scheduler;
    Object* object_ = nullptr;
    World* world_ = nullptr;
    std::string_view typeName_;
    std::uint64_t sequence_ = 0;
    std::uint32_t callbacks_ = 0;
    std::uint32_t firstRoutine_ = 0xffffffffu;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool inSteps_ = false;  // on the physics, frame and late lists
};

// Which callbacks T overrides, found at compile time.
template <class T>
constexpr std::uint32_t callbackMaskOf() {
    static_assert(std::is_base_of_v<Component, T>);
    std::uint32_t m = 0;
#define LOMPAT_CB(fn, bit) \
    if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Component::fn)>) m |= bit;
    LOMPAT_CB(onCreate, kOnCreate)
    LOMPAT_CB(onActivate, kOnActivate)
    LOMPAT_CB(onStart, kOnStart)
    LOMPAT_CB(onPhysicsStep, kOnPhysicsStep)
    LOMPAT_CB(onFrame, kOnFrame)
    LOMPAT_CB(onLateFrame, kOnLateFrame)
    LOMPAT_CB(onDeactivate, kOnDeactivate)
    LOMPAT_CB(onDestroy, kOnDestroy)
    LOMPAT_CB(onTriggerEnter, kOnTriggerEnter)
    LOMPAT_CB(onTriggerExit, kOnTriggerExit)
    LOMPAT_CB(onCollisionEnter, kOnCollisionEnter)
    LOMPAT_CB(onPointerDown, kOnPointerDown)
    LOMPAT_CB(onDrag, kOnDrag)
    LOMPAT_CB(onPointerUp, kOnPointerUp)
    LOMPAT_CB(onPause, kOnPause)
    LOMPAT_CB(onSceneLoaded, kOnSceneLoaded)
#undef LOMPAT_CB
    if constexpr (requires { requires T::physicsTracked; }) m |= kPhysicsTracked;
    return m;
}

}  // namespace lompat
