// Windowed runs (lompat run --window): pictures of the frame for QA.
#include "app/scenario/runner.h"

namespace lompat {
namespace {

// Builds the command that saves the current frame as a picture. Whether a screenshooter is set is
// tested while the line is read, so it must be installed on the runner before parsing.
bool screenshot(CommandWords& w, Action& run) {
    if (!w.count(1, "screenshot PATH")) return false;
    if (!w.runner().canScreenshot()) return w.refuse("screenshot needs a window: run the scenario with lompat run --window");
    run = [path = w.relative(w[0])](ScenarioRunner& r) {
        // Called for its side effect: a scenario that opens with this command still gets a started
        // app run.
        r.world();
        std::string error;
        if (!r.screenshot(path, error)) return r.fail(error);
        return true;
    };
    return true;
}

}  // namespace

void addWindowCommands(std::vector<CommandEntry>& t) {
    t.push_back({"screenshot", "screenshot PATH",
                 "write the current frame as a PNG (relative to the scenario; lompat run --window only)", screenshot});
}

}  // namespace lompat
