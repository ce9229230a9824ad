// The libcurl client against a real local server, and the bundled pages.
#include "engine/platform/curl_http.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/settings.h"
#include "tests/engine/platform/local_server.h"

namespace lompat {
namespace {

using testing::LocalServer;
using testing::SilentServer;

using testing::settle;

// Fetches from a local server and compares error, body and status for each kind of answer. An HTTP
// error keeps the body the server sent, whereas a body over the cap is dropped whole and leaves an
// empty string beside status 200.
TEST(CurlHttp, AnswersOfTheServer) {
    LocalServer server;
    server.route("/probe", {200, "ok", 0, 0});
    server.route("/broken", {500, "server error page", 0, 0});
    // 5000 bytes against the cap of 1000 set below. "/missing" has no route at all, which makes
    // the server answer 404.
    server.route("/big", {200, std::string(5000, 'b'), 0, 0});
    struct Case {
        const char* path;
        std::optional<std::string> error;
        std::string body;
        int status;
    } cases[] = {
        {"/probe", std::nullopt, "ok", 200},
        {"/broken", "HTTP status 500", "server error page", 500},
        {"/missing", "HTTP status 404", "not found", 404},
        {"/big", "body larger than 1000 bytes", "", 200},
    };
    HttpLimits limits;
    limits.maxBody = 1000;
    CurlHttp http(limits);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = http.get(server.url(c.path));
        ASSERT_TRUE(settle(*r));
        EXPECT_EQ(r->error(), c.error);
        EXPECT_EQ(r->body(), c.body);
        EXPECT_EQ(r->status(), c.status);
    }
    // Fetches are counted per address, so the other three requests do not add to this one.
    EXPECT_EQ(http.fetches(server.url("/probe")), 1);
}

// With no length announced, the client can notice the excess only by counting what arrives. The
// cap is 4 * 1024 * 1024 = 4194304 bytes, and what was received before the stop is not handed out.
TEST(CurlHttp, AnEndlessBodyStopsAtTheCap) {
    LocalServer server;
    server.route("/stream", {200, "", 0, 10u << 20});  // 10 MiB without a length
    CurlHttp http;                                      // the default cap, 4 MiB
    auto r = http.get(server.url("/stream"));
    ASSERT_TRUE(settle(*r));
    EXPECT_EQ(r->error(), std::optional<std::string>("body larger than 4194304 bytes"));
    EXPECT_TRUE(r->body().empty());
}

// Covers two failures that yield no HTTP answer: a port where nobody listens, and a server slower
// than the total timeout.
TEST(CurlHttp, RefusedAndTimedOutRequestsFail) {
    int closedPort;
    {
        LocalServer gone;
        // Starts a server just to learn a port number, which is free again once the block ends.
        // The port follows the last colon, since the scheme has a colon of its own.
        closedPort = std::stoi(gone.base().substr(gone.base().rfind(':') + 1));
    }
    LocalServer server;
    // The answer takes 1 second, five times the 0.2 seconds allowed below.
    server.route("/slow", {200, "late", 1.0, 0});
    HttpLimits limits;
    limits.totalTimeout = 0.2;
    CurlHttp http(limits);
    auto refused = http.get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    auto slow = http.get(server.url("/slow"));
    ASSERT_TRUE(settle(*refused));
    ASSERT_TRUE(settle(*slow));
    EXPECT_TRUE(refused->error().has_value());
    ASSERT_TRUE(slow->error().has_value());
    EXPECT_NE(slow->error()->find("timed out"), std::string::npos) << *slow->error();
}

// Checks which addresses the client accepts, and that a refusal comes back as a finished request
// with an error, just like a failed fetch.
TEST(CurlHttp, OnlyWebAddressesAndBundledPages) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's page
    // directory.
    fs::path dir = fs::temp_directory_path() / ("lompat-pages-" + std::to_string(::getpid()));
    fs::create_directories(dir / "p");
    std::ofstream(dir / "p" / "page.html") << "webaktif";
    std::ofstream(dir / "large.html") << std::string(2000, 'x');
    // This file really exists one level above the page root, so the "../outside.html" case cannot
    // fail merely because nothing is there.
    std::ofstream(dir.parent_path() / "outside.html") << "secret";
    HttpLimits limits;
    limits.maxBody = 1000;
    CurlHttp http(limits, dir.string());
    // The size cap holds for bundled pages as well: large.html has 2000 bytes against 1000.
    // "p/../p/page.html" and "//p/page.html" would lead to the good page if resolved, yet are
    // refused for their form.
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {
        {"file://pages/p/page.html", true},
        {"file://pages/large.html", false},
        {"file://pages/../outside.html", false},
        {"file://pages/p/../p/page.html", false},
        {"file://pages/.hidden", false},
        {"file://pages//p/page.html", false},
        {"file://pages/", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"http://with space/", false},
        {"gopher://x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = http.get(c.url);
        ASSERT_TRUE(settle(*r));
        EXPECT_EQ(!r->error().has_value(), c.ok) << r->error().value_or("");
        if (c.ok) {
            EXPECT_EQ(r->body(), "webaktif");
        }
    }
    // What is refused says why, with the address quoted (it reaches console lines).
    const struct {
        std::string url, error;
    } refused[] = {
        {"http:///etc/passwd", "not requested (no host): \"http:///etc/passwd\""},
        {"http://x.test/\x1b[2K\r", "not requested (a space or control character in it): \"http://x.test/\\u001b[2K\\r\""},
        {"file://pages/\x1b[2K", "not a bundled page: \"file://pages/\\u001b[2K\""},
    };
    for (const auto& c : refused) {
        auto r = http.get(c.url);
        ASSERT_TRUE(settle(*r));
        EXPECT_EQ(r->error().value_or(""), c.error);
    }
    fs::remove_all(dir);
    fs::remove(dir.parent_path() / "outside.html");
}

// A web address needs a lowercase http or https scheme and a host that is not empty. A port or a
// user name alone does not count as a host, a bracketed IPv6 address does, and a query may follow
// the port directly.
TEST(CurlHttp, WebAddresses) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {{"http://a.test/x", true}, {"https://a.test", true}, {"http://", false}, {"file://pages/x", false},
                 {"javascript:alert(1)", false}, {"https://a.test/\nx", false}, {"HTTP://a.test", false}, {"", false},
                 {"http:///etc/passwd", false}, {"https://:443/x", false}, {"http://u@/", false}, {"https://[::1]/", true},
                 {"http://a.test:8080?x", true}};
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
    EXPECT_EQ(webAddressProblem("http:///etc/passwd"), "no host");
    const std::string longest = "http://a.test/" + std::string(kMaxWebAddress - 14, 'x');
    EXPECT_TRUE(isWebAddress(longest));
    EXPECT_EQ(webAddressProblem(longest + "x"), "2049 characters, over the limit of 2048");
}

// Settings hold text, which has to be parsed into seconds, fractions included, and bytes. Empty
// settings give the defaults: 10 seconds to connect, 30 in total and 4 MiB of body.
TEST(CurlHttp, LimitsComeFromTheSettings) {
    Settings s;
    s.set("httpConnectTimeout", "3");
    s.set("httpTotalTimeout", "7.5");
    s.set("httpMaxBody", "1024");
    HttpLimits l = httpLimitsFrom(s);
    EXPECT_DOUBLE_EQ(l.connectTimeout, 3);
    EXPECT_DOUBLE_EQ(l.totalTimeout, 7.5);
    EXPECT_EQ(l.maxBody, 1024u);
    HttpLimits d = httpLimitsFrom(Settings{});
    EXPECT_DOUBLE_EQ(d.connectTimeout, 10);
    EXPECT_DOUBLE_EQ(d.totalTimeout, 30);
    EXPECT_EQ(d.maxBody, 4194304u);
}

// Destroying the client finishes its open requests, and the shared pointers keep them readable
// afterwards. That is why done() is checked directly, without settle.
TEST(CurlHttp, PendingRequestsFailWhenTheClientGoes) {
    LocalServer server;
    server.route("/slow", {200, "late", 0.3, 0});
    std::shared_ptr<HttpRequest> first, second;
    {
        CurlHttp http;
        first = http.get(server.url("/slow"));
        second = http.get(server.url("/slow"));
        // Gives the first request time to get under way; the server holds its answer for 0.3
        // seconds. Only the second request has its error pinned to "cancelled".
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(first->done());
    ASSERT_TRUE(second->done());
    EXPECT_EQ(second->error(), std::optional<std::string>("cancelled"));
}

// A server that takes the connection and never answers: the client still goes at once,
// with no total timeout as with the default one, and what it had fails as cancelled.
TEST(CurlHttp, GoingAwayCancelsARequestTheServerNeverAnswers) {
    for (double total : {0.0, 30.0}) {
        SCOPED_TRACE(total);
        SilentServer server;
        ASSERT_TRUE(server.listening());
        HttpLimits limits;
        limits.totalTimeout = total;
        // Held by pointer so that the test can destroy the client at a chosen moment and time it.
        auto http = std::make_unique<CurlHttp>(limits);
        auto hung = http->get(server.url("/probe"));
        auto queued = http->get(server.url("/next"));
        // Without this wait the client might go before it had connected, and the case of a server
        // that accepts and stays silent would not be tested.
        ASSERT_TRUE(server.waitForConnections(1, 5));
        EXPECT_FALSE(hung->done());
        // Ending within 5 seconds shows that cancelling did it, since the other limit is 30
        // seconds or none at all.
        EXPECT_TRUE(testing::endsWithin(5, [&] { http.reset(); }, [&] { server.closeAll(); }));
        ASSERT_TRUE(hung->done());
        EXPECT_EQ(hung->error(), std::optional<std::string>("cancelled"));
        ASSERT_TRUE(queued->done());
        EXPECT_EQ(queued->error(), std::optional<std::string>("cancelled"));
    }
}

}  // namespace
}  // namespace lompat
