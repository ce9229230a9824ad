// Object: a node of the scene graph with a name, a tag, an active flag, a transform,
// children and components. Objects belong to the world; refer to them with ObjectRef
// wherever the reference may outlive them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace lompat {

class Object;
class World;
struct ObjectSlot;

// A weak reference to an object: empty once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* object);  // NOLINT: a raw object converts implicitly
    Object* get() const;
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

private:
    friend class World;
    ObjectSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q;
        touch();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(fromEuler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setEulerAngles(Vec3 e) { setRotation(fromEuler(e)); }

    Vec3 forward() const { return rotate(rotation(), vecForward()); }
    Vec3 right() const { return rotate(rotation(), vecRight()); }
    Vec3 up() const { return rotate(rotation(), vecUp()); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }

    // Change stamps, for observers such as the physics bridge (there are no change
    // notifications). Every change of a local value or of the parent takes a fresh stamp
    // from one counter that only grows, so "the world pose may have changed since stamp S"
    // is `chainStamp() > S`, with S read from `currentStamp()` after the observer's look.
    std::uint64_t stamp() const { return stamp_; }
    // The newest stamp of this transform and its parents.
    std::uint64_t chainStamp() const;
    static std::uint64_t currentStamp() { return counter_; }

private:
    friend class Object;
    void touch() { stamp_ = ++counter_; }
    inline static std::uint64_t counter_ = 0;

    Object& owner_;
    std::uint64_t stamp_ = 0;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

// Levels of children an object tree may have below its root. Deeper trees are refused where
// they are made (scene files, scenario objects): waking, finding and destroying walk a tree
// depth first.
inline constexpr int kMaxObjectDepth = 64;

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs the activation or deactivation callbacks before it returns.
    void setActive(bool active);
    // True from the end-of-frame destroy on; the object is about to go.
    bool destroyed() const { return destroyed_; }
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the world position and rotation unless keepWorld is false.
    void setParent(Object* parent, bool keepWorld = true);
    Object* root();
    // A child path such as "Panel/Button"; empty path is this object.
    Object* findChild(std::string_view path);
    // Path from the scene root ("Canvas/PanelWin").
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    // This object's component, or the first found depth first among its descendants.
    template <class T>
    T* getInChildren() const {
        if (auto* t = get<T>()) return t;
        for (const Object* c : children_)
            if (auto* t = c->getInChildren<T>()) return t;
        return nullptr;
    }
    // Adds a component; on a live object it gets onCreate and onActivate before this returns.
    template <class T>
    T& add() {
        auto c = std::make_unique<T>();
        T& ref = *c;
        attach(std::move(c), callbackMaskOf<T>(), {});
        return ref;
    }
    Component& attach(std::unique_ptr<Component> c, std::uint32_t callbacks, std::string_view typeName);
    Component* component(std::string_view typeName) const;

    ObjectRef ref() { return ObjectRef(this); }

private:
    friend class World;
    friend class ObjectRef;
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool awake_ = false;  // false while a scene or template is still being built
    bool kept_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    Transform transform_{*this};  // next to parent_: world poses read both
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ObjectSlot* slot_ = nullptr;
};

// Shows or hides the object a scene reference names; an empty reference is skipped, so a
// slot the scene leaves open never stops the step that uses it.
inline void setActive(const ObjectRef& ref, bool on) {
    if (Object* o = ref.get()) o->setActive(on);
}

// The component of the object a scene reference names; none when the slot is empty, the
// object is gone or it has no such component.
template <class T>
T* componentOf(const ObjectRef& ref) {
    Object* o = ref.get();
    return o ? o->get<T>() : nullptr;
}

}  // namespace lompat
