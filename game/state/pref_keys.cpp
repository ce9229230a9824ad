// Preference key builders.
#include "game/state/pref_keys.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"

namespace lompat {

std::string sceneKey(std::string_view prefix, const World& world) {
    std::string key(prefix);
    key += world.activeScene().name;
    return key;
}

std::string numberKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += numberText(n);
    return key;
}

std::string numbersKey(std::string_view prefix, std::initializer_list<float> numbers) {
    std::string key(prefix);
    for (float n : numbers) key += numberText(n);
    return key;
}

std::string positionKey(std::string_view prefix, const World& world, Vec3 p) {
    std::string key = sceneKey(prefix, world);
    key += numberText(p.x);
    key += numberText(p.y);
    key += numberText(p.z);
    return key;
}

}  // namespace lompat
