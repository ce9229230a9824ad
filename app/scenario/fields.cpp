// Fields from scenario words.
#include "app/scenario/fields.h"

#include "app/scenario/runner.h"

namespace lompat {

// Hands scenario words to the codec of the field's kind. The set command calls it twice: with null
// address and app to check a line while reading, then with both to store the value, when object
// and template names can be looked up.
bool fieldFromWords(FieldType type, const std::vector<Token>& words, std::size_t from, void* address, App* app,
                    std::string& error) {
    const FieldKind& kind = fieldKind(type);
    // Kinds without a word reader are refused here.
    if (!kind.fromWords) return error = "lists cannot be set from a scenario", false;
    std::vector<std::string> texts;
    for (std::size_t i = from; i < words.size(); ++i) texts.push_back(words[i].text);
    WordScope scope;
    if (app) {
        scope.findObject = [app](std::string_view path) { return findObject(app->world(), path); };
        scope.findTemplate = [app](std::string_view name) {
            return app->scenes().findTemplate(name, &app->world().activeScene().name);
        };
    }
    return kind.fromWords(texts, address, scope, error);
}

}  // namespace lompat
