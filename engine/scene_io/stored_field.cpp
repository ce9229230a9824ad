// The store calls behind the stored-field saves and loads.
#include "engine/scene_io/stored_field.h"

#include "engine/platform/pref_store.h"

namespace lompat {

// Overloads on the value's C++ type pick the store's int, float or string call, so the header's
// templates work with PrefStore only forward-declared.
void storeValue(PrefStore& prefs, const std::string& key, int value) { prefs.setInt(key, value); }
void storeValue(PrefStore& prefs, const std::string& key, float value) { prefs.setFloat(key, value); }
void storeValue(PrefStore& prefs, const std::string& key, const std::string& value) { prefs.setString(key, value); }
// The fallback's type selects the getter: loadField passes the field's current value, so an int
// field is read with getInt, matching the setInt that saved it.
int storedValue(const PrefStore& prefs, const std::string& key, int fallback) { return prefs.getInt(key, fallback); }
float storedValue(const PrefStore& prefs, const std::string& key, float fallback) { return prefs.getFloat(key, fallback); }
std::string storedValue(const PrefStore& prefs, const std::string& key, const std::string& fallback) {
    return prefs.getString(key, fallback);
}

}  // namespace lompat
