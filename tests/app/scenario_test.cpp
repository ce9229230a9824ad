// The scenario language: words, values, comparisons, and refusing malformed lines.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/scenario/runner.h"

namespace lompat {
namespace {
namespace fs = std::filesystem;

// A # starts a comment only outside quotes. Quotes group words and are dropped, the escapes for
// newline, carriage return, quote and backslash are resolved inside them, and a raw carriage
// return at the end of a line is treated as blank space.
TEST(ScenarioWords, Tokenize) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"step 10", {"step", "10"}},
        {"  expect  text Canvas/Title == \"LEVEL 1\"  # comment", {"expect", "text", "Canvas/Title", "==", "LEVEL 1"}},
        {"http x text \"a\\nb \\\"q\\\" \\\\\"", {"http", "x", "text", "a\nb \"q\" \\"}},
        {"# only a comment", {}},
        {"key tap Space\r", {"key", "tap", "Space"}},
        {"set P T.f \"#not a comment\"", {"set", "P", "T.f", "#not a comment"}},
        {"http x text \"line\\r\\nnext\"", {"http", "x", "text", "line\r\nnext"}},
    };
    for (const auto& c : cases) {
        std::vector<Token> t;
        std::string error;
        ASSERT_TRUE(tokenize(c.line, t, error)) << c.line << ": " << error;
        std::vector<std::string> words;
        for (auto& w : t) words.push_back(w.text);
        EXPECT_EQ(words, c.words) << c.line;
    }
    // An unclosed quote and an unknown escape are errors; neither is passed on as plain text.
    std::vector<Token> t;
    std::string error;
    EXPECT_FALSE(tokenize("print \"open", t, error));
    EXPECT_FALSE(tokenize("print \"bad \\q\"", t, error));
}

// Turns the right-hand side of a comparison into a value. All the tokens go to parseValue
// together, so 1 2 3 becomes one vector. The result of tokenize is not checked, so the table below
// must hold only well-formed text.
Value valueOf(const std::string& line) {
    std::vector<Token> t;
    std::string error;
    tokenize(line, t, error);
    return parseValue(t);
}

// Numbers are equal within 1e-4: 2.00005 is 0.00005 from 2 and matches, while 2.001 is 0.001 away
// and does not. The same tolerance applies to the parts of a vector. Zero is not none, and
// not-contains with an empty text fails because every text contains it. 00:999 is no number and is
// compared as text.
TEST(ScenarioValues, CompareTable) {
    struct Case {
        Value found;
        const char* op;
        const char* expected;
        bool holds;
    } cases[] = {
        {Value::num(1000), "==", "1000", true},
        {Value::num(2.00005), "==", "2", true},   // within 1e-4
        {Value::num(2.001), "==", "2", false},
        {Value::num(3), "!=", "4", true},
        {Value::num(3), "<", "3", false},
        {Value::num(3), "<=", "3", true},
        {Value::num(5), ">", "4.5", true},
        {Value::num(5), ">=", "6", false},
        {Value::none(), "==", "none", true},
        {Value::num(0), "==", "none", false},
        {Value::none(), "!=", "none", false},
        {Value::boolean(true), "==", "true", true},
        {Value::boolean(false), "==", "true", false},
        {Value::boolean(true), "==", "1", true},
        {Value::vec({1, 2.00001, 3}), "==", "1 2 3", true},
        {Value::vec({1, 2.1, 3}), "==", "1 2 3", false},
        {Value::str("LEVEL 3"), "==", "\"LEVEL 3\"", true},
        {Value::str("LEVEL 3"), "==", "\"LEVEL 30\"", false},
        {Value::str("a\nscene two\nb"), "contains", "\"scene two\"", true},
        {Value::str("abc"), "contains", "\"x\"", false},
        {Value::str("a\nscene two\nb"), "not-contains", "\"scene two\"", false},
        {Value::str("abc"), "not-contains", "\"x\"", true},
        {Value::str("abc"), "not-contains", "\"\"", false},
        {Value::num(12.5), "not-contains", "2.5", false},  // a number is searched as it prints
        {Value::str("page\r\n"), "contains", "\"\\r\"", true},
        {Value::str("42"), "==", "42", true},  // a stored string holding a number
        {Value::str("00:999"), "==", "00:999", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare(c.found, c.op, valueOf(c.expected)), c.holds) << c.found.show() << " " << c.op << " " << c.expected;
}

// An app with the bundled content and a runner over it. The runner is built from app, out and err,
// so they must be declared before it. Scripts come in as text, and "t.scn" is just the name that
// the messages print before the line number.
struct ScenarioRun {
    std::ostringstream out, err;
    App app{AppOptions{}};
    ScenarioRunner runner{app, "t.scn", out, err};
    ScenarioRun() {
        std::vector<std::string> errors;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(app.load(errors)) << (errors.empty() ? "" : errors[0]);
    }
};

TEST(ScenarioLines, MalformedLinesAreRefusedWithFileAndLine) {
    // Each entry is wrong in a way that can be told without running it: a missing or extra word,
    // an unknown name, an operator that does not fit, or a value out of range. The dates include
    // 29 February in 2025, which is no leap year, and year 0000. The entry 18O ends in a letter,
    // not a zero.
    const char* bad[] = {
        "jump 3",
        "step -1",
        "step two",
        "fps 0",
        "wait",
        "until scene == \"x\"",
        "until 0 scene == \"x\"",
        "until 5 scene",
        "key press Space",
        "key tap Hyper",
        "pointer down 10",
        "touch 12 down 1 1",
        "scene nowhere",
        "scene level1 full",
        "call Player PlayerSave.NOPE",
        "call Player PlayerSave.MULAIAKTIFPLAYERPREF 3",
        "set PlayerSave.timer x",
        "set PlayerSave.nothing 3",
        "set Player Nope.field 1",
        "expect PlayerSave.timer 180",
        "expect PlayerSave.timer < \"text\"",
        "expect Nope.field == 1",
        "expect Player:PlayerSave.bogus == 1",
        "expect count PLAYER == 1",
        "expect enabled Player == true",
        "expect enabled Player Nope == true",
        "expect log two words == 1",
        "print",
        "http x status 99",
        "http x post y",
        "pause maybe",
        "contact touch A B",
        "pref int KEY 1.5",
        "today 2026-13-01",
        "expect PlayerSave.timer != nan",
        "expect PlayerSave.timer != -Inf",
        "expect PlayerSave.timer != 1e400",
        "expect PlayerSave.timer == 18O",
        "expect position Player == 0 1.4 .5x",
        "until 1 PlayerSave.timer != infinity",
        "today 2026-02-30",
        "today 2025-02-29",
        "today 2026-04-31",
        "today 0000-01-01",
        "object A Nope",
        "restart now",
        "spawn HazardCoin",
    };
    for (const char* line : bad) {
        // A new run for each line, so the messages of one bad line cannot satisfy the checks of
        // the next.
        ScenarioRun r;
        EXPECT_FALSE(r.runner.parseText(std::string("step 1\n") + line + "\n")) << line;
        EXPECT_NE(r.err.str().find("t.scn:2: "), std::string::npos) << line << "\n" << r.err.str();
    }
}

// Numbers beyond what a command can carry out are refused before the run, with the range.
TEST(ScenarioLines, NumbersOutOfRangeAreRefusedWithTheRange) {
    // The values fail in different ways. 1e39 fits a double but not a float. 4294967297 is 2^32 +
    // 1 and would become 1 if it were cut to 32 bits. The long rows of nines with 23 digits do not
    // fit 64 bits either. Touch 10 is one past the last finger number. A wait may be 0, whereas
    // the limit of an until must be above it.
    const struct {
        const char* line;
        const char* range;
    } cases[] = {
        {"pref float k 1e39", "within a float's range"},
        {"pref float k -1e39", "within a float's range"},
        {"pref int k 4294967297", "from -2147483648 to 2147483647"},
        {"pref int k -2147483649", "from -2147483648 to 2147483647"},
        {"fps 1e-300", "from 1 to 1000"},
        {"fps 5000", "from 1 to 1000"},
        {"wait 1e20", "from 0 to 3600"},
        {"wait -1", "from 0 to 3600"},
        {"until 1e20 scene == \"x\"", "above 0 up to 3600"},
        {"step 99999999999", "from 0 to 10000000"},
        {"step 99999999999999999999999", "from 0 to 10000000"},
        {"seed 99999999999999999999999", "a whole number from 0"},
        {"place Player 1e39 0 0", "within a float's range"},
        {"pointer down 0 1e300", "within a float's range"},
        {"touch 3 move 1e300 0", "within a float's range"},
        {"touch 10 down 1 1", "from 0 to 9"},
        {"http http://x.test/ status 1e3", "from 100 to 599"},
        {"set PlayerSave.DARAHplayer 1e39", "within a float's range"},
        {"set PlayerSave.NOMORCHECKPOINT 3000000000", "from -2147483648 to 2147483647"},
        {"call Stall PlayerInventory.chooseKind 1e300", "whole number from -2147483648"},
    };
    for (const auto& c : cases) {
        ScenarioRun r;
        EXPECT_FALSE(r.runner.parseText(std::string("step 1\n") + c.line + "\n")) << c.line;
        EXPECT_NE(r.err.str().find("t.scn:2: "), std::string::npos) << c.line << "\n" << r.err.str();
        // The position alone is not enough: the message must also tell the reader which range is
        // allowed.
        EXPECT_NE(r.err.str().find(c.range), std::string::npos) << c.line << "\n" << r.err.str();
    }
}

// A misspelt command, type, field or operation names the nearest one.
TEST(ScenarioLines, MisspeltNamesSuggestTheNearest) {
    // The type and the field are looked up separately, so a slip in either is found:
    // PlayerSaev.timer and PlayerSave.timr both lead to PlayerSave.timer. In the Teapot case the
    // newline right after the name shows that no suggestion is made when nothing is near.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"stpe 1", "unknown command stpe (did you mean step?)"},
        {"expect Player:PlayerSav.countPlayTime == true", "no component type PlayerSav (did you mean PlayerSave?)"},
        {"expect Player:PlayerSave.countPlaytime == true", "PlayerSave has no field countPlaytime (did you mean countPlayTime?)"},
        {"expect PlayerSave.timr == 1", "no shared field PlayerSave.timr (did you mean PlayerSave.timer?)"},
        {"expect enabled Player Rigidbdy == true", "no component type Rigidbdy (did you mean Rigidbody?)"},
        {"call Player PlayerSave.MULAIAKTIFPLAYERPERF", "no operation PlayerSave.MULAIAKTIFPLAYERPERF (did you mean PlayerSave.MULAIAKTIFPLAYERPREF?)"},
        {"set Player Rigidbody.mas 2", "Rigidbody has no field mas (did you mean mass?)"},
        {"expect PlayerSaev.timer == 1", "no shared field PlayerSaev.timer (did you mean PlayerSave.timer?)"},
        {"call Player PlayerSaev.MULAIAKTIFPLAYERPREF", "(did you mean PlayerSave.MULAIAKTIFPLAYERPREF?)"},
        {"object A BoxColider", "no component type BoxColider (did you mean BoxCollider?)"},
        {"expect Player:Teapot.spout == 1", "no component type Teapot\n"},
    };
    for (const auto& c : cases) {
        ScenarioRun r;
        EXPECT_FALSE(r.runner.parseText(std::string(c.line) + "\n")) << c.line;
        EXPECT_NE(r.err.str().find(c.message), std::string::npos) << c.line << "\n" << r.err.str();
    }
}

TEST(ScenarioLines, EveryCommandOfTheLanguageIsAccepted) {
    ScenarioRun r;
    // One script whose lines lean on each other. Thing must exist before it is tagged, placed or
    // used for a spawn, and the copy of HazardCoin is expected at 1 2 3 because Thing was placed
    // there. The deleted preference S must read as none. The last lines leave level1 for an empty
    // scene and then restart into mainmenu, so a new line that needs Thing belongs above them.
    const char* good =
        "setting probeUrl http://probe.test/\n"
        "http http://probe.test/ text \"ok\"\n"
        "http http://x.test/* status 500\n"
        "http http://y.test/ fail \"refused\"\n"
        "http offline\n"
        "seed 7\n"
        "fps 30\n"
        "today 2026-12-29\n"
        "pref int KEY 3\n"
        "pref float F 2.5\n"
        "pref string S \"a b\"\n"
        "pref delete S\n"
        "pref int npaValue 0\n"
        "pref string SAVE_Tanggal_string 2026-12-29\n"
        "scene level1\n"
        "step 2\n"
        "wait 0.5\n"
        "key down W\n"
        "key up W\n"
        "key tap Keypad0\n"
        "pointer down 10 10\n"
        "pointer move 20 10\n"
        "pointer up 20 10\n"
        "touch 0 down 5 5\n"
        "touch 0 up 5 5\n"
        "object Thing BoxCollider PlayerSave\n"
        "object Thing/Child\n"
        "tag Thing Tester\n"
        "place Thing 1 2 3\n"
        "object Wall BoxCollider\n"
        "contact enter Thing Wall\n"
        "contact exit Thing Wall\n"
        "contact collide Thing Wall\n"
        "spawn HazardCoin Thing\n"
        "expect position HazardCoin == 1 2 3\n"
        "set PlayerSave.timer 99\n"
        "until 2 PlayerSave.timer == 99\n"
        "set Thing PlayerSave.countPlayTime true\n"
        "call Thing PlayerSave.MULAIAKTIFPLAYERPREF\n"
        "deactivate Thing/Child\n"
        "activate Thing/Child\n"
        "pause on\n"
        "pause off\n"
        "print scene\n"
        "expect PlayerSave.timer == 99\n"
        "expect Thing:PlayerSave.countPlayTime == true\n"
        "expect tag:Tester:PlayerSave.countPlayTime == true\n"
        "expect position Thing == 1 2 3\n"
        "expect position Thing y == 2\n"
        "expect active Thing/Child == true\n"
        "expect enabled Thing BoxCollider == true\n"
        "expect exists Nothing == false\n"
        "expect count tag:Tester == 1\n"
        "expect text Canvas/LevelText contains \"LEVEL\"\n"
        "expect pref KEY == 3\n"
        "expect pref F == 2.5\n"
        "expect pref S == none\n"
        "expect fetches http://never.test/ == 0\n"
        "expect opened == \"\"\n"
        "expect log contains \"\"\n"
        "expect log \"no such console line\" == 0\n"
        "expect prompt == none\n"
        "expect prompts == 0\n"
        "expect scene == \"level1\"\n"
        "scene test empty\n"
        "expect scene == \"test\"\n"
        "restart\n"
        "expect scene == \"mainmenu\"\n";
    // Parsing has to succeed before the run means anything, and its messages name the command that
    // was refused.
    ASSERT_TRUE(r.runner.parseText(good)) << r.err.str();
    EXPECT_TRUE(r.runner.run()) << r.err.str();
    // The result of "print scene" goes to the output stream, as the name, an equals sign and the
    // quoted value.
    EXPECT_NE(r.out.str().find("scene = \"level1\""), std::string::npos) << r.out.str();
}

TEST(ScenarioLines, AFailedExpectNamesLineExpectedAndFound) {
    ScenarioRun r;
    ASSERT_TRUE(r.runner.parseText("scene level1\nstep 1\nexpect PlayerSave.timer == 170\nexpect scene == \"x\"\n"));
    EXPECT_FALSE(r.runner.run());
    EXPECT_NE(r.err.str().find("t.scn:3: expect PlayerSave.timer == 170"), std::string::npos) << r.err.str();
    EXPECT_NE(r.err.str().find("found:    180"), std::string::npos) << r.err.str();
    EXPECT_EQ(r.err.str().find("t.scn:4"), std::string::npos) << "the run stops at the first failure";
}

// With keep-going every failed expect and until is reported and the run goes on to the
// end; any other failure still stops it.
TEST(ScenarioLines, KeepGoingReportsEveryFailedExpectation) {
    // By line: 3, 5, 6, 7 and 8 are expectations that fail, 4 holds, 9 clicks an object that does
    // not exist, and 10 would fail if it were reached. The line numbers in the cases below depend
    // on this order, so a line added here shifts them.
    const char* text =
        "scene level1\nstep 1\nexpect PlayerSave.timer == 170\nexpect scene == \"level1\"\n"
        "expect scene not-contains level\nuntil 0.1 exists Ghost == true\nexpect exists Ghost == true\n"
        "expect text Ghost == \"\"\nclick Nowhere\nexpect scene == \"x\"\n";
    struct Case {
        bool keepGoing;
        // Filled only when the run keeps going. In the plain mode the first failed expectation
        // counts as the stop instead, which is why that case has an empty list and stops at 3.
        std::vector<int> failed;  // lines of failed expectations
        int stoppedAt;
    } cases[] = {
        {false, {}, 3},
        {true, {3, 5, 6, 7, 8}, 9},
    };
    for (const auto& c : cases) {
        ScenarioRun r;
        r.runner.setKeepGoing(c.keepGoing);
        ASSERT_TRUE(r.runner.parseText(text));
        EXPECT_FALSE(r.runner.run());
        EXPECT_EQ(r.runner.failedExpectations(), c.failed) << r.err.str();
        EXPECT_EQ(r.runner.stoppedAt(), c.stoppedAt) << r.err.str();
        for (int line = 1; line <= 10; ++line) {
            const bool reported = r.err.str().find("t.scn:" + std::to_string(line) + ":") != std::string::npos;
            const bool failed = line == c.stoppedAt || std::find(c.failed.begin(), c.failed.end(), line) != c.failed.end();
            EXPECT_EQ(reported, failed) << "line " << line << "\n" << r.err.str();
        }
    }
    // Here the failed expectation is followed by a line that works, so the run gets to its end.
    // That gives 0 for the stopping line, yet run still returns false.
    ScenarioRun r;
    r.runner.setKeepGoing(true);
    ASSERT_TRUE(r.runner.parseText("scene level1\nexpect scene == \"x\"\nstep 1\n"));
    EXPECT_FALSE(r.runner.run()) << "a failed expectation fails the file at the end";
    EXPECT_EQ(r.runner.stoppedAt(), 0);
}

TEST(ScenarioLines, UntilRunsFramesUntilTheExpectationHoldsOrTimeRunsOut) {
    ScenarioRun r;
    // The play clock's seconds reach 2 after two seconds; 5 never comes within 3.
    ASSERT_TRUE(r.runner.parseText("scene level1\nuntil 3 PlayerSave.detik == 2\nexpect PlayerSave.detik == 2\n"
                                   "until 3 PlayerSave.detik == 9\n"));
    // The first until ends as soon as the clock shows 2, and the expect after it sees that same
    // value. The second until then has 3 more seconds, which bring the clock to 2 + 3 = 5, short
    // of 9. The message therefore reports 5, the value found when time ran out.
    EXPECT_FALSE(r.runner.run());
    EXPECT_NE(r.err.str().find("t.scn:4: until 3 PlayerSave.detik == 9"), std::string::npos) << r.err.str();
    EXPECT_NE(r.err.str().find("expected within 3 s"), std::string::npos) << r.err.str();
    EXPECT_NE(r.err.str().find("found:    5"), std::string::npos) << r.err.str();
}

TEST(ScenarioLines, TagPathsPickTheNthTaggedObjectAndItsParts) {
    ScenarioRun r;
    // A, B and C stand at x 1, 2 and 3, so the position tells which one a path picked. Counting
    // starts at 1, and a path without a number means the first. The numbers 4 and 0 and the word x
    // find no object, which is an answer of false and not an error. Once A is inactive it is no
    // longer counted, so #2 moves from B to C.
    ASSERT_TRUE(r.runner.parseText(
        "scene lot empty\nobject A\nobject B\nobject B/Part\nobject C\n"
        "tag A crowd\ntag B crowd\ntag C crowd\nplace A 1 0 0\nplace B 2 0 0\nplace C 3 0 0\n"
        "expect position tag:crowd x == 1\nexpect position tag:crowd#1 x == 1\nexpect position tag:crowd#3 x == 3\n"
        "expect exists tag:crowd#2/Part == true\nexpect exists tag:crowd#1/Part == false\n"
        "expect exists tag:crowd#4 == false\nexpect exists tag:crowd#0 == false\nexpect exists tag:crowd#x == false\n"
        "deactivate A\nexpect position tag:crowd#2 x == 3\n"));
    EXPECT_TRUE(r.runner.run()) << r.err.str();
}

TEST(ScenarioLines, UntilWaitsForAnObjectStillToCome) {
    ScenarioRun r;
    // Nothing ever creates Later: the wait runs out and names what was missing.
    ASSERT_TRUE(r.runner.parseText("scene level1\nuntil 0.5 active Later == true\n"));
    // While an until is running, a missing object counts as a condition that does not hold yet. It
    // becomes a failure only when the half second is over.
    EXPECT_FALSE(r.runner.run());
    EXPECT_NE(r.err.str().find("expected within 0.5 s: active Later == true"), std::string::npos) << r.err.str();
    EXPECT_NE(r.err.str().find("found:    no object at Later"), std::string::npos) << r.err.str();
}

// Scenario objects nest no deeper than a scene file's: a long file of nested objects would
// otherwise run waking and finding out of stack.
TEST(ScenarioLines, ObjectsNestNoDeeperThanASceneFiles) {
    std::string text = "scene empty empty\nobject A\n";
    std::string path = "A";
    // Each pass adds one level, and level n is created on script line n + 2, after the scene line
    // and the root. The loop goes one level past the limit.
    for (int level = 1; level <= kMaxObjectDepth + 1; ++level) {
        path += "/A";
        text += "object " + path + "\n";
    }
    ScenarioRun r;
    // The nesting passes the parser; the limit applies when the objects are created.
    ASSERT_TRUE(r.runner.parseText(text));
    EXPECT_FALSE(r.runner.run());
    EXPECT_EQ(r.runner.stoppedAt(), kMaxObjectDepth + 3) << r.err.str();
    // The 64 is spelled out here while the loop uses the constant, so a change to kMaxObjectDepth
    // means changing this text too.
    EXPECT_NE(r.err.str().find("objects nest at most 64 levels below their root"), std::string::npos) << r.err.str();
}

// A wait in a course under a prompt fails, naming the prompt that holds the round.
TEST(ScenarioLines, AWaitUnderAPromptNamesThePrompt) {
    ScenarioRun r;
    ASSERT_TRUE(r.runner.parseText("http bundled\npref int npaValue 0\nseed 3\nscene level1\nstep 5\nexpect prompt == \"Panel_Dialog_Gambar\"\nwait 1\n"));
    EXPECT_FALSE(r.runner.run());
    EXPECT_NE(r.err.str().find("t.scn:7: wait 1\n  game time does not pass: the prompt Panel_Dialog_Gambar holds this scene's round"),
              std::string::npos)
        << r.err.str();
}

TEST(ScenarioLines, RuntimeErrorsFailTheRun) {
    // These lines are well formed, so parsing takes them. Whether an object or a template exists
    // is found out only when the line runs. Compare "spawn HazardCoin" without a place, which the
    // parser already refuses.
    const char* cases[] = {"click Nowhere", "expect text PlayerSave == \"\"", "contact enter PlayerSave Canvas", "expect Ghost:PlayerSave.countPlayTime == true",
                           "spawn NoSuchTemplate Player", "spawn HazardCoin Nowhere"};
    for (const char* line : cases) {
        ScenarioRun r;
        ASSERT_TRUE(r.runner.parseText(std::string("scene level1\n") + line + "\n")) << line;
        EXPECT_FALSE(r.runner.run()) << line;
        EXPECT_NE(r.err.str().find("t.scn:2:"), std::string::npos) << r.err.str();
    }
}

TEST(ScenarioFiles, BrokenContentExitsWithTwo) {
    // Each case writes these files over a small valid content folder.
    const struct {
        const char* name;
        // Pairs of a path inside the content folder and the text to write there. A path that ends
        // in a slash stands for a folder to be made instead, and its text is unused.
        std::vector<std::pair<std::string, std::string>> files;
        const char* error;
    } cases[] = {
        {"a bad field", {{"scenes/a.json", R"({"objects": [{"name": 5}]})"}}, "a.json: /objects/0/name: expected a non-empty name"},
        {"a number beyond a double in a scene", {{"scenes/a.json", R"({"objects": [{"name": "A", "position": [0, 1e400, 0]}]})"}},
         "a.json: /objects/0/position/1: expected a number within a double's range, found 1e400"},
        {"a number beyond a float in a scene", {{"scenes/a.json", R"({"objects": [{"name": "A", "position": [0, 1e300, 0]}]})"}},
         "a.json: /objects/0/position (A): expected a vector"},
        {"a number beyond a double in a template", {{"templates/T.json", R"({"name": "T", "scale": [1, 1, -1e999]})"}},
         "T.json: /scale/2: expected a number within a double's range"},
        {"a number beyond a double in the settings", {{"settings.json", R"({"httpTotalTimeout": 1e400})"}},
         "settings.json: /httpTotalTimeout: expected a number within a double's range"},
        {"a timeout beyond what a request can wait", {{"settings.json", R"({"httpTotalTimeout": 1e300})"}},
         "settings.json: /httpTotalTimeout: expected seconds from 0 to 3600, found 1e+300"},
        {"a negative body cap", {{"settings.json", R"({"httpMaxBody": "-5"})"}}, "settings.json: /httpMaxBody: expected bytes from 0 to 1000000000"},
        {"a number beyond a double in the build list", {{"build.json", R"({"scenes": ["a", 1e400]})"}},
         "build.json: /scenes/1: expected a number within a double's range"},
        {"a scene outside the content folder", {{"build.json", R"({"scenes": ["a", "../../outside"]})"}},
         "build.json: /scenes/1: expected a plain name"},
        {"a scene name with a separator", {{"build.json", R"({"scenes": ["a", "sub/b"]})"}}, "build.json: /scenes/1: expected a plain name"},
        {"a hidden scene name", {{"build.json", R"({"scenes": [".a"]})"}}, "build.json: /scenes/0: expected a plain name"},
        {"a scene template with a separator", {{"scenes/a.json", R"({"templates": [{"name": ".."}]})"}},
         "a.json: /templates/0/name (template ..): expected a template named a plain name"},
        {"a template file with an odd name", {{"templates/.T.json", R"({"name": "T"})"}}, ".T.json: /: expected a template file named a plain name"},
        {"a folder in place of a scene", {{"scenes/a.json/", ""}}, "a.json: is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fs::temp_directory_path() / ("lompat-broken-" + std::to_string(::getpid()));
        // Every case uses the same folder name, so it is emptied first and no file from an earlier
        // case can cause the error.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
        // A small content folder that is valid by itself: a build list with one scene, empty
        // settings and a scene without objects. Any error then comes from the files of the case.
        // Each unnamed stream is closed at the end of its statement, so the files are complete
        // before the run.
        std::ofstream(dir / "build.json") << R"({"scenes": ["a"]})";
        std::ofstream(dir / "settings.json") << "{}";
        std::ofstream(dir / "scenes/a.json") << R"({"objects": []})";
        std::ofstream(dir / "s.scn") << "step 1\n";
        for (const auto& [file, text] : c.files) {
            if (file.back() == '/') {
                // The file a.json from the valid set must go first, since a folder cannot be
                // created where a regular file of that name stands.
                fs::remove(dir / file.substr(0, file.size() - 1));
                fs::create_directories(dir / file);
            } else {
                std::ofstream(dir / file) << text;
            }
        }
        std::ostringstream out, err;
        // The options are filled by position, the store path first and the content folder second,
        // so a change to the order of those fields would break this call. Code 2 sets broken
        // content apart from the 1 that a failing script gives.
        EXPECT_EQ(runScenarioFile((dir / "s.scn").string(), {"", dir.string()}, out, err), 2);
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        fs::remove_all(dir);
    }
}

// A store path that is a folder is refused before anything runs, and the folder is left as it is.
TEST(ScenarioFiles, AStoreThatIsAFolderIsRefused) {
    fs::path dir = fs::temp_directory_path() / ("lompat-store-folder-" + std::to_string(::getpid()));
    // The inner folder makes the store folder non-empty, so the check further down can show that
    // its contents survive the refusal.
    fs::create_directories(dir / "store" / "inner");
    std::ofstream(dir / "s.scn") << "step 1\n";
    std::ostringstream out, err;
    EXPECT_EQ(runScenarioFile((dir / "s.scn").string(), {(dir / "store").string()}, out, err), 2);
    EXPECT_NE(err.str().find((dir / "store").string() + " is a folder, not a file"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_directory(dir / "store" / "inner"));
    // Exactly two entries belong here, the script and the store folder. A third would be a
    // leftover from the refused run.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u) << "nothing is moved aside or written beside it";
    fs::remove_all(dir);
}

// Several files: one line each, then "N passed, N failed"; the exit code is the highest of
// the files', and broken content stops the run, since it is the same for every file.
TEST(ScenarioFiles, SeveralFilesGiveOneLineEachAndAClosingLine) {
    fs::path dir = fs::temp_directory_path() / ("lompat-multi-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::pair<const char*, const char*> files[] = {
        {"pass.scn", "scene level1\nexpect scene == \"level1\"\n"},
        {"fail.scn", "scene level1\nexpect scene == \"x\"\nexpect scene == \"y\"\n"},
        {"malformed.scn", "jump\nstep 1\nfps 0\n"},
        {"stuck.scn", "scene level1\nclick Nowhere\n"},
    };
    for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
    const std::string d = dir.string() + "/";
    struct Case {
        std::vector<std::string> files;
        bool keepGoing;
        std::string contentDir;
        int code;
        // Compared with the whole output, so an extra line or another order fails too.
        std::string out;
    } cases[] = {
        {{"pass.scn"}, false, LOMPAT_CONTENT_DIR, 0, "passed " + d + "pass.scn\n1 passed, 0 failed\n"},
        {{"pass.scn", "fail.scn", "pass.scn"}, false, LOMPAT_CONTENT_DIR, 1,
         "passed " + d + "pass.scn\nfailed " + d + "fail.scn (stopped at line 2)\npassed " + d + "pass.scn\n2 passed, 1 failed\n"},
        {{"fail.scn"}, true, LOMPAT_CONTENT_DIR, 1, "failed " + d + "fail.scn (2 failed expectations: lines 2, 3)\n0 passed, 1 failed\n"},
        {{"malformed.scn", "stuck.scn"}, false, LOMPAT_CONTENT_DIR, 1,
         "failed " + d + "malformed.scn (2 malformed lines)\nfailed " + d + "stuck.scn (stopped at line 2)\n0 passed, 2 failed\n"},
        {{"pass.scn", "fail.scn", "pass.scn"}, false, d + "no-content", 2,
         "failed " + d + "pass.scn (broken content or set-up)\n0 passed, 1 failed, 2 not run\n"},
    };
    // A file listed twice is run and counted twice, hence "2 passed, 1 failed" for three paths. In
    // the last case the content folder was never created: the first file counts as failed, the
    // other two as not run, and the code is 2.
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (const auto& f : c.files) paths.push_back(d + f);
        std::ostringstream out, err;
        RunOptions options;
        options.contentDir = c.contentDir;
        options.keepGoing = c.keepGoing;
        EXPECT_EQ(runScenarioFiles(paths, options, out, err), c.code) << c.out;
        EXPECT_EQ(out.str(), c.out);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lompat
