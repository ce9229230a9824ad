// The scenario commands that script the ad simulators.
#include "app/scenario/ads_commands.h"

#include <gtest/gtest.h>

#include "engine/platform/ad_simulators.h"

namespace lompat {
namespace {

// Splits a line into the tokens the ad commands take. The check inside makes a line with bad
// quoting fail the test as such, so it cannot pass for a command that parseAdsCommand refused.
std::vector<Token> words(const std::string& line) {
    std::vector<Token> t;
    std::string error;
    EXPECT_TRUE(tokenize(line, t, error)) << error;
    return t;
}

TEST(ScenarioAds, CommandsAreCheckedBeforeTheyRun) {
    // One line and whether parseAdsCommand takes it. No simulator exists in this test, so only the
    // check is exercised. The empty line gives an empty token list, which must be refused like any
    // other bad command.
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {
        {"primary init ok", true},
        {"primary init fail \"no fill\" after 3", true},
        {"primary init fail after 2", true},
        {"secondary init silent", true},
        {"consent gather ok after 0", true},
        {"consent form fail", true},
        {"review request ok", true},
        {"review launch fail \"closed\"", true},
        {"primary adapters A 1 B 0", true},
        {"secondary failkind 4", true},
        {"consent canrequest false", true},
        {"consent aftergather true", true},
        {"consent status REQUIRED", true},
        {"reset", true},
        {"unit Interstitial_Android load fail \"no fill\" after 20", true},
        {"unit * load silent", true},
        {"unit ca-app-x show reward after 5", true},
        {"unit ca-app-x show skip", true},
        {"unit ca-app-x show fail \"busy\"", true},
        {"unit ca-app-x canshow false", true},
        {"unit ca-app-x revenue false", true},
        {"unit Rewarded_Android failkind 2", true},
        {"hold true", true},
        {"close", true},
        {"unit ca-app-x", false},
        {"unit ca-app-x load maybe", false},
        {"unit ca-app-x show watch", false},
        {"unit ca-app-x show close after", false},
        {"unit ca-app-x canshow yes", false},
        {"unit ca-app-x failkind x", false},
        {"unit ca-app-x paint red", false},
        {"hold maybe", false},
        {"primary init maybe", false},
        {"primary init ok after", false},
        {"primary init ok after -1", false},
        {"primary init ok after 2 extra", false},
        {"primary adapters A", false},
        {"primary adapters A ready", false},
        {"consent canrequest yes", false},
        {"banner show ok", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so the message asked for below cannot be left over from an
        // earlier refusal.
        std::string error;
        EXPECT_EQ(parseAdsCommand(words(c.line), error), c.ok) << c.line << ": " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.line;
        }
    }
}

TEST(ScenarioAds, CommandsScriptTheSimulators) {
    // One set of simulators takes all the commands in turn, so the checks also show that a later
    // command leaves the earlier settings standing.
    AdSimulators sims;
    runAdsCommand(sims, words("primary init fail \"down\" after 3"));
    runAdsCommand(sims, words("primary adapters A 0 B 1"));
    runAdsCommand(sims, words("consent canrequest false"));
    runAdsCommand(sims, words("consent status REQUIRED"));
    EXPECT_EQ(sims.primaryInit.kind, SimAnswer::Kind::Fail);
    EXPECT_EQ(sims.primaryInit.error, "down");
    EXPECT_EQ(sims.primaryInit.delayFrames, 3);
    // The words after "adapters" are read in pairs of name and number: A 0, then B 1.
    EXPECT_EQ(sims.adapters, (AdapterStates{{"A", 0}, {"B", 1}}));
    EXPECT_FALSE(sims.consent().canRequestAds());
    EXPECT_EQ(sims.consent().consentStatus(), "REQUIRED");
    runAdsCommand(sims, words("unit Rewarded_Android load fail \"no fill\" after 4"));
    // Load and show of one unit are scripted apart. After this line the load still has its failure
    // and its 4 frames, while the show has 7 frames of its own.
    runAdsCommand(sims, words("unit Rewarded_Android show skip after 7"));
    runAdsCommand(sims, words("unit * canshow false"));
    runAdsCommand(sims, words("hold true"));
    const UnitScript& r = sims.script("Rewarded_Android");
    EXPECT_EQ(r.load.kind, SimAnswer::Kind::Fail);
    EXPECT_EQ(r.load.error, "no fill");
    EXPECT_EQ(r.load.delayFrames, 4);
    // The word "skip" is stored as Closed.
    EXPECT_EQ(r.show, UnitScript::Show::Closed);
    EXPECT_EQ(r.showFrames, 7);
    EXPECT_TRUE(r.canShow);  // a unit with a script of its own keeps it
    // This unit was never named in a command, so it takes its answer from the "unit *" line.
    EXPECT_FALSE(sims.script("ca-app-other").canShow);
    EXPECT_TRUE(sims.holdShows);
    runAdsCommand(sims, words("reset"));
    EXPECT_EQ(sims.primaryInit.kind, SimAnswer::Kind::Ok);
    EXPECT_TRUE(sims.consent().canRequestAds());
    // Looks the script up again instead of reading through r, which was bound before the reset and
    // need not refer to a live script after it.
    EXPECT_EQ(sims.script("Rewarded_Android").load.kind, SimAnswer::Kind::Ok);
}

}  // namespace
}  // namespace lompat
