// Registry lookups.
#include "engine/scene_io/registry.h"

#include <algorithm>

#include "engine/platform/pref_store.h"
#include "engine/scene_io/nearest_name.h"

namespace lompat {

// The match is exact, including case. The result points into fields, so it is good only while that
// container is left unchanged; null means there is no such field.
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

// The owners' resets run first because the loop after them hands each field's current value to the
// store as the fallback. A field reset to 3 thus stays 3 unless the store has a value under its
// key. The method is const, yet it writes to the records through the addresses held in shared_.
void Registry::resetRecords(const PrefStore& stored) const {
    for (auto& [owner, reset] : resets_) reset();
    for (auto& [name, f] : shared_) {
        // A field without a store key keeps the value its reset gave it, and so does a keyed field
        // of a type other than the three below.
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

// Splits at the first dot: "Door.open" looks for the operation "open" in the type "Door". A name
// without a dot, an unknown type and an unknown operation all give null.
const OpInfo* Registry::op(std::string_view qualified) const {
    std::size_t dot = qualified.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const TypeInfo* t = type(qualified.substr(0, dot));
    return t ? t->op(qualified.substr(dot + 1)) : nullptr;
}

Component& Registry::add(Object& object, const TypeInfo& type) const {
    auto it = types_.find(type.name);
    // Compares addresses, not just names, so a TypeInfo copied from this registry or taken from
    // another one is refused even when its name is registered here. It also covers the use of
    // it->first in the next step.
    LOMPAT_ASSERT(it != types_.end() && &it->second == &type, "a component type added that this registry does not hold");
    return object.attach(type.make(), type.callbacks, it->first);
}

std::string typeSuggestion(const Registry& registry, std::string_view name) {
    NearestName near(name);
    for (const auto& [known, type] : registry.types()) near.offer(known);
    return near.suggestion();
}

std::string fieldSuggestion(const TypeInfo& type, std::string_view name) {
    NearestName near(name);
    // Offered by hand, as "enabled" is not taken from the type's own fields. Coming first, it also
    // wins a tie, because a later name must be strictly nearer to replace it.
    near.offer("enabled");
    for (const FieldInfo& f : type.fields) near.offer(f.name);
    return near.suggestion();
}

namespace {

// The nearest "Owner.name" to `qualified`: among a known owner's names, or the names of the
// owner nearest to a misspelt one. `forEachName(owner, offer)` offers an owner's names.
template <class ForEachName>
std::string qualifiedSuggestion(std::string_view qualified, const std::vector<std::string_view>& owners, ForEachName forEachName) {
    // Without a dot there is no owner to search in, so nothing is suggested.
    const std::size_t dot = qualified.find('.');
    if (dot == std::string_view::npos) return "";
    std::string owner(qualified.substr(0, dot));
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) {
        NearestName nearOwner(owner);
        for (std::string_view o : owners) nearOwner.offer(o);
        if (nearOwner.best().empty()) return "";
        // From here on the corrected owner is used. For "Togle.isOn" with a registered "Toggle",
        // the owner becomes "Toggle" and its names are offered as "Toggle.isOn" and so on.
        owner = nearOwner.best();
    }
    // Compared against the whole text as typed, so a slip in the owner and one in the name count
    // together towards the limit, which is itself larger for the longer text.
    NearestName near(qualified);
    forEachName(owner, [&](std::string_view name) { near.offer(owner + "." + std::string(name)); });
    return near.suggestion();
}

}  // namespace

std::string opSuggestion(const Registry& registry, std::string_view qualified) {
    std::vector<std::string_view> owners;
    for (const auto& [name, type] : registry.types()) owners.push_back(name);
    return qualifiedSuggestion(qualified, owners, [&](const std::string& owner, auto offer) {
        const TypeInfo* type = registry.type(owner);
        // The owner passed in was picked from the registry's own type names above, so the lookup
        // must succeed.
        LOMPAT_ASSERT(type, "a suggested owner that is not a registered type");
        for (const OpInfo& op : type->ops) offer(op.name);
    });
}

std::string sharedSuggestion(const Registry& registry, std::string_view qualified) {
    std::vector<std::string_view> owners;
    for (const auto& [name, field] : registry.sharedFields())
        if (owners.empty() || owners.back() != field.owner) owners.push_back(field.owner);
    return qualifiedSuggestion(qualified, owners, [&](const std::string& owner, auto offer) {
        for (const auto& [name, field] : registry.sharedFields())
            if (field.owner == owner) offer(field.name);
    });
}

}  // namespace lompat
