// Preference key builders.
#include "game/state/pref_keys.h"

#include "engine/core/world.h"
#include "engine/platform/pref_store.h"

namespace lompat {

// Builds store keys by joining a prefix to a scene name, a number or a position with no separator
// between them. sceneKeys keeps one full set for the active scene and rebuilds it when the name
// changes, while the other builders return a new string on each call.
std::string sceneKey(std::string_view prefix, const World& world) {
    std::string key(prefix);
    key += world.activeScene().name;
    return key;
}

const SceneKeys& sceneKeys(const World& world) {
    // There is a single set, so a reference kept across a scene change will show the new scene's
    // keys after the next call.
    static SceneKeys keys;
    static std::string scene;
    static bool built = false;
    const std::string& name = world.activeScene().name;
    // The built flag covers the very first call, when an empty scene name would otherwise match
    // the empty initial value and return unbuilt keys.
    if (built && scene == name) return keys;
    built = true;
    scene = name;
    auto key = [&](std::string& out, std::string_view prefix) {
        // Assigning into the existing string lets it reuse its storage on a rebuild.
        out.assign(prefix);
        out += name;
    };
    key(keys.detik, "detik");
    key(keys.saveDEAD, "saveDEAD");
    key(keys.saveSCOREtimer, "saveSCOREtimer");
    key(keys.saveHIGHSCOREDEAD, "saveHIGHSCOREDEAD");
    key(keys.saveHIGHSCOREtimer, "saveHIGHSCOREtimer");
    key(keys.saveHIGHSCOREdetik, "saveHIGHSCOREdetik");
    key(keys.posxAWAL, "posxAWAL");
    key(keys.posyAWAL, "posyAWAL");
    key(keys.poszAWAL, "poszAWAL");
    key(keys.saveposX, "saveposX");
    key(keys.saveposY, "saveposY");
    key(keys.saveposZ, "saveposZ");
    key(keys.saverotY, "saverotY");
    key(keys.save, "save");
    return keys;
}

std::string levelKey(std::string_view level) { return std::string("level").append(level); }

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
    // The order x, y, z is part of the key, and a coordinate that prints differently gives a
    // different key.
    key += numberText(p.x);
    key += numberText(p.y);
    key += numberText(p.z);
    return key;
}

}  // namespace lompat
