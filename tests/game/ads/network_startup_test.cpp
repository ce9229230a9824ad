// ADS_ACTIVE's branches, both networks' completion handlers, the backup start and the
// ad inspector, against the simulators.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ads/page_text.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace lompat {
namespace {

using testing::AdWorld;
using R = ADMOBFULLSETTING::Record;

// Both helpers look for a substring: this one in the manager's own debug text, the next in the
// engine log. An expected text of several lines therefore also fixes their order and allows
// nothing in between.
bool logged(std::string_view text) { return contains(AdWorld::rec().Debugtext, text); }
bool console(std::string_view text) { return contains(Log::joined(), text); }

// ADS_ACTIVE chooses a network for each format from these ids, so they are written before it is
// called. In these tests "unityads" selects the secondary network and a ca-app-pub id the primary
// one.
void units(const std::string& inter, const std::string& banner, const std::string& native, const std::string& reward) {
    R& r = AdWorld::rec();
    r.InterAdUnitID = inter;
    r.BannerAdUnitID = banner;
    r.NativeAdUnitID = native;
    r.RewardAdUnitID = reward;
}

struct Started {
    AdWorld f;
    ADMOBFULLSETTING* m = nullptr;
    // Runs no frame, so a test can set ids and simulator answers before the manager's first frame.
    // Answers from the networks also wait for the frames the test runs.
    explicit Started(std::string firstLine = "#AWAL_CODE_HTML", std::function<void(ADMOBFULLSETTING&)> configure = {}) {
        Log::clear();
        // Captured by value because the hook stays in the fixture after the constructor's
        // parameter is gone.
        f.configure = [configure](ADMOBFULLSETTING& a) {
            a.tambahan_textlenght = 1 << 30;
            // Calling an empty std::function throws, and the default argument is empty.
            if (configure) configure(a);
        };
        f.start();
        m = &f.manager();
        m->STRINGSETTING = std::make_shared<const PageLines>(firstLine, "\n");
    }
};

TEST(AdsActive, BarredSendsEverythingToTheSecondaryNetwork) {
    Started s;
    AdWorld::rec().KEBANNED = true;
    units("ca-app-pub-1/i", "ca-app-pub-1/b", "ca-app-pub-1/n", "ca-app-pub-1/r");
    s.m->ADS_ACTIVE();
    const R& r = AdWorld::rec();
    // The ids were primary ones; being barred overwrites them, and the flags and loads that follow
    // go by the new values.
    EXPECT_EQ(r.InterAdUnitID, "unityads");
    EXPECT_EQ(r.RewardAdUnitID, "unityads");
    EXPECT_TRUE(r.UNITYADSinter && r.UNITYADSbanner && r.UNITYADSnative && r.UNITYADSreward);
    EXPECT_FALSE(r.ADMOBinter || r.ADMOBbanner || r.ADMOBnative || r.ADMOBreward);
    EXPECT_TRUE(logged("\n void ADS_ACTIVE\n void ADS_ACTIVE2kebanned true\n unityads aktif karna admob kebanned"
                       "\n void ADS_ACTIVE3\n void ADS_ACTIVE4"));
    s.f.frames(2);
    EXPECT_EQ(s.f.sims().count("primary."), 0);
    // The live id goes out because no test mode is on; the test mode cases further down expect
    // 5710002 and the word test.
    EXPECT_EQ(s.f.sims().count("secondary.initialize 5710001 live"), 1);
    EXPECT_TRUE(r.unityads_instal_complete);
    EXPECT_EQ(s.f.sims().count("secondary.load Interstitial_Android"), 1);
    EXPECT_EQ(s.f.sims().count("secondary.load Rewarded_Android"), 1);
    EXPECT_TRUE(logged("\n unityads inter aktif\n unityads banner aktif\n unityads native aktif\n unityads reward aktif"));
}

// The cases vary letter case and surrounding text: the word counts in lower or upper case and also
// inside a longer string.
TEST(AdsActive, ConsentWordsOnLineZeroTakeTheConsentPath) {
    struct Case {
        const char* line0;
        bool canRequestFirst;
        bool canRequestAfter;
        int primaryStarts;
    } cases[] = {
        {"consentaktif", true, true, 1},     // started at once; the consent answer starts nothing more
        {"#AWAL CONSENT", false, true, 1},   // started once consent allows it
        {"xCONSENTAKTIFx", false, false, 0}, // consent never allows ads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line0);
        Started s(c.line0);
        s.f.sims().canRequest = c.canRequestFirst;
        s.f.sims().canRequestAfterGather = c.canRequestAfter;
        units("ca-app-pub-1/i", "", "", "");
        s.m->ADS_ACTIVE();
        EXPECT_TRUE(AdWorld::rec().CONSENT_AKTIF);
        EXPECT_TRUE(logged("kebanned false\nCONSENT AKTIF - lanjut initialize googlemobile ads\n void ADS_ACTIVE3"));
        EXPECT_EQ(s.f.sims().count("consent.gatherConsent"), 1);
        s.f.frames(3);
        // The exact count matters in the first case: ads are allowed both before and after consent
        // is gathered, and a start from each would give 2.
        EXPECT_EQ(s.f.sims().count("primary.initialize"), c.primaryStarts);
        // Expected in the third case too, where no start follows: having a consent status and
        // being allowed to request ads are separate answers.
        EXPECT_TRUE(console("Consent status: OBTAINED"));
    }
}

TEST(AdsActive, NoConsentWordStartsThePrimaryNetworkOnly) {
    Started s("#AWAL_CODE_HTML webaktif");
    units("ca-app-pub-1/i", "ca-app-pub-1/b", "ca-app-pub-1/n", "ca-app-pub-1/r");
    s.m->ADS_ACTIVE();
    EXPECT_FALSE(AdWorld::rec().CONSENT_AKTIF);
    EXPECT_TRUE(logged("\nCONSENT NON AKTIF - lanjut initialize googlemobile ads#AWAL_CODE_HTML webaktif"));
    EXPECT_EQ(s.f.sims().count("consent."), 0);
    EXPECT_EQ(s.f.sims().count("secondary."), 0);
    s.f.sims().adapters = {{"A", 0}, {"B", 1}};
    s.f.frames(1);
    const R& r = AdWorld::rec();
    EXPECT_TRUE(r.ADMOBinter && r.ADMOBbanner && r.ADMOBnative && r.ADMOBreward);
    // The optional has three states: empty before a start or after a failure, false while the
    // answer is awaited, true once the network is up.
    EXPECT_EQ(r._isInitialized, std::optional<bool>(true));
    // Each primary format's request goes out before its line.
    EXPECT_TRUE(logged("\n admob sdk instal complete \n adrequest addkeyword\n admob inter aktif  \n admob banner aktif  "
                       "\n admob native aktif  \n request admob reward \nreward adrequest addkeyword\n admob reward aktif  "));
    EXPECT_EQ(s.f.sims().count("primary.loadInterstitial ca-app-pub-1/i "), 1);
    EXPECT_EQ(s.f.sims().count("primary.loadRewarded ca-app-pub-1/r "), 1);
}

TEST(AdsActive, AdapterLinesFromTheStatusAtStartTime) {
    Started s;
    s.f.sims().adapters = {{"A", 0}, {"B", 1}};
    units("ca-app-pub-1/i", "", "", "");
    s.m->ADS_ACTIVE();
    s.f.frames(1);
    // Each adapter is reported twice, first with its raw state and then in words: state 0 reads as
    // not ready, state 1 as initialized.
    EXPECT_TRUE(console("Adapter A is 0\nAdapter B is 1\n"));
    EXPECT_TRUE(console("Adapter: A not ready.\nAdapter: B is initialized.\n"));
}

TEST(AdsActive, MixedIdsStartBothNetworksAndSplitTheFormats) {
    Started s;
    // One primary and one secondary id are enough to start both networks. Each completion handler
    // then claims only the formats whose id is its own: the interstitial goes to the primary, the
    // banner to the secondary.
    units("ca-app-pub-1/i", "unityads", "", "");
    s.m->ADS_ACTIVE();
    s.f.frames(2);
    const R& r = AdWorld::rec();
    EXPECT_EQ(s.f.sims().count("primary.initialize"), 1);
    EXPECT_EQ(s.f.sims().count("secondary.initialize"), 1);
    EXPECT_TRUE(r.ADMOBinter);
    EXPECT_FALSE(r.UNITYADSinter);
    EXPECT_TRUE(r.UNITYADSbanner);
    EXPECT_FALSE(r.ADMOBbanner);
    EXPECT_EQ(s.f.sims().count("secondary.load"), 0);  // neither the inter nor the reward id is secondary
}

TEST(AdsActive, HybridStartsTheSecondaryNetworkWithoutItsFlags) {
    // One hybrid switch starts the secondary network although all four ids are primary. The
    // per-format flags still follow the ids, so the secondary ones stay false.
    Started s("#AWAL_CODE_HTML", [](ADMOBFULLSETTING& m) { m.iklan_HYBRID_INTER = true; });
    units("ca-app-pub-1/i", "ca-app-pub-1/b", "ca-app-pub-1/n", "ca-app-pub-1/r");
    s.m->ADS_ACTIVE();
    EXPECT_TRUE(logged("\n HYBRID unityads dan admob aktif\n void ADS_ACTIVE4"));
    s.f.frames(2);
    const R& r = AdWorld::rec();
    EXPECT_TRUE(r.unityads_instal_complete);
    EXPECT_FALSE(r.UNITYADSinter || r.UNITYADSbanner || r.UNITYADSnative || r.UNITYADSreward);
    EXPECT_TRUE(r.ADMOBinter);
}

TEST(AdsActive, TestModesWriteTheirUnits) {
    struct Case {
        bool admob, unity;
        const char* inter;
        const char* app;
        const char* log;
    } cases[] = {
        {true, false, "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544~3347511713", "\n ADMOB TEST MODE AKTIF\n void ADS_ACTIVE2"},
        {false, true, "unityads", "unityads", "\n UNITY TEST MODE AKTIF\n void ADS_ACTIVE2"},
        {true, true, "unityads", "unityads", "\n ADMOB TEST MODE AKTIF\n UNITY TEST MODE AKTIF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // Capturing the case by reference works because the world that keeps this hook ends with
        // the loop iteration, before the case does.
        Started s("#AWAL_CODE_HTML", [&](ADMOBFULLSETTING& m) {
            m.MODE_TEST = true;
            m.test_iklan_admob = c.admob;
            m.test_iklan_unity = c.unity;
        });
        s.m->ADS_ACTIVE();
        // With both switches on, the secondary ids are written after the primary ones and replace
        // them, so the third case ends with "unityads".
        EXPECT_EQ(AdWorld::rec().InterAdUnitID, c.inter);
        EXPECT_EQ(AdWorld::rec().App_ID, c.app);
        EXPECT_TRUE(logged(c.log));
        if (c.unity) {
            // No frame has run, so the request leaves during ADS_ACTIVE itself; only its answer
            // has to wait.
            EXPECT_EQ(s.f.sims().count("secondary.initialize 5710002 test"), 1);
        }
    }
    AdWorld plain;
    plain.start();
    plain.manager().ADS_ACTIVE();  // test flags without MODE_TEST write nothing
    EXPECT_EQ(AdWorld::rec().InterAdUnitID, "");
}

TEST(AdsActive, ASecondCallStartsNothingAgain) {
    Started s;
    units("ca-app-pub-1/i", "unityads", "", "");
    s.m->ADS_ACTIVE();
    // Lets both networks complete before the second call. The counts below cover both calls, so 1
    // means that the second added nothing.
    s.f.frames(2);
    s.m->ADS_ACTIVE();
    s.f.frames(2);
    EXPECT_EQ(s.f.sims().count("primary.initialize"), 1);
    EXPECT_EQ(s.f.sims().count("secondary.initialize"), 1);
}

TEST(AdsActive, TwoStartsBeforeCompletionBothReachTheSecondaryNetwork) {
    Started s;
    // The answer never comes, so the secondary network is never marked complete. Only that mark
    // holds back another start, which is why both calls get through, unlike the finished start in
    // the test above.
    s.f.sims().secondaryInit.kind = SimAnswer::Kind::Silent;
    units("unityads", "", "", "");
    s.m->ADS_ACTIVE();
    s.m->ADS_ACTIVE();
    EXPECT_EQ(s.f.sims().count("secondary.initialize"), 2);
}

TEST(NetworkStart, APrimaryFailureLetsALaterStartTryAgain) {
    Started s;
    s.f.sims().primaryInit.kind = SimAnswer::Kind::Fail;
    units("ca-app-pub-1/i", "", "", "");
    s.m->ADS_ACTIVE();
    // False means asked and not yet answered. The failure then empties the value again, and that
    // is what lets the second ADS_ACTIVE send a new request, for two in total.
    EXPECT_EQ(AdWorld::rec()._isInitialized, std::optional<bool>(false));
    s.f.frames(1);
    EXPECT_FALSE(AdWorld::rec()._isInitialized.has_value());
    EXPECT_FALSE(AdWorld::rec().ADMOBinter);
    s.f.sims().primaryInit.kind = SimAnswer::Kind::Ok;
    s.m->ADS_ACTIVE();
    s.f.frames(1);
    EXPECT_EQ(s.f.sims().count("primary.initialize"), 2);
    EXPECT_TRUE(AdWorld::rec().ADMOBinter);
}

TEST(NetworkStart, ASecondaryFailureIsLoggedAndTheNextStartAsksAgain) {
    Started s;
    s.f.sims().secondaryInit = SimAnswer{SimAnswer::Kind::Fail, "no fill", 0};
    s.f.sims().secondaryFailureKind = 3;
    units("unityads", "", "", "");
    s.m->ADS_ACTIVE();
    s.f.frames(1);
    EXPECT_TRUE(logged("\n unityads  INSTAL FAILED"));
    // The console line joins the failure kind, 3, with the message.
    EXPECT_TRUE(console("3 - no fill"));
    EXPECT_FALSE(AdWorld::rec().unityads_instal_complete);
    EXPECT_FALSE(AdWorld::rec().UNITYADSinter);
    // The failure left the completion mark false, so the backup path asks again; the 2 includes
    // the first request.
    s.m->REQ_BACKUP_ADS();
    EXPECT_EQ(s.f.sims().count("secondary.initialize"), 2);
}

TEST(NetworkStart, BackupStartMarksAtOnceAndLoadsAfterPrimaryFailures) {
    Started s;
    units("ca-app-pub-1/i", "", "", "ca-app-pub-1/r");
    // Failure counts of the primary formats. Both are above zero, so the secondary's completion
    // loads an interstitial and a rewarded ad although neither id is secondary.
    s.m->refresh_admobinter = 5;
    s.m->refresh_admobreward = 1;
    s.m->REQ_BACKUP_ADS();
    // Checked before any frame: the mark is set by the request, not by the network's answer.
    EXPECT_TRUE(s.m->BACKUP_ADS_LOADED);
    EXPECT_TRUE(logged("\n REQ_BACKUP_ADS aktif"));
    s.f.frames(1);
    EXPECT_TRUE(logged("\n backupunityads inter aktif\n backupunityads reward aktif"));
    EXPECT_EQ(s.f.sims().count("secondary.load Interstitial_Android"), 1);
    EXPECT_EQ(s.f.sims().count("secondary.load Rewarded_Android"), 1);
    EXPECT_FALSE(AdWorld::rec().UNITYADSinter);  // a primary id keeps its primary serving
}

TEST(NetworkStart, AdInspectorReportsBothOutcomes) {
    Started s;
    s.m->KLIK_OpenAdInspector();
    s.f.frames(1);
    EXPECT_TRUE(console("Opening ad Inspector.\nAd Inspector opened successfully."));
    // The 2 delays the answer: nothing is reported after two frames, and the error appears with
    // the third.
    s.f.sims().primaryInspector = SimAnswer{SimAnswer::Kind::Fail, "busy", 2};
    s.m->KLIK_OpenAdInspector();
    s.f.frames(2);
    EXPECT_FALSE(console("failed to open"));
    s.f.frames(1);
    EXPECT_TRUE(console("Ad Inspector failed to open with error: busy"));
}

TEST(NetworkStart, ACompletionAfterTheManagerIsGoneDoesNothing) {
    Started s;
    s.f.sims().primaryInit.delayFrames = 2;  // arrives after the end-of-frame destroy
    units("ca-app-pub-1/i", "", "", "");
    s.m->ADS_ACTIVE();
    // The object goes at the end of the frame, after which the pointer in s.m must not be used.
    s.f.world.destroy(*s.f.world.find("AdManager"));
    s.f.frames(3);
    // The record is reached without the manager, so it can still be read here. A handler that had
    // run would have set this flag, as it does after a normal start.
    EXPECT_FALSE(AdWorld::rec().ADMOBinter);
}

}  // namespace
}  // namespace lompat
