// The scenario reader over any text: every line is read and checked (nothing runs). A
// refused line is fine; a crash, a sanitizer report or a hang is not.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/scenario/runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lompat::App* app = [] {
        auto* a = new lompat::App(lompat::AppOptions{});  // kept for the whole run
        std::vector<std::string> errors;
        a->load(errors);
        return a;
    }();
    std::ostringstream out, err;
    lompat::ScenarioRunner runner(*app, "fuzz.scn", out, err);
    runner.parseText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
