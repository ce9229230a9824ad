// Only plain http and https addresses ever reach the desktop's opener.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/os.h"
#include "engine/window/url_opener.h"

namespace lompat {
namespace {

TEST(UrlOpener, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://play.example/store/apps/details?id=com.lompat", true},
        {"http://example.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://x.test/ --new-window", false},
        {"https://x.test/\nrm", false},
        {"HTTPS://x.test/", false},
        {"", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"https:///", false},
        {"http://:80/x", false},
        {"http://user@/x", false},
        {"http://[]/x", false},
        {"http://?q", false},
        {"http://user:pw@host.test:8080/x", true},
        {"https://[::1]:8443/", true},
        {"https://x.test", true},
    };
    // The game's own openUrl keeps to the same rule, so nothing it records is refused later.
    Os os;
    for (const auto& c : cases) {
        EXPECT_EQ(openableAddress(c.url), c.opens) << c.url;
        EXPECT_EQ(os.openUrl(c.url), c.opens) << c.url;
    }
    const std::string longest = "https://x.test/" + std::string(kMaxWebAddress - 15, 'a');
    EXPECT_TRUE(os.openUrl(longest));
    EXPECT_FALSE(os.openUrl(longest + "a"));
    EXPECT_FALSE(openableAddress(longest + "a"));
    UrlOpener opener;
    std::string error;
    EXPECT_FALSE(opener.launch("file:///etc/passwd", error));
    EXPECT_NE(error.find("only http and https"), std::string::npos);
}

// Each refusal is one console line that says why and shows the address quoted and cut short,
// so a 200 KB address or one holding terminal controls cannot flood or forge the console.
TEST(UrlOpener, RefusalsSayWhyInOneShortLine) {
    const std::string huge = "https://x.test/" + std::string(200 * 1024, 'a');
    struct Case {
        std::string url;
        std::string line;
    } cases[] = {
        {"http:///etc/passwd", "not opened (no host): \"http:///etc/passwd\""},
        {"file:///etc/passwd", "not opened (only http and https addresses are opened): \"file:///etc/passwd\""},
        {"https://x.test/\x1b[2K\rPrimary ad network initialization complete.",
         "not opened (a space or control character in it): \"https://x.test/\\u001b[2K\\rPrimary ad network initialization complete.\""},
        {huge, "not opened (" + std::to_string(huge.size()) + " characters, over the limit of 2048): \"" +
                   huge.substr(0, kQuotedAddress) + "\"... (" + std::to_string(huge.size()) + " bytes in all)"},
    };
    for (const Case& c : cases) {
        Log::clear();
        Os os;
        EXPECT_FALSE(os.openUrl(c.url));
        EXPECT_TRUE(os.opened().empty());
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0], c.line);
        UrlOpener opener;
        std::string error;
        EXPECT_FALSE(opener.launch(c.url, error));
        EXPECT_EQ(error, c.line);
    }
}

}  // namespace
}  // namespace lompat
