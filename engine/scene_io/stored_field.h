// A field kept in the preference store under its member's own name ("UANG" for
// Record::UANG). The registration (LOMPAT_STORED), every save and every load take the key
// from here, so a save cannot name another key nor write another type than the field's.
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

namespace lompat {

class PrefStore;

// A member's name as a template argument: each key string is made once for the program,
// so a save in a step that runs every frame allocates nothing for its key.
template <std::size_t N>
struct KeyText {
    char text[N];
    constexpr KeyText(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <KeyText Name>
const std::string& storeKey() {
    static const std::string key(Name.text);
    return key;
}

// One field of R (a shared record or a component) and its store key.
template <class R, class V>
struct StoredField {
    static_assert(std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, std::string>,
                  "the store keeps ints, floats and strings");
    const std::string& (*keyOf)();
    V R::*member;
    const std::string& key() const { return keyOf(); }
};

// The stored field `member` of `Type`, keyed by the member's name.
#define LOMPAT_STORE_FIELD(Type, member)                                                                   \
    (::lompat::StoredField<Type, std::remove_cvref_t<decltype(Type::member)>>{&::lompat::storeKey<#member>, \
                                                                              &Type::member})

void storeValue(PrefStore& prefs, const std::string& key, int value);
void storeValue(PrefStore& prefs, const std::string& key, float value);
void storeValue(PrefStore& prefs, const std::string& key, const std::string& value);
int storedValue(const PrefStore& prefs, const std::string& key, int fallback);
float storedValue(const PrefStore& prefs, const std::string& key, float fallback);
std::string storedValue(const PrefStore& prefs, const std::string& key, const std::string& fallback);

// Writes `value` under the field's key and leaves the field alone: for a write the store
// keeps but this run does not read back (a choice for the next scene, a reset on disk).
template <class R, class V>
void saveFieldValue(PrefStore& prefs, StoredField<R, V> field, const std::type_identity_t<V>& value) {
    storeValue(prefs, field.key(), value);
}
// Writes owner's field under its key.
template <class R, class V>
void saveField(PrefStore& prefs, const R& owner, StoredField<R, V> field) {
    storeValue(prefs, field.key(), owner.*field.member);
}
// The stored value of the field, or `fallback` when its key is absent.
template <class R, class V>
V storedFieldValue(const PrefStore& prefs, StoredField<R, V> field, const std::type_identity_t<V>& fallback) {
    return storedValue(prefs, field.key(), fallback);
}
// Reads owner's field from the store; an absent key keeps the field's value.
template <class R, class V>
void loadField(const PrefStore& prefs, R& owner, StoredField<R, V> field) {
    owner.*field.member = storedValue(prefs, field.key(), owner.*field.member);
}

// Saves / loads `member` of `owner` (a record or a component) under the member's name:
//   LOMPAT_SAVE(world().prefs(), world().record<InventoryRecord>(), UANG)
#define LOMPAT_SAVE(prefs, owner, member) \
    ::lompat::saveField((prefs), (owner), LOMPAT_STORE_FIELD(std::remove_cvref_t<decltype(owner)>, member))
#define LOMPAT_LOAD(prefs, owner, member) \
    ::lompat::loadField((prefs), (owner), LOMPAT_STORE_FIELD(std::remove_cvref_t<decltype(owner)>, member))

}  // namespace lompat
