// Quitting an app run that uses the real HTTP client while a server never answers.
#include "app/app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/platform/local_server.h"

namespace lompat {
namespace {

// The main menu's internet check goes to a server that takes the connection and stays
// silent; with no total timeout the request would never end on its own. The app still
// goes at once, and the store is saved as at any quit.
TEST(AppQuit, ARequestThatNeverEndsDoesNotHoldTheQuit) {
    namespace fs = std::filesystem;
    testing::SilentServer server;
    ASSERT_TRUE(server.listening());
    fs::path prefs = fs::temp_directory_path() / ("lompat-quit-" + std::to_string(::getpid()) + ".json");
    fs::remove(prefs);
    AppOptions options;
    options.prefsPath = prefs.string();
    options.realHttp = true;
    auto app = std::make_unique<App>(options);
    std::vector<std::string> errors;
    ASSERT_TRUE(app->load(errors)) << (errors.empty() ? "" : errors.front());
    app->settings().set("probeUrl", server.url("/probe"));
    app->settings().set("httpTotalTimeout", "0");
    app->start("mainmenu");
    for (int i = 0; i < 3; ++i) app->frame(1.0 / 60);
    ASSERT_TRUE(server.waitForConnections(1, 5));
    app->prefs().setInt("kept", 7);
    EXPECT_TRUE(testing::endsWithin(5, [&] { app.reset(); }, [&] { server.closeAll(); }));
    std::stringstream saved;
    saved << std::ifstream(prefs).rdbuf();
    EXPECT_NE(saved.str().find("\"kept\""), std::string::npos) << saved.str();
    fs::remove(prefs);
}

}  // namespace
}  // namespace lompat
