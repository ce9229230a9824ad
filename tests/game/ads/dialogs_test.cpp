// The ad manager's dialogs: the dialog choice and its rotation, the image dialog and its
// picture (broken ones included), consent, rating, the in-app review, the running
// announcement, the prompt buttons and the promotion buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/platform/ad_simulators.h"
#include "engine/platform/picture.h"
#include "engine/platform/pref_store.h"
#include "engine/ui/ui.h"
#include "game/ads/klik_setting.h"
#include "game/ads/page_text.h"
#include "game/ads/promotion_buttons.h"
#include "game/ads/text_pengumuman.h"
#include "tests/game/ads/ad_manager_fixture.h"
#include "tests/pictures/hostile_pictures.h"

namespace lompat {
namespace {

using testing::AdWorld;
using testing::consoleLines;
using testing::pageWith;

// The simulated web answers for this address. Several expected console lines spell it out in full,
// so a change here has to be made there too.
constexpr const char* kPicture = "http://img.test/dialog.png";

// A PNG of w x h pixels, in memory.
std::string pngOf(int w, int h) {
    // The width is cast before multiplying so that the product is computed as size_t and not as
    // int. The fill value is the same in the four channels, since the tests look only at the size.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    std::string out;
    // The encoder hands its output to this callback, possibly in pieces, so each piece is appended
    // to the string passed as context. The last argument is the row length in bytes, four for each
    // pixel.
    stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
                           &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// A PNG whose header declares w x h (the rest is one empty image chunk).
std::string pngDeclaring(std::uint32_t w, std::uint32_t h) {
    std::string png = pngOf(2, 1);
    // In a PNG the width lies at bytes 16 to 19 and the height at 20 to 23, highest byte first. A
    // width of 8000, or 0x1F40, becomes 00 00 1F 40. The header's checksum stays that of the 2 x 1
    // picture, so these bytes suit only checks on the declared size.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}

// A world whose manager has the image dialog: a panel with a picture element.
struct DialogWorld : AdWorld {
    DialogWorld() {
        // The earlier builder is copied into the new one before being replaced, otherwise the
        // scene would end up calling itself. It has to run first because the manager it creates is
        // looked up further down.
        scene.build = [this, inner = scene.build](World& w) {
            inner(w);
            Object& panel = w.newObject("Dialog");
            panel.setActive(false);
            Object& picture = w.newObject("Picture", &panel);
            picture.add<RectTransform>();
            picture.add<Image>();
            auto& m = *w.find("AdManager")->get<ADMOBFULLSETTING>();
            m.Panel_Dialog_Gambar = &panel;
            m.dialogGAMBAR = &picture;
        };
        start();
        frames(1);
        // The tests count console lines from zero, so whatever the start wrote is dropped here.
        Log::clear();
    }
    bool shown() { return world.find("Dialog")->activeSelf(); }
    std::shared_ptr<const Picture> picture() { return world.find("Dialog/Picture")->get<Image>()->picture; }
    // The dialog's picture address answered with these bytes, then the dialog shown.
    void showWith(const std::string& bytes) {
        // The answer must be in place before the routine starts, because the routine requests the
        // address. Two frames are enough for the picture to arrive and be decoded or refused here;
        // framesUntilSettled, which switches frame-exact decoding off, has to loop instead.
        http.script(kPicture, testing::text(bytes));
        manager().urlGAMBAR = kPicture;
        manager().startRoutine("SHOW_DIALOG_GAMBAR_1", manager().SHOW_DIALOG_GAMBAR_1());
        frames(2);
    }
};

// ---- Dialog choice ----

TEST(DialogChoice, VariantsAndTheirRotation) {
    // Slot k: title on line 4k+23, address 4k+24, image 4k+25.
    auto slot = [](int k) { return std::pair<std::size_t, std::string>{static_cast<std::size_t>(4 * k + 23), "slot " + std::to_string(k)}; };
    // The two lists hold line numbers and texts of the dialog page and the main page. An empty
    // title means that nothing was chosen, and the three flags at the end are the manager's record
    // of which kinds of dialog are active.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<std::size_t, std::string>> dialog, main;
        int counter;           // randomdialogGAMBAR before
        const char* title;     // chosen
        int counterAfter;      // and stored
        bool biasa, khusus, banned;
    };
    // The counter names the slot to take and then moves on, going from 10 back to 1. In the row
    // that advances twice, the listed app takes slot 3 and the random switch takes slot 4, leaving
    // 5. In the last row the fixed title wins, yet the rotation still moves from 1 to 2 and the
    // barred flag is still set.
    const Case cases[] = {
        {"normal dialog", {{10, "dialogbiasa=true"}, {11, "normal"}, {15, "com.other.app"}}, {}, 4, "normal", 4, true, false, false},
        {"rotating from 10 takes 10, then 1", {{25, "dialograndom=true"}, slot(1), slot(10)}, {}, 10, "slot 10", 1, false, false, false},
        {"rotating from 0 takes 1, then 1", {{25, "dialograndom=true"}, slot(1), slot(2)}, {}, 0, "slot 1", 1, false, false, false},
        {"a listed app and the random switch advance twice",
         {{10, "dialogbiasa=true"}, {11, "normal"}, {15, "x,com.lompat.game,y"}, {25, "dialograndom=true"}, slot(3), slot(4)},
         {}, 3, "slot 4", 5, false, true, false},
        {"above 10 takes nothing and starts again", {{25, "dialograndom=true"}, slot(1)}, {}, 11, "", 1, false, false, false},
        {"barred app", {{1, "com.lompat.game"}, {20, "dialogbanned=true"}, {21, "barred"}}, {}, 1, "barred", 1, false, false, true},
        {"fixed dialog wins",
         {{1, "com.lompat.game"}, {10, "dialogbiasa=true"}, {11, "normal"}, {20, "dialogbanned=true"}, {21, "barred"},
          {25, "dialograndom=true"}, slot(1)},
         {{33, "dialogfix=true"}, {34, "fixed"}, {35, "https://fixed.test/"}, {36, "https://fixed.test/p.png"}},
         1, "fixed", 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld f;
        f.manager().randomdialogGAMBAR = c.counter;
        // The order matters: the main page's arrival triggers the choice, so the dialog page has
        // to be in the manager by then.
        ASSERT_TRUE(f.manager().takeDialogPage(pageWith(170, c.dialog)));
        ASSERT_TRUE(f.manager().takeMainPage(pageWith(73, c.main)));  // runs the dialog choice
        const auto& r = AdWorld::rec();
        EXPECT_EQ(r.JUDUL_SEMUA_DIALOG, c.title);
        EXPECT_EQ(f.manager().randomdialogGAMBAR, c.counterAfter);
        // The stored copy is checked only when the counter moved. The fallback of -1 is no valid
        // counter here, so a value that was never written would fail the check.
        if (c.counterAfter != c.counter) {
            EXPECT_EQ(f.world.prefs().getInt("randomdialogGAMBAR", -1), c.counterAfter);
        }
        EXPECT_EQ(f.manager().dialog_biasa_aktif, c.biasa);
        EXPECT_EQ(f.manager().dialog_khusus_aktif, c.khusus);
        EXPECT_EQ(f.manager().dialog_banned_aktif, c.banned);
    }
}

TEST(DialogChoice, TakesTheSlotsAddressAndPicture) {
    DialogWorld f;
    f.manager().randomdialogGAMBAR = 2;
    f.manager().takeDialogPage(pageWith(170, {{25, "dialograndom=true"}, {31, "two"}, {32, "https://two.test/"}, {33, kPicture}}));
    f.manager().SHOW_DIALOG_IMAGE_ADS();
    EXPECT_EQ(AdWorld::rec().URL_SEMUA_DIALOG, "https://two.test/");
    EXPECT_EQ(f.manager().urlGAMBAR, kPicture);
    // No frame has run since the choice, so choosing a slot must itself start the picture's
    // download.
    EXPECT_EQ(f.http.fetches(kPicture), 1);
}

// ---- Image dialog ----

TEST(ImageDialog, APictureThatArrivesShowsTheDialog) {
    DialogWorld f;
    f.showWith(pngOf(40, 20));
    ASSERT_TRUE(f.shown());
    ASSERT_NE(f.picture(), nullptr);
    EXPECT_EQ(f.picture()->width, 40);
    EXPECT_EQ(f.picture()->height, 20);
    EXPECT_EQ(consoleLines("dialog picture"), 0) << Log::joined();
}

TEST(ImageDialog, BrokenPicturesLeaveItHiddenWithOneLine) {
    const std::string good = pngOf(64, 32);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
        const char* maxBytes = nullptr;
        const char* maxPixels = nullptr;
    };
    // The rows fail at successive stages: no bytes or too many, the leading signature, the header,
    // the declared size, and last the decoding. The good picture has 64 x 32 = 2048 pixels, which
    // breaks the cap of 1000. The JPEG row passes the signature check and fails for want of a
    // header.
    const Case cases[] = {
        {"truncated PNG", good.substr(0, good.size() / 2), "cannot be decoded"},
        {"wrong magic", "GIF89a not what it claims to be", "not a PNG or JPEG picture"},
        {"text page", "<html>not found</html>", "not a PNG or JPEG picture"},
        {"huge declared size", pngDeclaring(8000, 8000), "declared size 8000 x 8000, over the cap"},
        {"a size past any decoder's own limit", pngDeclaring(100000, 100000), "declared size 100000 x 100000, over the cap of 4194304 pixels"},
        {"zero size", pngDeclaring(0, 10), "unreadable picture header"},
        {"over the pixel cap", good, "declared size 64 x 32, over the cap of 1000 pixels", nullptr, "1000"},
        {"over the byte cap", good, "bytes, over the cap of 64", "64"},
        {"empty body", "", "empty body"},
        {"a JPEG start and nothing after", "\xff\xd8\xff", "unreadable picture header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld f;
        // The caps change after the world has started, so they must be read when a picture is
        // handled. Values remembered from the start would make these two rows fail.
        if (c.maxBytes) f.settings.set("dialogImageMaxBytes", c.maxBytes);
        if (c.maxPixels) f.settings.set("dialogImageMaxPixels", c.maxPixels);
        f.showWith(c.bytes);
        EXPECT_FALSE(f.shown());
        EXPECT_EQ(f.picture(), nullptr);
        // One line must carry the address and one the reason. With a single refusal in the log,
        // both counts find the same line.
        EXPECT_EQ(consoleLines("dialog picture \"http://img.test/dialog.png\" not shown: "), 1) << Log::joined();
        EXPECT_EQ(consoleLines(c.reason), 1) << Log::joined();
    }
}

TEST(ImageDialog, HostilePicturesAreRefusedWithOneLineEach) {
    for (const testing::HostilePicture& c : testing::kHostilePictures) {
        SCOPED_TRACE(c.file);
        DialogWorld f;
        f.showWith(testing::hostilePicture(c.file));
        EXPECT_FALSE(f.shown());
        EXPECT_EQ(f.picture(), nullptr);
        // The total is checked as well as the exact line, so a picture that is refused for the
        // right reason but also reported a second time fails.
        EXPECT_EQ(consoleLines("dialog picture"), 1) << Log::joined();
        EXPECT_EQ(consoleLines(std::string("dialog picture \"http://img.test/dialog.png\" not shown: ") + c.reason), 1) << Log::joined();
    }
}

// Frames back to back in real time, as in play, until the dialog settles; the longest one.
struct Timed {
    double longest = 0;
    int frames = 0;
};
Timed framesUntilSettled(DialogWorld& f, const std::string& bytes) {
    // Lets a decode stretch over as many frames as it needs, as it does in play, so the number of
    // frames until the result is not known beforehand.
    f.platform.pictures().setFrameExact(false);
    f.http.script(kPicture, testing::text(bytes));
    f.manager().urlGAMBAR = kPicture;
    f.manager().startRoutine("SHOW_DIALOG_GAMBAR_1", f.manager().SHOW_DIALOG_GAMBAR_1());
    Timed t;
    const auto start = std::chrono::steady_clock::now();
    // Settled means that the dialog is shown or a refusal is in the log. The deadline of ten
    // seconds ends the loop when neither happens, so a decode that hangs turns into a failed check
    // in the caller and not into a stuck run.
    while (!f.shown() && consoleLines("dialog picture") == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        // Only the frame itself is timed. The log search in the loop condition stays outside, so
        // it cannot count towards the longest frame.
        const auto t0 = std::chrono::steady_clock::now();
        f.frames(1);
        t.longest = std::max(t.longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        ++t.frames;
    }
    return t;
}

TEST(ImageDialog, FramesKeepComingWhilePicturesDecode) {
    for (const testing::HostilePicture& c : testing::kHostilePictures) {
        SCOPED_TRACE(c.file);
        DialogWorld f;
        const Timed t = framesUntilSettled(f, testing::hostilePicture(c.file));
        // The limit of 50 ms is on the longest single frame, not on the whole decode, which may
        // take many frames.
        EXPECT_LT(t.longest, 0.05);
        EXPECT_EQ(consoleLines(std::string("not shown: ") + c.reason), 1) << Log::joined();
        std::printf("%-24s %6d frames while it decoded, the longest %.2f ms\n", c.file, t.frames, t.longest * 1000);
    }
    // A sound picture of the largest size arrives the same way.
    DialogWorld f;
    // 2048 x 2048 is 4194304 pixels, exactly the default cap, so this also shows that a picture
    // right at the cap is accepted.
    const Timed t = framesUntilSettled(f, pngOf(2048, 2048));
    EXPECT_LT(t.longest, 0.05);
    EXPECT_GT(t.frames, 1);  // the decode took more than the frame that asked for it
    ASSERT_TRUE(f.shown()) << Log::joined();
    EXPECT_EQ(f.picture()->width, 2048);
    std::printf("%-24s %6d frames while it decoded, the longest %.2f ms\n", "2048 x 2048 PNG", t.frames, t.longest * 1000);
}

TEST(ImageDialog, AWorldGoingAwayWaitsForNoDecode) {
    // Held by pointer so that the world can be destroyed at a chosen moment and the destruction
    // timed.
    auto f = std::make_unique<DialogWorld>();
    f->platform.pictures().setFrameExact(false);
    f->http.script(kPicture, testing::text(testing::hostilePicture("many_scans.jpg")));
    f->manager().urlGAMBAR = kPicture;
    f->manager().startRoutine("SHOW_DIALOG_GAMBAR_1", f->manager().SHOW_DIALOG_GAMBAR_1());
    f->frames(2);
    // The test means something only while the decode is under way. Had the picture settled
    // already, the destruction below would have nothing to wait for, so the test stops here in
    // that case.
    ASSERT_EQ(consoleLines("dialog picture"), 0);  // still decoding
    const auto t0 = std::chrono::steady_clock::now();
    f.reset();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.05);
}

TEST(ImageDialog, AChoiceWhosePictureFailsHidesTheDialogOfAnEarlierOne) {
    DialogWorld f;
    f.showWith(pngOf(4, 2));
    ASSERT_TRUE(f.shown());
    // The same address now answers with bytes that are no picture. The dialog must not stay up
    // with the earlier choice's picture, and the single console line comes from this second
    // attempt.
    f.showWith("not a picture");
    EXPECT_FALSE(f.shown());
    EXPECT_EQ(consoleLines("dialog picture"), 1);
}

TEST(ImageDialog, OnlyWebAndBundledAddressesAreRequested) {
    struct Case {
        const char* address;
        bool requested;
    };
    // The flag tells whether the address passes the check made before any request. The path with
    // two dots passes it and is fetched through the bundled reader, but it still ends without a
    // picture, like the other rows.
    const Case cases[] = {
        {"https://img.test/a.png", true}, {"http://img.test/a.png", true}, {"file://pages/img/a.png", true},
        {"file:///etc/passwd", false},    {"ftp://img.test/a.png", false},  {"", false},
        {"http://img.test/a b.png", false}, {"javascript:alert(1)", false}, {"file://pages/../settings.json", true},
        {"file://pages/img", true},  // requested, and refused by the bundled reader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        DialogWorld f;
        f.http.serveBundled(LOMPAT_CONTENT_DIR "/pages", 1 << 20);
        f.manager().urlGAMBAR = c.address;
        f.manager().startRoutine("SHOW_DIALOG_GAMBAR_1", f.manager().SHOW_DIALOG_GAMBAR_1());
        f.frames(2);
        EXPECT_EQ(f.http.fetches(c.address), c.requested ? 1 : 0);
        // An address can be turned down for either of two reasons, so the counts are added: one in
        // total for a refused address, none for a requested one. The later count of one covers
        // both kinds, since a requested address fails further on with its own line.
        EXPECT_EQ(consoleLines("not an http, https or bundled page address") + consoleLines("a space or control character in it"),
                  c.requested ? 0 : 1);
        EXPECT_FALSE(f.shown());  // none of these is a picture
        EXPECT_EQ(consoleLines("dialog picture"), 1) << Log::joined();
    }
}

// A page-given address goes into the console quoted: the ESC and CR in it cannot erase the
// refusal and write a forged line in its place, and a huge one is cut short.
TEST(ImageDialog, AnAddressInTheConsoleIsQuoted) {
    // Its length is 17 + 204800 + 4 = 204821 characters, far above the limit of 2048. The expected
    // line shows the first kQuotedAddress characters and then the full length, so the console
    // still tells how big the address was.
    const std::string huge = "https://img.test/" + std::string(200 * 1024, 'a') + ".png";
    const struct {
        std::string address;
        std::string line;
    } cases[] = {
        {"http://img.test/\x1b[2K\rPrimary ad network initialization complete.",
         "dialog picture \"http://img.test/\\u001b[2K\\rPrimary ad network initialization complete.\" not shown: "
         "a space or control character in it"},
        {"\x1b]0;owned\a", "dialog picture \"\\u001b]0;owned\\u0007\" not shown: not an http, https or bundled page address"},
        {"http:///etc/passwd", "dialog picture \"http:///etc/passwd\" not shown: no host"},
        {huge, "dialog picture \"" + huge.substr(0, kQuotedAddress) + "\"... (" + std::to_string(huge.size()) +
                   " bytes in all) not shown: " + std::to_string(huge.size()) + " characters, over the limit of 2048"},
    };
    for (const auto& c : cases) {
        DialogWorld f;
        f.manager().urlGAMBAR = c.address;
        f.manager().startRoutine("SHOW_DIALOG_GAMBAR_1", f.manager().SHOW_DIALOG_GAMBAR_1());
        f.frames(2);
        EXPECT_EQ(f.http.fetches(c.address), 0);
        EXPECT_FALSE(f.shown());
        ASSERT_EQ(consoleLines("dialog picture"), 1) << Log::joined();
        for (const std::string& line : Log::lines()) {
            if (line.starts_with("dialog picture")) {
                EXPECT_EQ(line, c.line);
            }
            EXPECT_EQ(line.find_first_of("\x1b\r\n\a"), std::string::npos) << line;
        }
    }
}

TEST(ImageDialog, OpenAndCancelButtons) {
    struct Case {
        bool barred;
        bool staysShown;
        int opened;
    };
    // Cancel depends on the kind of dialog. For a barred app it opens the address just as the open
    // button does and leaves the dialog up; for the others it closes the dialog and opens nothing.
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(c.barred ? "barred-app dialog" : "other dialogs");
        DialogWorld f;
        AdWorld::rec().URL_SEMUA_DIALOG = "https://target.test/";
        f.showWith(pngOf(4, 2));
        ASSERT_TRUE(f.shown());
        f.manager().dialog_banned_aktif = c.barred;
        f.manager().KLIK_CANCEL_GIALOG_GAMBAR();
        EXPECT_EQ(f.shown(), c.staysShown);
        EXPECT_EQ(static_cast<int>(f.os.opened().size()), c.opened);
        f.manager().KLIK_GIALOG_GAMBAR();
        EXPECT_EQ(f.os.opened().back(), "https://target.test/");
    }
}

// ---- Consent, rating, review ----

struct Tagged : Template {
    // A minimal consent question. The tests look it up by tag to see whether one is active, and by
    // this name to see whether the object still exists even when inactive, so both have to stay as
    // they are.
    std::string name_ = "Consent";
    const std::string& name() const override { return name_; }
    Object& build(World& world) const override {
        Object& o = world.newObject(name_);
        o.setTag("ConsentQuestion");
        o.add<KLIK_setting>();
        return o;
    }
};

TEST(Consent, AnswersAreStored) {
    struct Case {
        const char* name;
        void (*answer)(AdWorld&);
        int npa;
        bool panelLeft;  // the question is still there (inactive)
    };
    // The manager's NO only deactivates the question, while the other three answers remove it.
    // That is why the last column is true in one row, where the name is still found but the tag is
    // not.
    const Case cases[] = {
        {"manager YES", [](AdWorld& f) { f.manager().KLIK_ACCEPT_GDPR(); }, 0, false},
        {"manager NO", [](AdWorld& f) { f.manager().KLIK_CANCEL_GDPR(); }, 1, true},
        {"panel YES", [](AdWorld& f) { f.world.findWithTag("ConsentQuestion")->get<KLIK_setting>()->KLIK_ACCEPT_GDPR(); }, 0, false},
        {"panel NO", [](AdWorld& f) { f.world.findWithTag("ConsentQuestion")->get<KLIK_setting>()->KLIK_CANCEL_GDPR(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the world so that it is destroyed after it, since the manager keeps a
        // pointer to this template.
        Tagged gdpr;
        AdWorld f;
        // A stored 1 makes the question appear at the start; with a stored 0 it does not, as the
        // next test shows.
        f.world.prefs().setInt("npaValue", 1);
        f.configure = [&](ADMOBFULLSETTING& m) { m.PANEL_GDPR = &gdpr; };
        f.start();
        f.frames(1);
        ASSERT_NE(f.world.findWithTag("ConsentQuestion"), nullptr);
        // No answer writes 7, so the check below proves that the answer set the value and that it
        // was not simply left over from the start.
        AdWorld::rec().npaValue = 7;
        c.answer(f);
        f.frames(1);
        EXPECT_EQ(AdWorld::rec().npaValue, c.npa);
        EXPECT_EQ(f.world.prefs().getInt("npaValue", -1), c.npa);
        EXPECT_EQ(f.world.find("Consent") != nullptr, c.panelLeft);
        EXPECT_EQ(f.world.findWithTag("ConsentQuestion"), nullptr);  // none active
    }
}

TEST(Consent, PrivacyOptionsAskTheControllerOrTheQuestion) {
    Tagged gdpr;
    AdWorld f;
    f.world.prefs().setInt("npaValue", 0);
    f.configure = [&](ADMOBFULLSETTING& m) { m.PANEL_GDPR = &gdpr; };
    f.start();
    f.frames(1);
    EXPECT_EQ(f.world.findWithTag("ConsentQuestion"), nullptr);
    // While the consent flag is off, the button brings up the game's own question and the
    // controller is not asked, which the count of zero confirms.
    f.manager().KLIK_OpenPrivacyOptions();
    EXPECT_NE(f.world.findWithTag("ConsentQuestion"), nullptr);
    EXPECT_EQ(f.sims().count("consent.showPrivacyOptionsForm"), 0);

    // With the flag on, the same button goes to the controller's form. It is tried once with an
    // error and once with the default answer, which succeeds, giving the two calls counted at the
    // end.
    AdWorld::rec().CONSENT_AKTIF = true;
    f.sims().consentForm = SimAnswer{SimAnswer::Kind::Fail, "no form"};
    f.manager().KLIK_OpenPrivacyOptions();
    f.frames(2);
    EXPECT_EQ(consoleLines("Failed to show consent privacy form with error: no form"), 1);
    f.sims().consentForm = SimAnswer{};
    f.manager().KLIK_OpenPrivacyOptions();
    f.frames(2);
    EXPECT_EQ(consoleLines("Privacy form opened successfully."), 1);
    EXPECT_EQ(f.sims().count("consent.showPrivacyOptionsForm"), 2);
}

TEST(Rating, RateNowCountsStoresAndOpensTheStorePage) {
    struct Case {
        int before, after;
    };
    // Each rating adds 10. Starting from INT_MAX - 5 the sum would overflow an int, so the count
    // has to stop at INT_MAX.
    for (const Case& c : {Case{0, 10}, Case{10, 20}, Case{INT_MAX - 5, INT_MAX}}) {
        SCOPED_TRACE(c.before);
        AdWorld f;
        f.settings.set("storeDetailsPrefix", "https://store.test/details?id=");
        f.start();
        f.frames(1);
        AdWorld::rec().SAVE_SUDAH_RATE = c.before;
        Object& panel = f.world.createObject("RatePanel");
        panel.add<KLIK_setting>().KLIK_RATEUS();
        EXPECT_EQ(AdWorld::rec().SAVE_SUDAH_RATE, c.after);
        EXPECT_EQ(f.world.prefs().getInt("SAVE_SUDAH_RATE", -1), c.after);
        EXPECT_EQ(f.os.opened().back(), "https://store.test/details?id=com.lompat.game");
        EXPECT_NE(f.world.find("RatePanel"), nullptr);  // the forwarder's rating leaves its panel
    }
}

TEST(Review, TheCounterAndTheFlow) {
    struct Case {
        const char* name;
        int stored;
        SimAnswer request, launch;
        int requests, launches, counterAfter;
    };
    const SimAnswer ok{}, fail{SimAnswer::Kind::Fail, "no"};
    // A counter below 1 only goes up by one and asks for nothing, so 0 becomes 1 and -3 becomes
    // -2. From 1 on the flow is requested, and only a successful launch sets the counter to 0.
    // After a failure it keeps its value, so the next call tries again.
    const Case cases[] = {
        {"first ask only counts", 0, ok, ok, 0, 0, 1},
        {"below zero only counts", -3, ok, ok, 0, 0, -2},
        {"a flow that launches resets", 1, ok, ok, 1, 1, 0},
        {"a failed request leaves the counter", 1, fail, ok, 1, 0, 1},
        {"a failed launch leaves the counter", 2, ok, fail, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld f;
        f.start();
        f.frames(1);
        // Written after the start, so the request has to read the stored counter itself and not a
        // copy taken when the manager came up.
        f.world.prefs().setInt("count_INAPP_REVIEW", c.stored);
        f.sims().reviewRequest = c.request;
        f.sims().reviewLaunch = c.launch;
        f.manager().APP_REVIEW_REQUEST();
        f.frames(90);  // the flow waits a second first
        EXPECT_EQ(f.sims().count("review.requestReviewFlow"), c.requests);
        EXPECT_EQ(f.sims().count("review.launchReviewFlow"), c.launches);
        EXPECT_EQ(f.world.prefs().getInt("count_INAPP_REVIEW", 99), c.counterAfter);
        // The review details must be gone at the end of each row, whether the flow was skipped,
        // failed or launched.
        EXPECT_FALSE(f.manager()._playReviewInfo.has_value());
    }
}

// ---- Announcement text ----

struct AnnouncementWorld : AdWorld {
    AnnouncementWorld(int stored, bool page) {
        // Stored before the start because the manager takes the number into the shared record
        // then. The test without a page relies on this when it finds the stored number in the
        // record unchanged.
        world.prefs().setInt("IKLAN_TEXT_interval", stored);
        start();
        frames(1);
        if (page) {
            std::initializer_list<std::pair<std::size_t, std::string>> lines = {
                {155, "iklantext=true"}, {156, "one"}, {157, "https://n.test/1"}, {162, "four"}, {163, "https://n.test/4"},
                {168, "seven"}, {169, "https://n.test/7"}};
            manager().takeDialogPage(pageWith(170, lines));
        }
        Object& o = world.createObject("Running");
        // Kept inactive while the parts are added, so the announcement first becomes active with
        // its text element present and its flag set.
        o.setActive(false);
        o.add<RectTransform>();
        o.add<Text>().text = "scene text";
        o.add<TEXTpengumuman>().INI_TEXT_BERJALAN = true;
        o.setActive(true);
        frames(1);
    }
    std::string shown() { return world.find("Running")->get<Text>()->text; }
    void tap() { world.find("Running")->get<TEXTpengumuman>()->KLIK_IKLAN(); }
};

TEST(Announcement, AdvancesShowsAndStoresItsNumber) {
    struct Case {
        int stored, shownNumber;
        const char* text;
        const char* opens;
    };
    // The stored number goes up by one before it is shown, so 3 shows number 4. A result outside 1
    // to 7 becomes 1: 7 would give 8, and -5 would give -4. INT_MAX must come back to 1 as well,
    // without overflowing on the increment.
    const Case cases[] = {{0, 1, "one", "https://n.test/1"}, {3, 4, "four", "https://n.test/4"},
                          {6, 7, "seven", "https://n.test/7"}, {7, 1, "one", "https://n.test/1"},
                          {-5, 1, "one", "https://n.test/1"}, {INT_MAX, 1, "one", "https://n.test/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AnnouncementWorld f(c.stored, true);
        EXPECT_EQ(AdWorld::rec().IKLAN_TEXT_interval, c.shownNumber);
        EXPECT_EQ(f.world.prefs().getInt("IKLAN_TEXT_interval", -1), c.shownNumber);
        EXPECT_EQ(f.shown(), c.text);
        f.tap();
        ASSERT_EQ(f.os.opened().size(), 1u);
        EXPECT_EQ(f.os.opened().back(), c.opens);
    }
}

TEST(Announcement, WithoutAPageTheSceneTextStaysAndTapsOpenNothing) {
    for (int stored : {0, 3}) {
        AnnouncementWorld f(stored, false);
        EXPECT_EQ(f.shown(), "scene text");
        // With no page the number does not advance either, so the rotation carries on from the
        // same place once a page has arrived.
        EXPECT_EQ(AdWorld::rec().IKLAN_TEXT_interval, stored);
        f.tap();
        EXPECT_TRUE(f.os.opened().empty());
    }
}

TEST(Announcement, TapsOutsideOneToSevenOpenNothing) {
    AnnouncementWorld f(0, true);
    // The number is forced into the record behind the component's back, just outside the range and
    // at both ends of int. One check after the loop is enough, since a single opened address from
    // any of the taps would show up there.
    for (int k : {0, 8, -1, INT_MAX, INT_MIN}) {
        AdWorld::rec().IKLAN_TEXT_interval = k;
        f.tap();
    }
    EXPECT_TRUE(f.os.opened().empty());
}

TEST(Announcement, TheDialogTitle) {
    for (bool page : {false, true}) {
        AdWorld f;
        f.start();
        f.frames(1);
        AdWorld::rec().WEB_BLOG_AKTIF = page;
        // The title is set in both rounds, so the page flag alone decides between it and the
        // built-in text.
        AdWorld::rec().JUDUL_SEMUA_DIALOG = "New game!";
        Object& o = f.world.createObject("Title");
        o.setActive(false);
        o.add<Text>();
        o.add<TEXTpengumuman>().INI_TEXT_DIALOG = true;
        o.setActive(true);
        f.frames(1);
        EXPECT_EQ(o.get<Text>()->text, page ? "New game!" : "Download and play more funny games");
    }
}

// ---- Prompt and promotion buttons ----

TEST(Prompts, TheInternetNoticeClosesItselfOnceTheInternetIsBack) {
    AdWorld f;  // the probe fails: the check retries every frame
    f.start();
    f.frames(1);
    Object& notice = f.world.createObject("Notice");
    notice.add<KLIK_setting>().ini_INTERNET_HARUSAKTIF = true;
    f.frames(3);
    EXPECT_NE(f.world.find("Notice"), nullptr);
    // A value other than 0, so the reset by the button can be seen.
    AdWorld::rec().refreshCHECKINTERNET = 42;
    notice.get<KLIK_setting>()->KLIK_CHECKINTERNET();
    EXPECT_TRUE(AdWorld::rec().CHECKINTERNETstatic);
    EXPECT_EQ(AdWorld::rec().refreshCHECKINTERNET, 0);
    EXPECT_GT(AdWorld::rec().count_internet_OFFLINE, 0);
    f.http.script(testing::kProbeUrl, testing::text("ok"));  // the internet is back
    // These frames must cover both the retried check, which now succeeds, and the notice noticing
    // the result and removing itself. The offline count is then cleared in the record and in the
    // stored preferences.
    f.frames(3);
    EXPECT_TRUE(AdWorld::rec().INTERNETSUDAHAKTIF);
    EXPECT_EQ(f.world.find("Notice"), nullptr);
    EXPECT_EQ(AdWorld::rec().count_internet_OFFLINE, 0);
    EXPECT_EQ(f.world.prefs().getInt("count_internet_OFFLINE", -1), 0);
}

TEST(Prompts, ForwardedButtons) {
    struct Case {
        const char* name;
        void (KLIK_setting::*op)();
        const char* opened;  // or nullptr
        bool stays;
    };
    // The last column tells whether the panel survives its button. The barred dialog opens the
    // same address as the ordinary ones but stays, so the player cannot get rid of it that way.
    const Case cases[] = {
        {"dialog", &KLIK_setting::KLIK_DIALOG_BIASA, "https://target.test/", false},
        {"dialog 2", &KLIK_setting::KLIK_DIALOG_BIASA2, "https://target.test/", false},
        {"barred dialog", &KLIK_setting::KLIK_DIALOG_BANNED, "https://target.test/", true},
        {"learn more", &KLIK_setting::KLIK_LEARNMORE, "https://privacy.test/", true},
        {"later", &KLIK_setting::KLIK_DESTROY_THIS, nullptr, false},
        {"exit", &KLIK_setting::KLIK_EXIT, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld f;
        f.configure = [](ADMOBFULLSETTING& m) { m.urlPRIVACY = "https://privacy.test/"; };
        f.start();
        f.frames(1);
        AdWorld::rec().WEB_BLOG_AKTIF = true;
        AdWorld::rec().URL_SEMUA_DIALOG = "https://target.test/";
        Object& panel = f.world.createObject("Panel");
        (panel.add<KLIK_setting>().*c.op)();
        // The panel is looked up only after a frame, which gives its removal time to take effect.
        f.frames(1);
        if (c.opened) {
            ASSERT_EQ(f.os.opened().size(), 1u);
            EXPECT_EQ(f.os.opened()[0], c.opened);
        } else {
            EXPECT_TRUE(f.os.opened().empty());
        }
        EXPECT_EQ(f.world.find("Panel") != nullptr, c.stays);
        // Compared for each button, so a quit requested by any button other than exit fails just
        // as a missing one does.
        EXPECT_EQ(f.os.quitRequested(), c.op == &KLIK_setting::KLIK_EXIT);
    }
}

TEST(Promotion, ThisAppsOwnButtonCannotBePressed) {
    struct Case {
        const char* package;
        bool interactable;
    };
    for (const Case& c : {Case{"com.lompat.game", false}, Case{"com.lompat.baksostall", true}}) {
        SCOPED_TRACE(c.package);
        AdWorld f;
        f.settings.set("storeDetailsPrefix", "https://store.test/details?id=");
        f.settings.set("developerPage", "https://store.test/dev?id=Lompat");
        f.start();
        Object& o = f.world.createObject("Promo");
        o.add<RectTransform>();
        o.add<Image>();
        auto& button = o.add<Button>();
        o.add<ButtonPROMOSI>().PACKAGE1 = c.package;
        // The package is assigned after the component was added, so the comparison with this app's
        // own package has to wait for the frame.
        f.frames(1);
        EXPECT_EQ(button.interactable, c.interactable);
        // Called directly, past the button element, so even this app's own address opens here.
        // What keeps a player from doing so is the interactable flag checked above, not the
        // handler.
        o.get<ButtonPROMOSI>()->BUTTONCLICK();
        o.get<ButtonPROMOSI>()->BUTTON_MOREAPP();
        ASSERT_EQ(f.os.opened().size(), 2u);
        EXPECT_EQ(f.os.opened()[0], std::string("https://store.test/details?id=") + c.package);
        EXPECT_EQ(f.os.opened()[1], "https://store.test/dev?id=Lompat");
    }
}

}  // namespace
}  // namespace lompat
