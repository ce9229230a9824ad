// `screenshot PATH` needs a window: a headless run refuses it before anything runs.
#include <sstream>

#include <gtest/gtest.h>

#include "app/scenario/runner.h"

namespace lompat {
namespace {

// Both tests feed scenario text to a runner whose output streams and app live in one struct, so
// each test starts from fresh state. Without a screenshooter, parsing itself fails on the
// screenshot line and the app stays unstarted.
struct ScriptRun {
    explicit ScriptRun(const char* file) : runner{app, file, out, err} {
        std::vector<std::string> errors;
        EXPECT_TRUE(app.load(errors));
    }
    std::ostringstream out, err;
    App app{AppOptions{}};
    // Declared last because members are initialised in declaration order and the constructor hands
    // the runner the other three.
    ScenarioRunner runner;
};

TEST(ScreenshotCommand, HeadlessRunsRefuseItWithAClearLine) {
    ScriptRun r("t.scn");
    auto& [out, err, app, runner] = r;
    EXPECT_FALSE(runner.parseText("scene level1\nscreenshot level1.png\n"));
    EXPECT_NE(err.str().find("t.scn:2: screenshot needs a window: run the scenario with lompat run --window"), std::string::npos)
        << err.str();
    EXPECT_FALSE(app.started());
}

TEST(ScreenshotCommand, AWindowedRunWritesWhereTheLineSays) {
    ScriptRun r("/some/dir/t.scn");
    auto& [out, err, app, runner] = r;
    std::vector<std::string> written;
    // Must be set before parseText, which otherwise refuses the command.
    runner.setScreenshooter([&](const std::string& path, std::string&) {
        written.push_back(path);
        return true;
    });
    ASSERT_TRUE(runner.parseText("scene level1\nstep 1\nscreenshot shots/a.png\nscreenshot /tmp/b.png\n")) << err.str();
    ASSERT_TRUE(runner.run()) << err.str();
    // Relative paths join the scenario file's directory; absolute ones stay unchanged.
    EXPECT_EQ(written, (std::vector<std::string>{"/some/dir/shots/a.png", "/tmp/b.png"}));
    EXPECT_FALSE(runner.parseText("screenshot\n"));
}

}  // namespace
}  // namespace lompat
