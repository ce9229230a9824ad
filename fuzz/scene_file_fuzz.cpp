// The scene-file reader over any text: read and checked as a scene next to the bundled
// content's templates, and when it is accepted, built into a world (references resolved,
// nothing woken). A refusal is fine; a crash, a sanitizer report or a hang is not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene_io/engine_types.h"
#include "engine/scene_io/registry.h"
#include "engine/scene_io/scene_file.h"
#include "game/register.h"

namespace {

struct Library {
    lompat::Registry registry;
    lompat::SceneLibrary scenes{registry};
    Library() {
        lompat::registerEngine(registry);
        lompat::registerGame(registry);
        std::vector<std::string> errors;
        scenes.load(LOMPAT_CONTENT_DIR, errors);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Library* library = new Library();  // kept for the whole run
    std::vector<std::string> errors;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!library->scenes.loadSceneText("fuzz", "fuzz.json", text, errors)) return 0;
    lompat::World world;
    library->scenes.buildScene(world, "fuzz");
    return 0;
}
