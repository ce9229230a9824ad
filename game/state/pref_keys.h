// Building preference keys: a fixed prefix followed directly by the active scene's name,
// by a number, or by a position, with numbers in the one decimal form keys use.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace lompat {

class World;

// prefix + the active scene's name: "saveDEAD" in level3 gives "saveDEADlevel3".
std::string sceneKey(std::string_view prefix, const World& world);

// The active scene's keys of the level records, built once per scene, so that steps
// writing them (the play clock every second, a restart) allocate nothing.
struct SceneKeys {
    std::string detik, saveDEAD, saveSCOREtimer, saveHIGHSCOREDEAD, saveHIGHSCOREtimer, saveHIGHSCOREdetik;
    std::string posxAWAL, posyAWAL, poszAWAL, saveposX, saveposY, saveposZ, saverotY, save;
};
const SceneKeys& sceneKeys(const World& world);
// Whether level `level` ("3") is open: "level3".
std::string levelKey(std::string_view level);
// prefix + a whole number: "save_skill" and 3 give "save_skill3".
std::string numberKey(std::string_view prefix, int n);
// prefix + numbers written one after another: "SAVE" 5 and 300 give "SAVE5300".
std::string numbersKey(std::string_view prefix, std::initializer_list<float> numbers);
// "save" + scene + x + y + z of a position, floats in their shortest form:
// (12, 2.5, -0.75) in level1 gives "savelevel1122.5-0.75".
std::string positionKey(std::string_view prefix, const World& world, Vec3 position);

}  // namespace lompat
