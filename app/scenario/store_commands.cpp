// The preference store, written as another part of the game would.
#include <cmath>
#include <limits>

#include "app/scenario/runner.h"

namespace lompat {
namespace {

// Turns a pref line into an action on the app's preference store. Words are checked and numbers
// converted while the file is read; the action only holds the finished key and value, so a bad
// number is refused before any command runs.
bool pref(CommandWords& w, Action& run) {
    if (w.size() == 2 && w[0] == "delete") {
        run = [key = w[1]](ScenarioRunner& r) {
            r.app().prefs().deleteKey(key);
            return true;
        };
        return true;
    }
    // A delete with extra words lands here too: "delete A B" has three words but no value type, so
    // it is refused.
    if (w.size() != 3 || !w.is(0, {"int", "float", "string"}))
        return w.refuse("expected: pref int|float|string KEY VALUE, or pref delete KEY");
    const std::string key = w[1];
    if (w[0] == "int") {
        long long v = 0;
        // These limits make the cast below lossless; 2147483648 is refused, not wrapped.
        if (!w.whole(2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v, "an int")) return false;
        run = [key, v = static_cast<int>(v)](ScenarioRunner& r) {
            r.app().prefs().setInt(key, v);
            return true;
        };
    } else if (w[0] == "float") {
        float v = 0;
        if (!w.floatNumber(2, v, "a float")) return false;
        run = [key, v](ScenarioRunner& r) {
            r.app().prefs().setFloat(key, v);
            return true;
        };
    } else {
        // The word stays text, so 12 is stored as the string "12".
        run = [key, v = w[2]](ScenarioRunner& r) {
            r.app().prefs().setString(key, v);
            return true;
        };
    }
    return true;
}

}  // namespace

void addStoreCommands(std::vector<CommandEntry>& t) {
    t.push_back({"pref", "pref int|float|string KEY VALUE",
                 "write a stored value (as another part of the game would); pref delete KEY removes one", pref});
}

}  // namespace lompat
