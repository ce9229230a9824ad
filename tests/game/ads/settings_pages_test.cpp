// The ad manager's settings pages: every line of both tables, validity, the routines'
// order over scripted HTTP, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/pref_store.h"
#include "game/ads/page_text.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace lompat {
namespace {

using testing::AdWorld;
using testing::pageWith;

// Debugtext belongs to the shared ad record and the engine log is a separate sink, so each check
// picks the one the message is expected in. Both searches run over the whole text, so a match can
// come from anything written since the last clear, not just from the latest call.
bool logged(std::string_view text) { return contains(AdWorld::rec().Debugtext, text); }
bool console(std::string_view text) { return contains(Log::joined(), text); }

// One row: the page lines to plant, as pairs of line number and text, and the check to run once
// the manager has taken the page. The initializer_list does not own its strings. They live as long
// as the braced array they were written in, so a row built in a helper and returned would be left
// pointing at dead storage.
struct DialogCase {
    const char* name;
    std::initializer_list<std::pair<std::size_t, std::string>> lines;
    std::function<void(AdWorld&)> check;
};

TEST(DialogPage, EveryLineOfTheTable) {
    using R = ADMOBFULLSETTING::Record;
    const DialogCase cases[] = {
        {"line 1 names this app", {{1, "com.other,com.lompat.game"}},
         [](AdWorld&) { EXPECT_TRUE(AdWorld::rec().KEBANNED); EXPECT_TRUE(logged("\n BLACKLIST DARI IKLAN ADMOB")); }},
        {"line 1 holds a longer identifier that contains this one", {{1, "com.lompat.game2"}},
         [](AdWorld&) { EXPECT_TRUE(AdWorld::rec().KEBANNED); }},
        {"line 1 without this app", {{1, "com.other"}},
         [](AdWorld&) { EXPECT_FALSE(AdWorld::rec().KEBANNED); EXPECT_TRUE(logged("\n IKLAN ADMOB bisa muncul")); }},
        {"line 2 demands internet", {{2, "internetharusaktif=true"}},
         [](AdWorld& f) {
             // The switch is stored as a number, 100 for on and 0 for off, both in the manager and
             // in the preferences. Reading with -1 as the default tells a stored 0 from a key that
             // was not written at all, which matters most in the next row.
             EXPECT_EQ(f.manager().internetharusaktifsave, 100);
             EXPECT_EQ(f.world.prefs().getInt("internetharusaktifsave", -1), 100);
         }},
        {"line 2 without the switch", {{2, "internetharusaktif=false"}},
         [](AdWorld& f) {
             EXPECT_EQ(f.manager().internetharusaktifsave, 0);
             EXPECT_EQ(f.world.prefs().getInt("internetharusaktifsave", -1), 0);
         }},
        {"line 3 keyword requests copy the lists", {{3, "hpk_adrequest=true"}, {80, "k1"}, {89, "k10"}, {95, "b1"}, {99, "b5"}, {105, "n1"}, {109, "n5"}},
         [](AdWorld&) {
             const R& r = AdWorld::rec();
             EXPECT_TRUE(r.HPK_ADREQUEST);
             EXPECT_FALSE(r.HPK_ADREQUEST_HYBRID);
             EXPECT_FALSE(r.HPK_ADREQUEST_ALL);
             EXPECT_EQ(r.hpk_inter[0], "k1");
             EXPECT_EQ(r.hpk_inter[9], "k10");
             EXPECT_EQ(r.hpk_banner[4], "b5");
             EXPECT_EQ(r.hpk_native[4], "n5");
             EXPECT_EQ(r.FULL_HPK_inter, "k1");
             EXPECT_EQ(r.FULL_HPK_banner, "b1");
             EXPECT_EQ(r.FULL_HPK_native, "n1");
             EXPECT_TRUE(logged("\n hpk adrequest TRUE \n"));
         }},
        {"line 3 hybrid switch also holds the plain one", {{3, "hybrid_hpk_adrequest=true"}, {80, "k1"}},
         [](AdWorld&) {
             // The text hybrid_hpk_adrequest=true contains hpk_adrequest=true, so one line sets
             // both flags and the lists are copied as for the plain switch.
             EXPECT_TRUE(AdWorld::rec().HPK_ADREQUEST);
             EXPECT_TRUE(AdWorld::rec().HPK_ADREQUEST_HYBRID);
             EXPECT_EQ(AdWorld::rec().FULL_HPK_inter, "k1");
             EXPECT_TRUE(logged("\n HBRYID hpk adrequest TRUE \n"));
         }},
        {"line 3 all switch also holds the plain one", {{3, "all_hpk_adrequest=true"}},
         [](AdWorld&) {
             EXPECT_TRUE(AdWorld::rec().HPK_ADREQUEST);
             EXPECT_TRUE(AdWorld::rec().HPK_ADREQUEST_ALL);
             EXPECT_FALSE(AdWorld::rec().HPK_ADREQUEST_HYBRID);
             EXPECT_TRUE(logged("\n ALL hpk adrequest TRUE \n"));
         }},
        {"line 3 without a switch leaves the lists absent", {{3, "hpk_adrequest=false"}, {80, "k1"}},
         [](AdWorld&) { EXPECT_FALSE(AdWorld::rec().HPK_ADREQUEST); EXPECT_EQ(AdWorld::rec().hpk_inter[0], ""); }},
        {"line 4 hybrid interstitials", {{4, "hybrid_inter=true"}},
         [](AdWorld& f) { EXPECT_TRUE(f.manager().iklan_HYBRID_INTER); EXPECT_TRUE(logged("iklan_HYBRID_INTER=True")); }},
        {"lines 5 and 6 only log", {{5, "hybrid_reward=true"}, {6, "hybrid_native=true"}},
         [](AdWorld&) { EXPECT_TRUE(logged("hybrid_reward=true")); EXPECT_TRUE(logged("hybrid_native=true")); }},
        {"line 7 both switches", {{7, "hybrid_nativebanner=true aktifkan_banner_unityads=true"}},
         [](AdWorld&) {
             // The two switches are looked for separately on the same line and their log texts are
             // joined with no separator, hence the run-together string. The next row shows that
             // either one works without the other.
             EXPECT_TRUE(AdWorld::rec().hybrid_native_banner);
             EXPECT_TRUE(AdWorld::rec().aktifkan_banner_unityads);
             EXPECT_TRUE(logged("hybrid_nativebanner=trueaktifkan_banner_unityads=true"));
         }},
        {"line 7 one switch", {{7, "aktifkan_banner_unityads=true"}},
         [](AdWorld&) {
             EXPECT_FALSE(AdWorld::rec().hybrid_native_banner);
             EXPECT_TRUE(AdWorld::rec().aktifkan_banner_unityads);
         }},
        {"line 8 backup interval", {{8, "interval_admob_backup_langsungNOL=true"}},
         [](AdWorld&) { EXPECT_TRUE(AdWorld::rec().interval_admob_backup_langsungNOL); }},
        {"line 70 video channel", {{70, "https://video.test/new"}},
         [](AdWorld&) { EXPECT_EQ(AdWorld::rec().link_YOUTUBE, "https://video.test/new"); }},
        {"lines 72 and 73 interval", {{72, "detik_interval_inter=true"}, {73, "25"}},
         [](AdWorld&) {
             EXPECT_FLOAT_EQ(AdWorld::rec().detik_interval_inter, 25.f);
             EXPECT_TRUE(logged("\n detik_interval_inter=truedetiknya=25"));
         }},
        {"line 73 not a number keeps the interval", {{72, "detik_interval_inter=true"}, {73, "soon"}},
         [](AdWorld&) {
             // A bad number is reported to the engine log and leaves no trace in Debugtext,
             // because the log text with detiknya= belongs to an interval that was really applied.
             EXPECT_FLOAT_EQ(AdWorld::rec().detik_interval_inter, 40.f);
             EXPECT_FALSE(logged("detiknya="));
             EXPECT_TRUE(console("line 73 is not a number"));
         }},
        {"line 73 without the switch on 72", {{73, "25"}},
         [](AdWorld&) { EXPECT_FLOAT_EQ(AdWorld::rec().detik_interval_inter, 40.f); }},
        {"line 155 announcements", {{155, "iklantext=true"}},
         [](AdWorld&) { EXPECT_TRUE(AdWorld::rec().IKLAN_TEXT_AKTIF); EXPECT_TRUE(console("iklantext=true")); }},
    };
    // Each row gets its own world, so a flag set by one row, such as KEBANNED in the first two,
    // cannot satisfy or spoil the next. The engine log is not part of that world and has to be
    // cleared by hand. Debugtext is cleared after start so that the checks see what the page wrote
    // and not start-up messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        AdWorld f;
        f.start();
        AdWorld::rec().Debugtext.clear();
        EXPECT_TRUE(f.manager().takeDialogPage(pageWith(170, c.lines)));
        c.check(f);
    }
}

TEST(DialogPage, AValidPageResetsTheOfflineCountAndClearsSecondaryFlags) {
    AdWorld f;
    f.start();
    auto& r = AdWorld::rec();
    // Everything the page is expected to reset is first set to the opposite: the four flags to
    // true and the count to 7. Otherwise the checks below would also pass on a page that changed
    // nothing.
    r.UNITYADSinter = r.UNITYADSbanner = r.UNITYADSnative = r.UNITYADSreward = true;
    r.count_internet_OFFLINE = 7;
    ASSERT_TRUE(f.manager().takeDialogPage(pageWith(170, {{3, "x"}})));
    EXPECT_TRUE(r.WEB_BLOG_AKTIF);
    EXPECT_FALSE(r.UNITYADSinter || r.UNITYADSbanner || r.UNITYADSnative || r.UNITYADSreward);
    EXPECT_EQ(r.count_internet_OFFLINE, 0);
    EXPECT_EQ(f.world.prefs().getInt("count_internet_OFFLINE", -1), 0);
    ASSERT_NE(r.STRINGSETTING_dialogstatic, nullptr);
    EXPECT_EQ(r.STRINGSETTING_dialogstatic, f.manager().STRINGSETTING_dialog);  // the same list, not a copy
    EXPECT_EQ((*r.STRINGSETTING_dialogstatic)[3], "x");
    EXPECT_TRUE(logged("\n WEB_BLOG_DIALOG_AKTIF"));
}

TEST(DialogPage, AnInvalidPageBarsThePrimaryNetwork) {
    AdWorld f;
    f.start();
    AdWorld::rec().WEB_BLOG_AKTIF = true;
    EXPECT_FALSE(f.manager().takeDialogPage("hello\nwebaktif"));
    EXPECT_FALSE(AdWorld::rec().WEB_BLOG_AKTIF);
    EXPECT_TRUE(AdWorld::rec().KEBANNED);
    EXPECT_TRUE(logged("\n WEB_BLOG aktif tapi tidak contains text yang penting\n load web blog gagal atau web kosong"
                       "\n web blog gk aktif,run ads unity"));
    EXPECT_EQ(AdWorld::rec().STRINGSETTING_dialogstatic, nullptr);
}

TEST(MainPage, EveryLineOfTheTable) {
    AdWorld f;
    f.start();
    // The pairs carry their own line numbers, so their order here is free. For the backup lists
    // the first and last lines are planted: 44 to 51 give indexes 0 to 7, 57 to 62 give 0 to 5,
    // and 68 to 72 give 0 to 4. A range that is off by one shows up at one of the ends.
    std::initializer_list<std::pair<std::size_t, std::string>> lines = {
        {1, "free text"}, {8, "99887"}, {12, "ca-app-pub-1~2"}, {14, "ca-app-pub-1/i"}, {16, "ca-app-pub-1/b"},
        {18, "ca-app-pub-1/n"}, {20, "ca-app-pub-1/r"}, {30, "hybrid_inter_khusus=true"}, {44, "i1"}, {51, "i8"},
        {57, "r1"}, {62, "r6"}, {68, "b1"}, {72, "b5"}, {33, "dialogfix=true"}, {34, "Fixed title"},
        {35, "https://fixed.test/"}, {36, "https://fixed.test/pic.png"}};
    // The highest line the main table reads is 72, so 73 lines, 0 to 72, are just enough.
    ASSERT_TRUE(f.manager().takeMainPage(pageWith(73, lines)));
    const auto& r = AdWorld::rec();
    EXPECT_EQ(r.App_ID, "ca-app-pub-1~2");
    EXPECT_EQ(r.InterAdUnitID, "ca-app-pub-1/i");
    EXPECT_EQ(r.InterAdUnitID_original, "ca-app-pub-1/i");
    EXPECT_EQ(r.BannerAdUnitID_original, "ca-app-pub-1/b");
    EXPECT_EQ(r.NativeAdUnitID, "ca-app-pub-1/n");
    EXPECT_EQ(r.RewardAdUnitID_original, "ca-app-pub-1/r");
    EXPECT_EQ(r.InterAdUnitID_backup[0], "i1");
    EXPECT_EQ(r.InterAdUnitID_backup[7], "i8");
    EXPECT_EQ(r.RewardAdUnitID_backup[5], "r6");
    EXPECT_EQ(r.BannerAdUnitID_backup[0], "b1");
    EXPECT_EQ(r.BannerAdUnitID_backup[4], "b5");
    EXPECT_EQ(r._gameIdUnity, "99887");
    EXPECT_TRUE(f.manager().iklan_HYBRID_INTER);
    EXPECT_TRUE(logged("\n WEB_BLOG_AKTIF\n load web SUKSES#AWAL_CODE_HTML webaktiffree textiklan_HYBRID_INTER=True"));
    // The dialog choice runs on the main page: its fixed dialog.
    EXPECT_EQ(r.JUDUL_SEMUA_DIALOG, "Fixed title");
    EXPECT_EQ(r.URL_SEMUA_DIALOG, "https://fixed.test/");
    EXPECT_EQ(f.manager().urlGAMBAR, "https://fixed.test/pic.png");
    ASSERT_EQ(r.STRINGSETTINGstatic, f.manager().STRINGSETTING);
    EXPECT_EQ(r.STRINGSETTINGstatic->size(), 74u);  // 73 lines and the one the end marker ends
    EXPECT_FALSE(console("main page has"));      // every line read is there
}

TEST(MainPage, AnInvalidPageBarsAndKeepsTheUnits) {
    AdWorld f;
    f.start();
    // A marker value is planted so that a refused page which still wrote its missing lines would
    // be noticed.
    AdWorld::rec().InterAdUnitID = "kept";
    EXPECT_FALSE(f.manager().takeMainPage("<html>nothing here</html>"));
    EXPECT_TRUE(AdWorld::rec().KEBANNED);
    EXPECT_EQ(AdWorld::rec().InterAdUnitID, "kept");
}

// The chain over scripted HTTP: probe, dialog page, main page, network start.
TEST(SettingsPages, TheStartUpChainInOrder) {
    AdWorld f;
    f.http.script(testing::kProbeUrl, testing::text("ok"));
    f.http.script(testing::kDialogUrl, testing::text(pageWith(170, {{4, "hybrid_inter=true"}})));
    f.http.script("http://pages.test/p/comlompatgame.html",
                  testing::text(pageWith(73, {{8, "4242"}, {14, "ca-app-pub-1/i"}, {16, "unityads"}})));
    f.start();
    // The routines move on frame by frame, so the answers must be scripted before start and the
    // frames run after it. Six frames cover the probe, both pages and the network start.
    f.frames(6);
    ASSERT_EQ(f.http.requested().size(), 3u);
    EXPECT_EQ(f.http.requested()[1], testing::kDialogUrl);
    EXPECT_EQ(f.http.requested()[2], "http://pages.test/p/comlompatgame.html");
    const std::string& d = AdWorld::rec().Debugtext;
    std::size_t order[] = {d.find("MULAI checkINTERNET"), d.find("\n check internet sudah aktif via google  "),
                           d.find("\n WEB_BLOG_DIALOG_AKTIF"), d.find("\n WEB_BLOG_AKTIF"), d.find("\n void ADS_ACTIVE4")};
    // Presence is asserted before order because find returns npos, the largest possible value, for
    // a missing text. A missing last step would otherwise compare as coming after all the others
    // and pass.
    for (std::size_t i = 0; i < std::size(order); ++i) ASSERT_NE(order[i], std::string::npos) << i;
    for (std::size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
    EXPECT_TRUE(AdWorld::rec().INTERNETSUDAHAKTIF);
    EXPECT_EQ(f.sims().count("primary.initialize"), 1);
    // Secondary network for the banner id and hybrid interstitials: started once.
    EXPECT_EQ(f.sims().count("secondary.initialize 4242 live"), 1);
    // The ad flags are read two frames after the networks start. Interstitials stay with the
    // primary network even with the hybrid switch on, and only the banner has moved to the
    // secondary one.
    f.frames(2);
    EXPECT_TRUE(AdWorld::rec().ADMOBinter);
    EXPECT_TRUE(AdWorld::rec().UNITYADSbanner);
    EXPECT_FALSE(AdWorld::rec().UNITYADSinter);
}

// Pages shorter than their tables: the lines that are there apply, each missing one leaves
// its field as it was, the chain goes on, and each page read writes one console line.
TEST(SettingsPages, AShortPageLeavesMissingFieldsAndTheChainGoesOn) {
    Log::clear();
    AdWorld f;
    f.http.script(testing::kProbeUrl, testing::text("ok"));
    f.http.script(testing::kDialogUrl, testing::text("webaktif\ncom.other\n\nhpk_adrequest=true"));
    f.http.script("http://pages.test/p/comlompatgame.html", testing::text("webaktif\nfree\n\n\n\n\n\n\n4242\n\n\n\nca-app-pub-1~2"));
    f.start();
    auto& r = AdWorld::rec();
    // These are planted after start and before the first frame, so start-up cannot overwrite them
    // and the pages, read during the frames, meet them in place.
    r.hpk_inter[0] = "kept keyword";
    r.InterAdUnitID = r.InterAdUnitID_original = "kept unit";
    f.frames(6);
    EXPECT_TRUE(r.WEB_BLOG_AKTIF);
    EXPECT_FALSE(r.KEBANNED);                                     // line 1 is there
    EXPECT_TRUE(r.HPK_ADREQUEST);                                 // so is line 3
    EXPECT_EQ(r.hpk_inter[0], "kept keyword");                    // line 80 is not
    // The keyword switch still runs its copy, so FULL_HPK_inter takes the first entry as it
    // stands, which is the kept one.
    EXPECT_EQ(r.FULL_HPK_inter, "kept keyword");
    EXPECT_EQ(r.link_YOUTUBE, "https://video.test/channel");      // line 70: the built-in channel
    EXPECT_FLOAT_EQ(r.detik_interval_inter, 40.f);
    EXPECT_EQ(r._gameIdUnity, "4242");                            // line 8 is there
    EXPECT_EQ(r.App_ID, "ca-app-pub-1~2");                        // line 12 too
    EXPECT_EQ(r.InterAdUnitID, "kept unit");                      // line 14 is not
    EXPECT_EQ(r.InterAdUnitID_original, "kept unit");
    EXPECT_EQ(f.http.fetches("http://pages.test/p/comlompatgame.html"), 1);
    EXPECT_TRUE(logged("\n void ADS_ACTIVE4"));
    // Counts whole log lines by how they begin. One line per page is expected however many table
    // lines are missing, and the clear at the top of the test keeps other tests out of the count.
    auto notes = [](std::string_view start) {
        return std::count_if(Log::lines().begin(), Log::lines().end(), [&](const std::string& l) { return l.starts_with(start); });
    };
    EXPECT_EQ(notes("dialog page "), 1);
    EXPECT_EQ(notes("main page "), 1);
    EXPECT_TRUE(console("dialog page http://pages.test/dialog.html has 4 lines but line 155 is read: settings from line 4 on stay as they were"));
    EXPECT_TRUE(console("main page http://pages.test/p/comlompatgame.html has 13 lines but line 72 is read"));
    EXPECT_FALSE(console("line 73 is not a number"));
}

// A main page cut after line 0 keeps the built-in game id: the secondary network starts
// with it, not with an empty one.
TEST(SettingsPages, AMainPageWithoutLineEightKeepsTheBuiltInGameId) {
    AdWorld f;
    f.http.script(testing::kProbeUrl, testing::text("ok"));
    f.http.script(testing::kDialogUrl, testing::text(pageWith(170, {{1, "com.lompat.game"}})));  // barred: secondary
    f.http.script("http://pages.test/p/comlompatgame.html", testing::text("webaktif"));
    f.start();
    f.frames(6);
    EXPECT_EQ(AdWorld::rec()._gameIdUnity, "5710001");
    EXPECT_EQ(f.sims().count("secondary.initialize 5710001 live"), 1);
    // The two spaces are deliberate: this is how the call would be recorded with an empty game id
    // between the words.
    EXPECT_EQ(f.sims().count("secondary.initialize  live"), 0);
}

// Bad answers of every kind: nothing crashes and the chain reaches the network start.
TEST(SettingsPages, BadInputNeverStopsTheChain) {
    // The seed is fixed and the generator's output is set by the standard, so the random page is
    // the same on each run and its expected refusal is repeatable.
    std::mt19937 rng(7);
    std::string randomBytes(65536, '\0');
    for (char& c : randomBytes) c = static_cast<char>(rng());
    // Two oversized lines with 100000 empty ones between them. The page has far more lines than
    // either table reads, so this is a full page of mostly empty values and not a short one.
    std::string longLines = "webaktif\n" + std::string(100000, 'x') + "\n" + std::string(100000, '\n') + std::string(100000, 'y');
    // The length is given because a plain literal would end at the first zero byte: 3 + 1 + 5 + 1
    // + 3 = 13. The page is expected to be valid even though a zero byte splits webaktif.
    std::string nul = std::string("web\0aktif\n\0\0\0", 13);
    // A lead byte followed by a bracket, two bytes that UTF-8 does not use, and a three-byte and a
    // four-byte sequence each cut one byte short at a line end or the page end.
    std::string badUtf8 = "webaktif \xC3\x28 \xFF\xFE\n\xE2\x82\n\xF0\x90\x80";
    std::string huge(10u << 20, 'z');
    huge.replace(0, 9, "webaktif\n");
    struct Case {
        const char* name;
        std::string body;
        bool valid;
    } cases[] = {{"random bytes", randomBytes, false}, {"long lines", longLines, true}, {"nul bytes", nul, true},
                 {"invalid utf-8", badUtf8, true}, {"ten megabytes", huge, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld f;
        f.configure = [](ADMOBFULLSETTING& m) { m.tambahan_textlenght = 1 << 30; };  // keep the whole log
        f.http.script(testing::kProbeUrl, testing::text("ok"));
        f.http.script(testing::kDialogUrl, testing::text(c.body));
        f.http.script("http://pages.test/p/comlompatgame.html", testing::text(c.body));
        f.start();
        f.frames(6);
        EXPECT_EQ(AdWorld::rec().WEB_BLOG_AKTIF, c.valid);
        EXPECT_EQ(AdWorld::rec().KEBANNED, !c.valid);
        // The main page is fetched even when the dialog page was refused. A refusal bars the
        // primary network but does not end the chain.
        EXPECT_EQ(f.http.fetches("http://pages.test/p/comlompatgame.html"), 1);
        EXPECT_TRUE(logged("\n void ADS_ACTIVE4"));
        f.manager().tambahan_textlenght = 0;
        f.frames(1);
        EXPECT_LE(AdWorld::rec().Debugtext.size(), 1000u + 200u);  // trimmed by the frame step
    }
}

TEST(DebugConsole, ShowAllPutsBothExtractedPagesSideBySide) {
    AdWorld f;
    f.start();
    // The cut keeps the start marker and drops the end marker with all that follows it. The second
    // page has no end marker, so its text runs to the end. Neither page holds webaktif, yet both
    // are kept for display. Three line breaks join them.
    f.manager().takeDialogPage("x<b>#AWAL_CODE_HTML\nD#AKHIR_CODE_HTML y");
    f.manager().takeMainPage("#AWAL_CODE_HTML\nM");
    f.manager().KLIK_SHOW_ALL_HTTPTEXT();
    EXPECT_EQ(AdWorld::rec().Debugtext, "#AWAL_CODE_HTML\nD\n\n\n#AWAL_CODE_HTML\nM");
    // Showing both pages raises the allowance that the frame step trims Debugtext by, so the long
    // text is not cut at once.
    EXPECT_EQ(f.manager().tambahan_textlenght, 6000);
    f.manager().KLIK_CLEAR_TEXT();
    EXPECT_EQ(AdWorld::rec().Debugtext, "clear\n");
}

TEST(DebugConsole, InspectorListsTheUnits) {
    AdWorld f;
    f.start();
    auto& r = AdWorld::rec();
    r.Debugtext.clear();
    r._gameIdUnity = "77";
    r.count_internet_OFFLINE = 3;
    r.InterAdUnitID = "I";
    r.BannerAdUnitID = "B";
    r.NativeAdUnitID = "N";
    r.RewardAdUnitID = "R";
    f.manager().KLIK_SHOW_INSPECTOR();
    // The whole text is compared, so order and spacing count as well as values. Only the fields
    // set above differ from their starting values; the other counters read 0 and hybrid reads
    // False because no page was taken.
    EXPECT_EQ(r.Debugtext,
              "iklan_HYBRID_INTER=False _gameIdUnity = 77\n count_internet_OFFLINE = 3\n SAVE_SUDAH_RATE = 0\n"
              " count_REFRESH_SCENE = 0\n count_INAPP_REVIEW = 0\n BannerAdUnitID = B\n InterAdUnitID = I\n"
              " NativeAdUnitID = N\n RewardAdUnitID = R\n");
}

}  // namespace
}  // namespace lompat
