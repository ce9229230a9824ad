// The scene-file reader over any text: read and checked as a scene next to the bundled
// content, and when it is accepted, started as an app run would start it and played for a
// few frames. A refusal is fine; a crash, a sanitizer report or a hang is not, since a scene
// the reader accepts must be one the game can run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lompat::App* app = [] {
        auto* a = new lompat::App(lompat::AppOptions{});  // kept for the whole run; the store in memory
        std::vector<std::string> errors;
        a->load(errors);
        return a;
    }();
    std::vector<std::string> errors;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!app->scenes().loadSceneText("fuzz", "fuzz.json", text, errors)) return 0;
    app->start("fuzz");
    for (int i = 0; i < 5; ++i) app->frame(1.0 / 60);
    // Nothing of this input reaches the next one.
    app->restart();
    app->prefs().deleteAll();
    lompat::Log::clear();
    return 0;
}
