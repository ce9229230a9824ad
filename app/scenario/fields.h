// Component fields as scenarios read and set them, through the field kinds' codecs.
#pragma once
#include <string>
#include <vector>

#include "app/scenario/words.h"
#include "engine/scene_io/field_kinds.h"

namespace lompat {

class App;

inline Value fieldValue(const void* address, FieldType type) { return fieldKind(type).read(address); }
// Checks (and with `address`, sets) a field from the words from `from` on; with `app` the
// object and template names are looked up in its running world.
bool fieldFromWords(FieldType type, const std::vector<Token>& words, std::size_t from, void* address, App* app,
                    std::string& error);

}  // namespace lompat
