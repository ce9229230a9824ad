// Only plain http and https addresses ever reach the desktop's opener.
#include <gtest/gtest.h>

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
    };
    // The game's own openUrl keeps to the same rule, so nothing it records is refused later.
    Os os;
    for (const auto& c : cases) {
        EXPECT_EQ(openableAddress(c.url), c.opens) << c.url;
        EXPECT_EQ(os.openUrl(c.url), c.opens) << c.url;
    }
    UrlOpener opener;
    std::string error;
    EXPECT_FALSE(opener.launch("file:///etc/passwd", error));
    EXPECT_NE(error.find("only http and https"), std::string::npos);
}

}  // namespace
}  // namespace lompat
