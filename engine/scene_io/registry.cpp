// Registry lookups.
#include "engine/scene_io/registry.h"

#include "engine/platform/pref_store.h"
#include "engine/scene_io/nearest_name.h"

namespace lompat {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
    for (const auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

void Registry::resetRecords(const PrefStore& stored) const {
    for (auto& [owner, reset] : resets_) reset();
    for (auto& [name, f] : shared_) {
        if (f.storeKey.empty()) continue;
        if (f.type == FieldType::Int) {
            int& v = *static_cast<int*>(f.address);
            v = stored.getInt(f.storeKey, v);
        } else if (f.type == FieldType::Float) {
            float& v = *static_cast<float*>(f.address);
            v = stored.getFloat(f.storeKey, v);
        } else if (f.type == FieldType::String) {
            std::string& v = *static_cast<std::string*>(f.address);
            v = stored.getString(f.storeKey, v);
        }
    }
}

void Registry::resetRecords() const { resetRecords(PrefStore()); }

const TypeInfo* Registry::type(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const SharedField* Registry::sharedField(std::string_view q) const {
    auto it = shared_.find(q);
    return it == shared_.end() ? nullptr : &it->second;
}

const OpInfo* Registry::op(std::string_view qualified) const {
    std::size_t dot = qualified.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const TypeInfo* t = type(qualified.substr(0, dot));
    return t ? t->op(qualified.substr(dot + 1)) : nullptr;
}

Component& Registry::add(Object& object, const TypeInfo& type) const {
    auto it = types_.find(type.name);
    return object.attach(type.make(), type.callbacks, it->first);
}

std::string typeSuggestion(const Registry& registry, std::string_view name) {
    NearestName near(name);
    for (const auto& [known, type] : registry.types()) near.offer(known);
    return near.suggestion();
}

std::string fieldSuggestion(const TypeInfo& type, std::string_view name) {
    NearestName near(name);
    near.offer("enabled");
    for (const FieldInfo& f : type.fields) near.offer(f.name);
    return near.suggestion();
}

std::string opSuggestion(const Registry& registry, std::string_view qualified) {
    NearestName near(qualified);
    for (const auto& [known, type] : registry.types())
        for (const OpInfo& op : type.ops) near.offer(known + "." + op.name);
    return near.suggestion();
}

std::string sharedSuggestion(const Registry& registry, std::string_view qualified) {
    NearestName near(qualified);
    for (const auto& [known, field] : registry.sharedFields()) near.offer(known);
    return near.suggestion();
}

}  // namespace lompat
