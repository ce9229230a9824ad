// The start-up chain and the retry ladder against a real local server over libcurl.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/curl_http.h"
#include "game/ads/page_text.h"
#include "tests/engine/platform/local_server.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace lompat {
namespace {

using testing::AdWorld;
using testing::LocalServer;
using testing::pageWith;

// 40 characters once the dots are gone, so the first address is the cut one.
const std::string kLongId = "com.abcdefghij.klmnopqrst.uvwxyz0123.456789A";
const std::string kDotless = "comabcdefghijklmnopqrstuvwxyz0123456789A";
const std::string kCut = kDotless.substr(0, 39);

struct RealWorld {
    LocalServer server;
    CurlHttp http;
    AdWorld f{&http};
    bool testFlags = false;

    explicit RealWorld(bool flags = false) : testFlags(flags) {
        f.settings.set("probeUrl", server.url("/probe"));
        f.os.packageIdentifier = kLongId;
        server.route("/probe", {200, "ok", 0, 0});
        f.configure = [this](ADMOBFULLSETTING& m) {
            m.urlSETTING = server.base();
            m.urlSETTING_DIALOG = server.url("/dialog.html");
            m._backup_urlSETTING = server.url("/backup");
            m._backup_urlSETTING_DIALOG = server.url("/backup/dialog.html");
            m.tambahan_textlenght = 1 << 30;  // keep the whole log for the checks
            m.test_iklan_admob = testFlags;
        };
    }
    int count(std::string_view text) const {
        int n = 0;
        const std::string& d = AdWorld::rec().Debugtext;
        for (std::size_t at = d.find(text); at != std::string::npos; at = d.find(text, at + 1)) ++n;
        return n;
    }
};

// Runs frames until the given condition holds, at most 30 s of real time.
template <class F>
bool until(AdWorld& f, F condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        f.frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

TEST(PageLadder, TheWholeChainOverHttp) {
    RealWorld w;
    w.server.route("/dialog.html", {200, pageWith(170, {{72, "detik_interval_inter=true"}, {73, "50"}}), 0, 0});
    w.server.route("/p/" + kCut + ".html", {200, pageWith(73, {{14, "ca-app-pub-9/i"}, {16, "unityads"}}), 0, 0});
    w.f.start();
    ASSERT_TRUE(until(w.f, [&] { return w.count("\n void ADS_ACTIVE4") > 0; }));
    std::vector<std::string> expected{"/probe", "/dialog.html", "/p/" + kCut + ".html"};
    EXPECT_EQ(w.server.paths(), expected);
    EXPECT_TRUE(AdWorld::rec().INTERNETSUDAHAKTIF);
    EXPECT_TRUE(AdWorld::rec().WEB_BLOG_AKTIF);
    EXPECT_FALSE(AdWorld::rec().KEBANNED);
    EXPECT_FLOAT_EQ(AdWorld::rec().detik_interval_inter, 50.f);
    EXPECT_EQ(AdWorld::rec().InterAdUnitID, "ca-app-pub-9/i");
    ASSERT_TRUE(until(w.f, [&] { return AdWorld::rec().ADMOBinter && AdWorld::rec().UNITYADSbanner; }));
}

TEST(PageLadder, AProbeThatFailsIsRetriedAndNothingElseRuns) {
    RealWorld w;
    w.server.route("/probe", {500, "down", 0, 0});
    w.f.start();
    ASSERT_TRUE(until(w.f, [&] { return AdWorld::rec().refreshCHECKINTERNET >= 5; }));
    EXPECT_FALSE(AdWorld::rec().INTERNETSUDAHAKTIF);
    EXPECT_EQ(w.server.hits("/dialog.html"), 0);
    EXPECT_TRUE(contains(AdWorld::rec().Debugtext, "\n internet harus aktif1\n internet harus aktif2"));
}

// Main page always failing: the address forms at 20, 25, 33 and 40, each used from the
// fetch after the one issued at that step; 301 fetches; the last failure read as a page.
void mainLadder(bool testFlags) {
    RealWorld w(testFlags);
    w.server.route("/dialog.html", {200, pageWith(170, {}), 0, 0});
    w.server.otherwise({500, "error page", 0, 0});
    w.f.start();
    ASSERT_TRUE(until(w.f, [&] { return AdWorld::rec().refreshBLOG == 300 && w.count("\n WEB_BLOG aktif tapi") > 0; }));
    std::vector<std::string> main;
    for (auto& p : w.server.paths())
        if (p != "/probe" && p != "/dialog.html") main.push_back(p);
    ASSERT_EQ(main.size(), 301u);
    auto at = [&](int fetch) { return main[static_cast<std::size_t>(fetch - 1)]; };
    EXPECT_EQ(at(1), "/p/" + kCut + ".html");
    EXPECT_EQ(at(21), "/p/" + kCut + ".html");
    EXPECT_EQ(at(22), "/p/" + kDotless + ".html");
    EXPECT_EQ(at(26), "/p/" + kDotless + ".html");
    EXPECT_EQ(at(27), "/2022/12/" + kCut + ".html");
    EXPECT_EQ(at(34), "/2022/12/" + kCut + ".html");
    EXPECT_EQ(at(35), "/2022/12/" + kLongId + ".html");
    EXPECT_EQ(at(41), "/2022/12/" + kLongId + ".html");
    EXPECT_EQ(at(42), "/backup/vantor/" + kLongId + ".html");
    EXPECT_EQ(at(301), "/backup/vantor/" + kLongId + ".html");
    EXPECT_EQ(w.count("\n ganti www ke backup " + w.server.url("/backup/vantor/" + kLongId + ".html")), 1);
    EXPECT_EQ(w.count("kebanned sementara true dan load iklan unity"), testFlags ? 0 : 1);
    EXPECT_EQ(w.count("\n load web blog error - refresh "), 300);
    EXPECT_TRUE(AdWorld::rec().KEBANNED);  // the 301st answer is read as an invalid page
    w.f.frames(5);
    EXPECT_EQ(w.server.paths().size(), 303u);  // nothing more is fetched
}

TEST(PageLadder, MainPageAddressChanges) { mainLadder(false); }
TEST(PageLadder, MainPageAddressChangesWithTestFlags) { mainLadder(true); }

void dialogLadder(bool testFlags) {
    RealWorld w(testFlags);
    w.server.otherwise({404, "gone", 0, 0});
    w.server.route("/p/" + kCut + ".html", {200, pageWith(73, {}), 0, 0});
    w.f.start();
    ASSERT_TRUE(until(w.f, [&] { return w.count("\n WEB_BLOG_AKTIF") > 0; }));
    std::vector<std::string> dialog;
    for (auto& p : w.server.paths())
        if (p.find("dialog") != std::string::npos) dialog.push_back(p);
    ASSERT_EQ(dialog.size(), 301u);
    EXPECT_EQ(dialog[30], "/dialog.html");  // fetch 31
    EXPECT_EQ(dialog[31], "/backup/dialog.html");  // fetch 32
    EXPECT_EQ(dialog[300], "/backup/dialog.html");
    EXPECT_EQ(w.count("\n ganti www ke backup \n"), 1);
    EXPECT_EQ(w.count("kebanned sementara true dan load iklan unity"), testFlags ? 0 : 1);
    // The 301st failure is an invalid page: barred, the networks started, the main page read.
    EXPECT_EQ(w.count("\n web blog gk aktif,run ads unity\n void ADS_ACTIVE"), 1);
    EXPECT_TRUE(AdWorld::rec().KEBANNED);  // a valid main page does not clear it
    EXPECT_EQ(w.server.hits("/p/" + kCut + ".html"), 1);
}

TEST(PageLadder, DialogPageBackupAddress) { dialogLadder(false); }
TEST(PageLadder, DialogPageBackupAddressWithTestFlags) { dialogLadder(true); }

}  // namespace
}  // namespace lompat
