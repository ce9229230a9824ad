// The registry: every component type with its fields and operations, and every shared
// field ("PlayerSave.highscoresave") with the reset of its record. Scene files, the
// scenario runner, the debug panel and tests reach components through it by name.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "engine/core/ops.h"
#include "engine/core/watched.h"
#include "engine/core/world.h"
#include "engine/scene_io/stored_field.h"

namespace lompat {

enum class FieldType {
    Bool, Int, Float, String, Vec2, Vec3, Color, Object, Template,
    IntList, FloatList, StringList, ObjectList, TemplateList, Ops
};
std::string_view fieldTypeName(FieldType t);

template <class V> struct FieldTypeOf;
template <> struct FieldTypeOf<bool> { static constexpr FieldType value = FieldType::Bool; };
template <> struct FieldTypeOf<int> { static constexpr FieldType value = FieldType::Int; };
template <> struct FieldTypeOf<float> { static constexpr FieldType value = FieldType::Float; };
template <> struct FieldTypeOf<std::string> { static constexpr FieldType value = FieldType::String; };
template <> struct FieldTypeOf<Vec2> { static constexpr FieldType value = FieldType::Vec2; };
template <> struct FieldTypeOf<Vec3> { static constexpr FieldType value = FieldType::Vec3; };
template <> struct FieldTypeOf<Color> { static constexpr FieldType value = FieldType::Color; };
template <> struct FieldTypeOf<ObjectRef> { static constexpr FieldType value = FieldType::Object; };
template <> struct FieldTypeOf<const Template*> { static constexpr FieldType value = FieldType::Template; };
template <> struct FieldTypeOf<std::vector<int>> { static constexpr FieldType value = FieldType::IntList; };
template <> struct FieldTypeOf<std::vector<float>> { static constexpr FieldType value = FieldType::FloatList; };
template <> struct FieldTypeOf<std::vector<std::string>> { static constexpr FieldType value = FieldType::StringList; };
template <> struct FieldTypeOf<std::vector<ObjectRef>> { static constexpr FieldType value = FieldType::ObjectList; };
template <> struct FieldTypeOf<std::vector<const Template*>> { static constexpr FieldType value = FieldType::TemplateList; };
template <> struct FieldTypeOf<std::vector<OpBinding>> { static constexpr FieldType value = FieldType::Ops; };
template <class V> struct FieldTypeOf<Watched<V>> : FieldTypeOf<V> {};

struct FieldInfo {
    std::string name;
    FieldType type;
    std::function<void*(Component&)> address;
};

struct TypeInfo {
    std::string name;
    std::uint32_t callbacks = 0;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::deque<OpInfo> ops;  // stable addresses: bindings point at them

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
};

struct SharedField {
    std::string owner, name;
    FieldType type;
    void* address;
    // The store key this field is read from when an app run starts ("" when none): a stored
    // value holds in every scene from the first frame, whichever scene's component writes it.
    std::string storeKey;
};

class PrefStore;

template <class T> class TypeBuilder;
template <class R> class RecordBuilder;

// Registers a field under its member's own name, so the registered name, the declaration
// and (for a shared record) its app-start reset cannot drift apart:
//   r.component<Light>("Light").LOMPAT_FIELD(Light, intensity)
//   r.record("PlayerSave", shared).LOMPAT_FIELD(Record, timer).LOMPAT_STORED(Record, duit)
#define LOMPAT_FIELD(Type, member) field(#member, &Type::member)
// A shared record's field kept in the store under its own name; saves and loads take the
// same key through LOMPAT_SAVE / LOMPAT_STORE_FIELD (stored_field.h).
#define LOMPAT_STORED(Type, member) stored(LOMPAT_STORE_FIELD(Type, member))

class Registry {
public:
    template <class T>
    TypeBuilder<T> component(std::string name);

    template <class V>
    void shared(const std::string& owner, const std::string& name, V* storage) {
        LOMPAT_ASSERT(!shared_.contains(owner + "." + name), "a shared field registered twice");
        shared_[owner + "." + name] = SharedField{owner, name, FieldTypeOf<V>::value, storage, {}};
    }
    // A shared field that is kept in the store under `key` (its own name when empty); an int,
    // float or string field.
    template <class V>
    void stored(const std::string& owner, const std::string& name, V* storage, std::string key = "") {
        static_assert(std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, std::string>);
        shared(owner, name, storage);
        shared_[owner + "." + name].storeKey = key.empty() ? name : std::move(key);
    }
    // A shared record: one struct of statics whose default member values are its app-start
    // values; its fields register through the builder.
    template <class R>
    RecordBuilder<R> record(const std::string& owner, R& record);
    // A shared record kept some other way, and how to put it back to its app-start values.
    void record(const std::string& owner, std::function<void()> reset) {
        LOMPAT_ASSERT(!resets_.contains(owner), "a shared record registered twice");
        resets_[owner] = std::move(reset);
    }
    // Every record back to its app-start values, then every stored field read from `stored`
    // (a field whose key is absent keeps its app-start value). Without a store: a fresh install.
    void resetRecords(const PrefStore& stored) const;
    void resetRecords() const;

    const TypeInfo* type(std::string_view name) const;
    const SharedField* sharedField(std::string_view ownerDotField) const;
    const std::map<std::string, SharedField, std::less<>>& sharedFields() const { return shared_; }
    const std::map<std::string, TypeInfo, std::less<>>& types() const { return types_; }
    // "Type.Operation".
    const OpInfo* op(std::string_view qualified) const;

    // Adds a registered component to an object (callbacks as for Object::add).
    Component& add(Object& object, const TypeInfo& type) const;

private:
    template <class T> friend class TypeBuilder;
    std::map<std::string, TypeInfo, std::less<>> types_;
    std::map<std::string, SharedField, std::less<>> shared_;
    std::map<std::string, std::function<void()>, std::less<>> resets_;
};

// " (did you mean NAME?)" with the nearest registered name to one that is not registered,
// or "" when none is close: a component type, a field of `type` ("enabled" included),
// an operation "Type.Operation", a shared field "Owner.field".
std::string typeSuggestion(const Registry& registry, std::string_view name);
std::string fieldSuggestion(const TypeInfo& type, std::string_view name);
std::string opSuggestion(const Registry& registry, std::string_view qualified);
std::string sharedSuggestion(const Registry& registry, std::string_view qualified);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is T or a base of T, so inherited members register too.
    template <class V, class C>
    TypeBuilder& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{std::move(name), FieldTypeOf<V>::value,
                                         [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }
    // A watched field: every access by address counts as a change.
    template <class V, class C>
    TypeBuilder& field(std::string name, Watched<V> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{std::move(name), FieldTypeOf<V>::value,
                                         [member](Component& c) -> void* { return (static_cast<T&>(c).*member).writable(); }});
        return *this;
    }

    TypeBuilder& op(std::string name, void (T::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(bool)) {
        return add(std::move(name), ArgKind::Bool,
                   [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<bool>(a)); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(int)) {
        return add(std::move(name), ArgKind::Int,
                   [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(float)) {
        return add(std::move(name), ArgKind::Float,
                   [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); });
    }
    TypeBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String,
                   [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    }

private:
    TypeBuilder& add(std::string name, ArgKind kind, std::function<void(Component&, const OpArg&)> call) {
        info_.ops.push_back(OpInfo{info_.name, std::move(name), kind, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

template <class R>
class RecordBuilder {
public:
    RecordBuilder(Registry& registry, std::string owner, R& record) : registry_(registry), owner_(std::move(owner)), record_(record) {}
    template <class V>
    RecordBuilder& field(const std::string& name, V R::*member) {
        registry_.shared(owner_, name, &(record_.*member));
        return *this;
    }
    template <class V>
    RecordBuilder& stored(StoredField<R, V> field) {
        registry_.stored(owner_, field.key(), &(record_.*field.member));
        return *this;
    }

private:
    Registry& registry_;
    std::string owner_;
    R& record_;
};

template <class R>
RecordBuilder<R> Registry::record(const std::string& owner, R& rec) {
    LOMPAT_ASSERT(!resets_.contains(owner), "a shared record registered twice");
    resets_[owner] = [&rec] { rec = R{}; };
    return RecordBuilder<R>(*this, owner, rec);
}

template <class T>
TypeBuilder<T> Registry::component(std::string name) {
    // A type registered again gets more fields and operations (one family of sources
    // registers a component's fields, another its operations).
    TypeInfo& info = types_[name];
    info.name = name;
    info.callbacks = callbackMaskOf<T>();
    info.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    return TypeBuilder<T>(info);
}

}  // namespace lompat
