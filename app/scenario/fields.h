// Component fields as scenarios read and set them.
#pragma once
#include <string>
#include <vector>

#include "app/scenario/words.h"
#include "engine/scene_io/registry.h"

namespace lompat {

class SceneLibrary;

Value fieldValue(void* address, FieldType type);
// Checks (and with `address`, sets) a field from the words from `from` on.
bool fieldFromWords(FieldType type, const std::vector<Token>& words, std::size_t from, void* address, World* world,
                    const SceneLibrary* lib, std::string& error);

}  // namespace lompat
