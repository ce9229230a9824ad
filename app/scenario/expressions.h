// What `print`, `expect` and `until` look at: a shared or instance field, a stored value,
// an object's state, the scene, the console, requests, opened addresses, ad calls.
#pragma once
#include <string>
#include <vector>

#include "app/scenario/words.h"

namespace lompat {

class Registry;

struct Expr {
    enum class Kind { Shared, Field, Pref, Active, Exists, Position, Text, Interactable, Enabled, Scene, Log, Fetches, Opened, Quitting, Count, AdCalls, AdBanners, AdShowing, Prompt, Prompts };
    Kind kind = Kind::Scene;
    std::string path, type, field, arg;
    std::string source;  // as written
};

bool parseExpr(const std::vector<Token>& tokens, const Registry& registry, Expr& out, std::string& error);

}  // namespace lompat
