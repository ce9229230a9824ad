// Objects, transforms and object references.
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/large_blocks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace lompat {

ObjectRef::ObjectRef(Object* object) {
    if (object && object->slot_) {
        slot_ = object->slot_;
        generation_ = slot_->generation;
    }
}

Object* ObjectRef::get() const {
    // The slot is read even when the object is gone, so slots must outlive the references to them.
    // A reference taken at generation 3 gives null once the slot reads 4, even if the slot holds
    // another object by then.
    if (!slot_ || slot_->generation != generation_) return nullptr;
    // A slot is emptied and its generation moved on together.
    LOMPAT_ASSERT(slot_->object, "an object slot emptied without a new generation");
    return slot_->object;
}

Vec3 Transform::position() const {
    const Object* p = owner_.parent();
    if (!p) return localPosition_;
    const Transform& pt = p->transform();
    // The local offset is scaled, then turned, then moved, recursing up to the root. Under an
    // unrotated parent at (10, 0, 0) with scale 2, a local (1, 0, 0) lands at (12, 0, 0).
    return pt.position() + rotate(pt.rotation(), pt.lossyScale() * localPosition_);
}

Quat Transform::rotation() const {
    const Object* p = owner_.parent();
    return p ? p->transform().rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Object* p = owner_.parent();
    // Scales multiply axis by axis with rotations left out, so under a rotated, unevenly scaled
    // parent the result is only approximate.
    return p ? p->transform().lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + rotate(rotation(), lossyScale() * local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 v = rotate(glm::inverse(rotation()), world - position());
    // Undoes transformPoint in reverse order: move, turn, then scale. An axis scaled to 0 has no
    // inverse and gives 0 instead of a division by zero.
    return Vec3{s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

void Transform::setPosition(Vec3 world) {
    const Object* p = owner_.parent();
    localPosition_ = p ? p->transform().inverseTransformPoint(world) : world;
    touch();
}

void Transform::setRotation(Quat world) {
    const Object* p = owner_.parent();
    localRotation_ = p ? glm::inverse(p->transform().rotation()) * world : world;
    touch();
}

std::uint64_t Transform::chainStamp() const {
    std::uint64_t s = stamp_;
    // A moved parent stamps only itself, so a child finds the change by looking up: own stamp 5
    // under a parent stamped 9 gives 9.
    for (const Object* p = owner_.parent(); p; p = p->parent()) s = std::max(s, p->transform().stamp_);
    return s;
}

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}
// Objects go through the world, which empties their slots first: one deleted any other way
// would leave every reference to it pointing at freed memory.
Object::~Object() { LOMPAT_ASSERT(!slot_ || slot_->object != this, "an object deleted while its slot still holds it (not destroyed through the world)"); }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (awake_) world_.activeChanged(*this);
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before parent_ changes, because all three are worked out through the current parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    Object* old = parent_;
    if (old) std::erase(old->children_, this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        // World scale is kept per axis; a rotated, unevenly scaled parent cannot keep it exactly.
        Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // the world value is stored as it is.
        auto keep = [](float world, float by) { return by != 0 ? world / by : world; };
        transform_.setLocalScale({keep(scale.x, parentScale.x), keep(scale.y, parentScale.y), keep(scale.z, parentScale.z)});
    }
    // With keepWorld false no setter has run, yet the new parent can move the world pose, so a
    // fresh stamp is taken here.
    transform_.touch();
    world_.reparented(*this, old);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Object* Object::findChild(std::string_view path) {
    Object* o = this;
    // "Panel/Button" steps to Panel, then to Button. The first child with a matching name is taken
    // and there is no turning back, so a later twin that holds the rest of the path is not tried;
    // a missing name ends in null.
    while (!path.empty() && o) {
        std::size_t cut = path.find('/');
        std::string_view head = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        Object* next = nullptr;
        for (Object* c : o->children_)
            if (c->name_ == head) {
                next = c;
                break;
            }
        o = next;
    }
    return o;
}

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

Component& Object::attach(std::unique_ptr<Component> c, std::uint32_t callbacks, std::string_view typeName) {
    Component& ref = *c;
    // The back pointers are set before the world hears of the component, since its callbacks may
    // use object() and world() at once.
    ref.object_ = this;
    ref.world_ = &world_;
    ref.callbacks_ = callbacks;
    ref.typeName_ = typeName;
    components_.push_back(std::move(c));
    world_.attached(*this, ref);
    return ref;
}

Component* Object::component(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    world().refresh(*this);
}

namespace {
BlockPool componentPool;
}  // namespace

void* Component::operator new(std::size_t size) { return componentPool.allocate(size); }
// The virtual destructor makes size that of the derived type even when deleting through Component,
// so the block returns to the size class it came from.
void Component::operator delete(void* p, std::size_t size) noexcept { componentPool.release(p, size); }

bool Component::startRoutine(RoutineName name, Routine routine) {
    if (!live_) {
        Log::line("routine " + std::string(name.view) + " not started: " + object_->name() + " is inactive");
        return false;
    }
    return world().scheduler().start(*this, name.view, std::move(routine));
}

void Component::stopRoutine(std::string_view name) { world().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { world().scheduler().stopAll(*this); }
int Component::routineCount(std::string_view name) const { return world().scheduler().count(*this, name); }

}  // namespace lompat
