// The store of an app run saves on the wall clock and at a scene change, not on game time:
// a fast or scripted run that plays many game seconds a second is not bound by the disk.
#include "app/app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace lompat {
namespace {

namespace fs = std::filesystem;

TEST(AppAutosave, GameSecondsDoNotSaveTheWallClockAndASceneChangeDo) {
    const fs::path prefs = fs::temp_directory_path() / ("lompat-autosave-" + std::to_string(::getpid()) + ".json");
    fs::remove(prefs);
    AppOptions options;
    options.prefsPath = prefs.string();
    auto onDisk = [&] {
        std::stringstream text;
        text << std::ifstream(prefs).rdbuf();
        return text.str();
    };
    {
        App app(options);
        std::vector<std::string> errors;
        ASSERT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors.front());
        app.start("skillshop");
        app.frame(1.0 / 60);
        app.prefs().flush();
        // Ten game seconds in a few milliseconds: no save yet.
        app.prefs().setInt("fast", 1);
        for (int i = 0; i < 10; ++i) app.frame(1.0);
        EXPECT_EQ(onDisk().find("\"fast\""), std::string::npos);
        // A scene change saves at once.
        app.world().loadScene("mainmenu");
        app.frame(1.0 / 60);
        app.frame(1.0 / 60);
        EXPECT_EQ(app.world().activeScene().name, "mainmenu");
        EXPECT_NE(onDisk().find("\"fast\""), std::string::npos);
        // Three seconds of the wall clock save, whatever the frames say.
        app.prefs().setInt("slow", 1);
        app.frame(1.0 / 60);
        EXPECT_EQ(onDisk().find("\"slow\""), std::string::npos);
        std::this_thread::sleep_for(std::chrono::milliseconds(3100));
        app.frame(1.0 / 60);
        EXPECT_NE(onDisk().find("\"slow\""), std::string::npos);
    }
    fs::remove(prefs);
}

}  // namespace
}  // namespace lompat
