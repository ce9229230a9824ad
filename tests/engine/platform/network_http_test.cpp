// The app's own HTTP client: bundled pages without libcurl, web requests through the
// libcurl module it loads beside the executable, and going away with requests pending.
#include "engine/platform/network_http.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tests/engine/platform/local_server.h"

namespace lompat {
namespace {

using testing::LocalServer;
using testing::SilentServer;

using testing::settle;

// Whether the libcurl module is in this process (each test runs in a process of its own).
bool webModuleLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream all;
    all << maps.rdbuf();
    return all.str().find("/lompat-http.so") != std::string::npos;
}

std::filesystem::path pagesFolder() {
    auto dir = std::filesystem::temp_directory_path() / ("lompat-network-http-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "main.html") << "<p>bundled</p>";
    return dir;
}

TEST(NetworkHttp, BundledPagesNeverLoadTheWebModule) {
    const auto dir = pagesFolder();
    {
        NetworkHttp http({}, dir.string());
        auto page = http.get("file://pages/main.html");
        auto hidden = http.get("file://pages/../main.html");
        ASSERT_TRUE(settle(*page));
        ASSERT_TRUE(settle(*hidden));
        EXPECT_EQ(page->error(), std::nullopt);
        EXPECT_EQ(page->body(), "<p>bundled</p>");
        EXPECT_TRUE(hidden->error().has_value());
        EXPECT_EQ(http.fetches("file://pages/*"), 2);
    }
    EXPECT_FALSE(webModuleLoaded());
    std::filesystem::remove_all(dir);
}

TEST(NetworkHttp, TheFirstWebRequestLoadsTheWebModule) {
    LocalServer server;
    server.route("/probe", {200, "ok", 0, 0});
    server.route("/broken", {500, "server error page", 0, 0});
    HttpLimits limits;
    limits.maxBody = 1000;
    NetworkHttp http(limits);
    EXPECT_FALSE(webModuleLoaded());
    auto ok = http.get(server.url("/probe"));
    auto broken = http.get(server.url("/broken"));
    ASSERT_TRUE(settle(*ok));
    ASSERT_TRUE(settle(*broken));
    EXPECT_EQ(ok->error(), std::nullopt);
    EXPECT_EQ(ok->body(), "ok");
    EXPECT_EQ(broken->error(), "HTTP status 500");
    EXPECT_EQ(broken->status(), 500);
    EXPECT_TRUE(webModuleLoaded());
    // Counted once, by the client the game asked.
    EXPECT_EQ(http.fetches(server.url("/probe")), 1);
}

TEST(NetworkHttp, GoingAwayCancelsWhatTheWebModuleHasInFlight) {
    SilentServer server;  // accepts and never answers
    HttpLimits limits;
    limits.connectTimeout = 30;
    limits.totalTimeout = 30;
    std::shared_ptr<HttpRequest> inFlight, queued;
    const auto start = std::chrono::steady_clock::now();
    {
        NetworkHttp http(limits);
        inFlight = http.get(server.url("/never"));
        queued = http.get(server.url("/never-either"));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(inFlight->done());
    ASSERT_TRUE(queued->done());
    EXPECT_EQ(inFlight->error(), "cancelled");
    EXPECT_EQ(queued->error(), "cancelled");
}

}  // namespace
}  // namespace lompat
