/*
 * Exercises a store of int, float and string preferences kept in one JSON file, along with the
 * number-to-text helper. The fixture tests give a store a path in a scratch folder, change it, and
 * then judge the outcome from the store's own answers, the bytes and names on disk, and the
 * captured log lines. The log is shared by the whole process, so tests clear it before the step
 * whose messages they count. Many stores live in an inner scope because the destructor saves too,
 * and the checks after the scope must see that final state.
 */
#include "engine/platform/pref_store.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstdio>

#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/platform/file_bytes.h"

namespace lompat {
namespace {

namespace fs = std::filesystem;

using testing::readBytes;
using testing::writeBytes;

// Comparing bit patterns is stricter than ==, which treats -0.0 and 0.0 as equal. A sign lost on
// the way through the store would go unnoticed with a plain float comparison.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Files next to `target` that a corrupt load moved aside.
std::vector<fs::path> asideFiles(const fs::path& target) {
    // The folder must exist, as directory_iterator throws otherwise. The order of the result is
    // unspecified, so callers may not take the last entry for the newest.
    std::vector<fs::path> found;
    // Searching backwards from position 0 can match only at position 0, which makes rfind a
    // starts-with test. For prefs.json it accepts "prefs.json.corrupt-x" but not
    // "old-prefs.json.corrupt-x".
    const std::string prefix = target.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

// Temporary files of saves next to `target` (PATH.tmp-XXXXXX, or the older fixed PATH.tmp).
std::vector<fs::path> temporaries(const fs::path& target) {
    std::vector<fs::path> found;
    const std::string prefix = target.filename().string() + ".tmp";
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

// The int a key holds in the file as it is on disk, read without opening a second store
// (which would find the store in use): -1 without a file, -2 without the key.
int intOnDisk(const fs::path& path, const std::string& key) {
    if (!fs::exists(path)) return -1;
    // A malformed file or one without "ints" makes this throw, which fails the test instead of
    // passing for one of the negative results. Callers should store values other than -1 and -2 so
    // that the results stay distinct.
    const auto doc = nlohmann::json::parse(readBytes(path));
    const auto& ints = doc.at("ints");
    return ints.contains(key) ? ints.at(key).get<int>() : -2;
}

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines logged by an earlier test would otherwise break the checks that the log is empty
        // or holds exactly one line.
        Log::clear();
        dir_ = testing::newFolder("lompat-prefs-test");
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown and failing
        // a test that had passed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string file(const std::string& name = "prefs.json") const { return (dir_ / name).string(); }

    fs::path dir_;
};

using PrefStoreDeathTest = PrefStoreTest;

TEST_F(PrefStoreTest, DefaultsAndTypes) {
    // A case changes key "k" and then reads it through all three typed getters. Where the stored
    // type differs from the getter's, the expected value is the caller's default: after
    // setInt("k", 42), getFloat yields 7.5 and getString yields "dflt", with no conversion between
    // types.
    struct Case {
        const char* name;
        std::function<void(PrefStore&)> apply;
        int wantInt;
        float wantFloat;
        std::string wantString;
        bool wantKey;
    };
    // These defaults differ from 0 and the empty string, so a getter that ignored its second
    // argument would be caught.
    const int di = 7;
    const float df = 7.5f;
    const std::string ds = "dflt";
    const std::vector<Case> cases = {
        {"absent", [](PrefStore&) {}, di, df, ds, false},
        {"int", [](PrefStore& s) { s.setInt("k", 42); }, 42, df, ds, true},
        {"float", [](PrefStore& s) { s.setFloat("k", 2.25f); }, di, 2.25f, ds, true},
        {"string", [](PrefStore& s) { s.setString("k", "x"); }, di, df, "x", true},
        {"empty string", [](PrefStore& s) { s.setString("k", ""); }, di, df, "", true},
        {"int replaced by string", [](PrefStore& s) { s.setInt("k", 1); s.setString("k", "x"); }, di, df, "x", true},
        {"string replaced by float", [](PrefStore& s) { s.setString("k", "x"); s.setFloat("k", 0.5f); }, di, 0.5f, ds, true},
        {"float replaced by int", [](PrefStore& s) { s.setFloat("k", 0.5f); s.setInt("k", -3); }, -3, df, ds, true},
        {"deleted", [](PrefStore& s) { s.setInt("k", 1); s.deleteKey("k"); }, di, df, ds, false},
        {"all deleted", [](PrefStore& s) { s.setInt("k", 1); s.deleteAll(); }, di, df, ds, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefStore store;
        // The neighbour key shows that a change to "k" touches nothing else, and that deleteAll
        // reaches beyond "k".
        store.setInt("other", 99);
        c.apply(store);
        EXPECT_EQ(store.getInt("k", di), c.wantInt);
        EXPECT_EQ(bits(store.getFloat("k", df)), bits(c.wantFloat));
        EXPECT_EQ(store.getString("k", ds), c.wantString);
        EXPECT_EQ(store.hasKey("k"), c.wantKey);
        EXPECT_EQ(store.find("k").has_value(), c.wantKey);
        // One key, one value: a replaced value leaves nothing behind.
        EXPECT_EQ(store.entries().size(), (c.wantKey ? 1u : 0u) + (store.hasKey("other") ? 1u : 0u));
        // The name is wrapped in a std::string so that the text is compared; != between two char
        // pointers would compare addresses.
        if (std::string(c.name) != "all deleted") {
            EXPECT_EQ(store.getInt("other"), 99);
        }
    }
    PrefStore store;
    // Without a second argument the getters fall back to zero or the empty string.
    EXPECT_EQ(store.getInt("nope"), 0);
    EXPECT_EQ(store.getFloat("nope"), 0.f);
    EXPECT_EQ(store.getString("nope"), "");
}

TEST_F(PrefStoreTest, InMemoryStoreNeverWrites) {
    const fs::path before = fs::current_path();
    // A store without a path might still write to some relative name. Working from the empty
    // scratch folder makes such a file show up in the is_empty check below.
    fs::current_path(dir_);
    {
        PrefStore store;
        store.setInt("a", 1);
        store.setString("b", "two");
        EXPECT_TRUE(store.dirty());
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.dirty());
        EXPECT_EQ(store.getInt("a"), 1);
        // This makes the store dirty again after the flush, so the ticks at 0 and 1000 and then
        // the destructor each meet a chance to write. The scope closes before the old working
        // folder is restored, so a write from the destructor would also land in dir_.
        store.setFloat("c", 3.f);
        store.tick(0);
        store.tick(1000);
    }
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(PrefStoreTest, PersistsAcrossRestart) {
    // Neither "not" nor "yet" exists, so the save has to create both parent folders.
    const std::string path = (dir_ / "not" / "yet" / "prefs.json").string();
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minus", -1}, {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
    // These values stress exact round trips: the extremes, a denormal, the neighbour of 1, and
    // numbers with no finite binary form. The literal 16777217 needs 25 bits and is already
    // rounded to 16777216 as a float, which is what must come back. JSON has no number for
    // infinity, so those entries need some other form on disk.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"third", 1.f / 3.f},
        {"pi", 3.14159265f},
        {"neg zero", -0.0f},
        {"big", 16777217.f},
        {"max", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"min normal", std::numeric_limits<float>::min()},
        {"denorm", std::numeric_limits<float>::denorm_min()},
        {"next after one", std::nextafter(1.f, 2.f)},
        {"inf", std::numeric_limits<float>::infinity()},
        {"neg inf", -std::numeric_limits<float>::infinity()},
    };
    // The control string passes its length, 9, because the constructor taking only a pointer would
    // stop at the embedded nul and keep just "nul".
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"unicode", "h\xC3\xA9llo \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAE"},
        {"quotes", "say \"hi\" and 'bye' \\ done"},
        {"lines", "one\ntwo\r\n\tthree"},
        {"control", std::string("nul\0here\x01", 9)},
        {"empty", ""},
    };
    {
        PrefStore store(path);
        EXPECT_TRUE(store.entries().empty());
        // The prefixes keep the three tables apart. Both ints and floats have a "max", and since a
        // key holds one value whatever its type, the later one would replace the earlier.
        for (const auto& [k, v] : ints) store.setInt("i." + k, v);
        for (const auto& [k, v] : floats) store.setFloat("f." + k, v);
        for (const auto& [k, v] : strings) store.setString("s." + k, v);
        // NaN sits outside the table because it is checked with isnan only; its exact bits are not
        // required to survive.
        store.setFloat("f.nan", std::numeric_limits<float>::quiet_NaN());
        store.setString("changed type", "was a string");
        store.setInt("changed type", 5);
        store.setInt("deleted", 1);
        store.deleteKey("deleted");
    }  // no flush: the destructor saves

    PrefStore store(path);
    // Loading is not a change, so a freshly opened store has nothing to save.
    EXPECT_FALSE(store.dirty());
    for (const auto& [k, v] : ints) EXPECT_EQ(store.getInt("i." + k, 12345), v) << k;
    for (const auto& [k, v] : floats) {
        // Checking presence first separates a lost key from a value that came back wrong.
        ASSERT_TRUE(store.find("f." + k).has_value()) << k;
        EXPECT_EQ(bits(store.getFloat("f." + k, 12345.f)), bits(v)) << k;
    }
    for (const auto& [k, v] : strings) EXPECT_EQ(store.getString("s." + k, "missing"), v) << k;
    EXPECT_TRUE(std::isnan(store.getFloat("f.nan")));
    EXPECT_EQ(store.getInt("changed type"), 5);
    EXPECT_FALSE(store.hasKey("deleted"));
    // The extra 2 are "f.nan" and "changed type", giving 4 + 12 + 5 + 2 = 23. The deleted key must
    // not be counted.
    EXPECT_EQ(store.entries().size(), ints.size() + floats.size() + strings.size() + 2);
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();

    // The file is plain, indented, sorted JSON a person can read and diff.
    const std::string text = readBytes(path);
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc.at("format"), "lompat-prefs");
    EXPECT_EQ(doc.at("version"), 1);
    EXPECT_EQ(doc.at("ints").at("i.max"), std::numeric_limits<int>::max());
    EXPECT_EQ(doc.at("ints").at("changed type"), 5);
    EXPECT_FALSE(doc.at("strings").contains("changed type"));
    // This pins two-space indentation and sorted keys at once: "f.big" was not the first float
    // set, yet it sorts ahead of the others.
    EXPECT_NE(text.find("\n  \"floats\": {\n    \"f.big\""), std::string::npos) << text;
    // The float is written in its short form. Widened to a double first, 0.1f would print as
    // 0.10000000149011612. The comma is there because "f.third" sorts after "f.tenth".
    EXPECT_NE(text.find("\"f.tenth\": 0.1,"), std::string::npos) << text;
    // "i.min" was set before "i.max", so this order can only come from sorting.
    EXPECT_LT(text.find("\"i.max\""), text.find("\"i.min\""));
    EXPECT_TRUE(temporaries(path).empty());
}

// The parameter is the autosave delay, in the same unit as the times passed to tick.
class PrefStoreAutosaveTest : public PrefStoreTest, public ::testing::WithParamInterface<double> {};

TEST_P(PrefStoreAutosaveTest, SavesOnceTheDelayHasPassedSinceTheFirstChange) {
    const double delay = GetParam();
    PrefStore::Options options;
    // For 3 the options stay untouched, so the same timings prove the default delay. The exact
    // comparison is sound because 3.0 is representable and is passed in as that very literal.
    if (delay != 3.0) options.autosaveDelay = delay;  // 3 checks the default
    const std::string path = file();
    const auto onDisk = [&](const char* key) { return intOnDisk(path, key); };

    PrefStore store(path, options);
    store.tick(50);
    // Ten delays go by on a clean store, which shows that time alone triggers no save. With a
    // delay of 3 the ticks fall at 50 and 80.
    store.tick(50 + 10 * delay);
    EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing to write";

    store.setInt("a", 1);
    store.tick(100);  // the first tick after the change starts the clock
    store.setInt("a", 2);
    store.tick(100 + delay / 2);  // a later change does not restart it
    // With a delay of 3 the ticks come at 100, 101.5, 102.97 and 103. Had the second setInt
    // restarted the clock, the save at 103 would not happen.
    store.tick(100 + delay * 0.99);
    EXPECT_EQ(onDisk("a"), -1);
    EXPECT_TRUE(store.dirty());
    // Exactly the full delay is enough, so the bound is inclusive. The file then holds 2, the
    // value at the time of the save, not the one that started the clock.
    store.tick(100 + delay);
    EXPECT_EQ(onDisk("a"), 2);
    EXPECT_FALSE(store.dirty());

    store.setInt("a", 2);  // same value: nothing new to save
    EXPECT_FALSE(store.dirty());
    store.setInt("a", 3);
    // The save must have reset the clock. If it still counted from 100, this tick would save at
    // once and the next check would read 3. With a delay of 20 the ticks are 200, 219.8 and 230,
    // and only the last one saves.
    store.tick(200);
    store.tick(200 + delay * 0.99);
    EXPECT_EQ(onDisk("a"), 2);
    store.tick(200 + delay * 1.5);
    EXPECT_EQ(onDisk("a"), 3);
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
}

INSTANTIATE_TEST_SUITE_P(Delays, PrefStoreAutosaveTest, ::testing::Values(3.0, 0.5, 20.0));

// GoogleTest runs suites whose name ends in DeathTest ahead of the others, which is why this test
// uses the alias of the fixture.
TEST_F(PrefStoreDeathTest, CrashBeforeRenameKeepsTheOldStore) {
    // The child must inherit this test's directory, not re-create its own.
    struct StyleGuard {
        // This initialiser runs before the constructor body, so it captures the style before it is
        // overwritten. The destructor puts it back even when an ASSERT returns early. The "fast"
        // style forks and runs the statement straight away instead of starting the test program
        // again.
        std::string old = GTEST_FLAG_GET(death_test_style);
        StyleGuard() { GTEST_FLAG_SET(death_test_style, "fast"); }
        ~StyleGuard() { GTEST_FLAG_SET(death_test_style, old); }
    } style;
    const std::string path = file();
    {
        PrefStore store(path);
        store.setInt("level", 1);
        store.setString("name", "old");
        ASSERT_TRUE(store.flush());
    }
    // The reference bytes are taken after the first store is gone, so its destructor cannot alter
    // the file behind them.
    const std::string oldBytes = readBytes(path);

    // The statement runs in a child process and leaves this process's memory untouched; only the
    // files tell what happened. _exit skips destructors, so the child's store gets no chance to
    // save or tidy up, just as in a crash. Code 0 comes from the hook that runs once the temporary
    // file is written, and 3 means flush returned without stopping there.
    EXPECT_EXIT(
        {
            PrefStore::Options options;
            options.afterTempWritten = [] { ::_exit(0); };
            PrefStore store(path, options);
            store.setInt("level", 2);
            store.setString("name", "new");
            store.flush();
            // Reaching here means the seam was never called: exit with a code the check rejects.
            ::_exit(3);
        },
        ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(readBytes(path), oldBytes);
    // The child got as far as the complete temporary file.
    const auto left = temporaries(path);
    ASSERT_EQ(left.size(), 1u);
    // The new value in the leftover file shows that the stop came after the content was written,
    // so only the rename was missing.
    EXPECT_NE(readBytes(left[0]).find("\"new\""), std::string::npos);

    // From here on only messages from reopening after the crash count, and there should be none: a
    // leftover temporary file is not worth a warning.
    Log::clear();
    {
        PrefStore store(path);
        EXPECT_EQ(store.getInt("level"), 1);
        EXPECT_EQ(store.getString("name"), "old");
        store.setInt("level", 3);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
    EXPECT_EQ(PrefStore(path).getInt("level"), 3);
    EXPECT_TRUE(temporaries(path).empty()) << "the next store to hold the lock clears what a crash left";
}

TEST_F(PrefStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    // This is a well-formed store with one entry per section. It serves as raw material for the
    // truncated case, which keeps its first half.
    const std::string valid = R"({"format":"lompat-prefs","version":1,"ints":{"a":1},"floats":{"b":2.5},"strings":{"c":"x"}})";
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // part of the log line saying what is wrong
    };
    // Wraps a body in a correct header so that only the body can be at fault. For example,
    // "ints":[1,2] becomes {"format":"lompat-prefs","version":1,"ints":[1,2]}.
    const auto store = [](const std::string& body) { return R"({"format":"lompat-prefs","version":1,)" + body + "}"; };
    // The numeric cases sit on different limits. 1e400 is beyond a double (about 1.8e308), while
    // 1e39 fits a double but not a float (about 3.4e38), and 3000000000 exceeds the int maximum of
    // 2147483647. The garbage string passes its length, 14, because it begins with a nul byte.
    const std::vector<Case> cases = {
        {"garbage bytes", std::string("\x00\xff\xfe garbage \x01\x02", 14), "syntax error at line 1, column"},
        {"truncated", valid.substr(0, valid.size() / 2), "syntax error at line 1, column"},
        {"number beyond a double", store(R"("floats":{"b":1e400})"), "/floats/b: expected a number within a double's range"},
        {"int beyond a double", store(R"("ints":{"a":-1e999})"), "/ints/a"},
        {"empty file", "", "empty"},
        {"bad utf-8", store(R"("strings":{"c":")" + std::string("\xff\xfe") + R"("})"), "syntax error"},
        {"int is a string", store(R"("ints":{"a":"5"})"), "int entry \"a\""},
        {"int has a fraction", store(R"("ints":{"a":1.5})"), "int entry \"a\""},
        {"int out of range", store(R"("ints":{"a":3000000000})"), "int entry \"a\""},
        {"float is a word", store(R"("floats":{"b":"fast"})"), "float entry \"b\""},
        {"float out of range", store(R"("floats":{"b":1e39})"), "float entry \"b\""},
        {"string is a number", store(R"("strings":{"c":3})"), "string entry \"c\""},
        {"key in two sections", store(R"("ints":{"k":1},"strings":{"k":"1"})"), "key \"k\" is in both"},
        {"section not an object", store(R"("ints":[1,2])"), "\"ints\" is not an object"},
        {"unknown member", store(R"("extra":{})"), "unexpected member \"extra\""},
        {"wrong format marker", R"({"format":"other-prefs","version":1})", "format marker"},
        {"no format marker", R"({"version":1,"ints":{}})", "format marker"},
        {"future version", R"({"format":"lompat-prefs","version":2})", "unsupported version 2"},
        {"top level array", "[1,2,3]", "top level"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // A folder per case keeps the moved-aside files of one case out of the counts of the next.
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directory(sub);
        const std::string path = (sub / "prefs.json").string();
        writeBytes(path, c.bytes);

        Log::clear();
        std::vector<fs::path> aside;
        {
            PrefStore first(path);
            EXPECT_TRUE(first.entries().empty());
            // The store starts empty but clean, so merely opening a corrupt file does not lead to
            // an empty file being written in its place.
            EXPECT_FALSE(first.dirty());
            ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
            const std::string line = Log::lines()[0];
            EXPECT_NE(line.find(path + " is corrupt"), std::string::npos) << line;
            EXPECT_NE(line.find(c.problem), std::string::npos) << line;
            // The bytes at fault may contain anything, but the report must stay on one line.
            EXPECT_EQ(line.find('\n'), std::string::npos);
            // The file is moved, not copied: nothing remains at the path until the next save.
            EXPECT_FALSE(fs::exists(path));
            aside = asideFiles(path);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_NE(line.find("kept aside as " + aside[0].string()), std::string::npos) << line;
            EXPECT_EQ(readBytes(aside[0]), c.bytes);

            // Saving the fresh store leaves the kept copy alone.
            first.setInt("fresh", 1);
            ASSERT_TRUE(first.flush());
        }
        EXPECT_EQ(PrefStore(path).getInt("fresh"), 1);

        // The same corruption again (most likely in the same second) gets its own name.
        writeBytes(path, c.bytes + "again");
        Log::clear();
        PrefStore second(path);
        EXPECT_TRUE(second.entries().empty());
        EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
        const auto both = asideFiles(path);
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(readBytes(aside[0]), c.bytes);
        // Directory order says nothing about age, so the newer file is whichever one is not the
        // known first copy.
        const fs::path newer = both[0] == aside[0] ? both[1] : both[0];
        EXPECT_EQ(readBytes(newer), c.bytes + "again");
    }
}

TEST_F(PrefStoreTest, UnreadableFileIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path&)> checkAside;  // the thing moved aside is the original
        const char* problem;
    };
    // The link points to its own name, so opening it fails with a loop error. Its target is stored
    // as the relative text "prefs.json", which a rename leaves unchanged; that is how checkAside
    // recognises the original link rather than a copy.
    const std::vector<Case> cases = {
        {"symlink loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         [](const fs::path& a) {
             ASSERT_TRUE(fs::is_symlink(a));
             EXPECT_EQ(fs::read_symlink(a), fs::path("prefs.json"));
         },
         "cannot be read"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directory(sub);
        const fs::path path = sub / "prefs.json";
        c.make(path);

        Log::clear();
        PrefStore store(path.string());
        EXPECT_TRUE(store.entries().empty());
        ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
        EXPECT_NE(Log::lines()[0].find(path.string() + " is corrupt"), std::string::npos) << Log::lines()[0];
        EXPECT_NE(Log::lines()[0].find(c.problem), std::string::npos) << Log::lines()[0];
        const auto aside = asideFiles(path);
        ASSERT_EQ(aside.size(), 1u);
        c.checkAside(aside[0]);

        // With the link out of the way the path is free again, so a normal save and reload must
        // work.
        store.setInt("a", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(PrefStore(path.string()).getInt("a"), 1);
    }
}

// A folder, device or socket at the store's path is someone else's: refused, never moved or
// written over, whatever the store is told to save.
TEST_F(PrefStoreTest, PathThatIsNotAFileIsRefusedAndLeftAlone) {
    // The make function creates the obstacle and returns the path to open, because the device case
    // lies outside the scratch folder. The kind is the wording expected in the refusal.
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& sub)> make;  // returns the store path
        const char* kind;
    };
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& sub) { fs::create_directories(sub / "prefs.json" / "inner"); return sub / "prefs.json"; },
         "a folder"},
        {"link to a folder",
         [](const fs::path& sub) {
             fs::create_directories(sub / "real");
             fs::create_directory_symlink("real", sub / "prefs.json");
             return sub / "prefs.json";
         },
         "a folder"},
        {"pipe",
         [](const fs::path& sub) {
             EXPECT_EQ(::mkfifo((sub / "prefs.json").c_str(), 0600), 0);
             return sub / "prefs.json";
         },
         "a pipe"},
        {"socket",
         [](const fs::path& sub) {
             const fs::path p = sub / "prefs.json";
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // sun_path is a small fixed array and snprintf cuts off what does not fit, which
             // would bind a different path from the one returned. Binding creates the socket file,
             // and it stays after the descriptor is closed.
             std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             ::close(fd);
             return p;
         },
         "a socket"},
        {"device", [](const fs::path&) { return fs::path("/dev/null"); }, "a device"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Short names: a socket path must fit in sun_path.
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directory(sub);
        const fs::path path = c.make(sub);
        // status follows links, so for the linked folder this records the folder type, which is
        // also what the store is expected to report.
        const auto before = fs::status(path).type();

        Log::clear();
        {
            PrefStore store(path.string());
            EXPECT_NE(store.refused().find(path.string() + " is " + c.kind), std::string::npos) << store.refused();
            EXPECT_TRUE(store.entries().empty());
            store.setInt("a", 1);
            // The refusal holds for saving too: flush reports failure, and the destructor that
            // follows must also leave the path alone.
            EXPECT_FALSE(store.flush());
        }
        EXPECT_EQ(fs::status(path).type(), before);
        // The device's parent is /dev, not the case's own folder, so the search for moved-aside
        // files is skipped there.
        if (path.parent_path() == sub) {
            EXPECT_TRUE(asideFiles(path).empty());
        }
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
        // symlink_status looks at the name itself, so even a dangling link left under the lock
        // name would be found.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path.string() + ".lock"))) << "no lock file beside what is not a store";
    }
}

// A store reached through a symbolic link is the linked file: a save replaces that file and
// leaves the link a link, so the values are found through either name afterwards.
TEST_F(PrefStoreTest, LinkedStoreIsSavedIntoTheFileTheLinkLeadsTo) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& sub)> make;  // makes sub/prefs.json lead to the store
        const char* real;                               // the store file, relative to sub
        bool existed;                                   // it held a value before
    };
    // A relative link target is resolved from the folder holding the link, not from the working
    // folder. So "data/real.json" leads to sub/data/real.json wherever the test runs.
    const std::vector<Case> cases = {
        {"absolute link", [](const fs::path& sub) { fs::create_symlink(sub / "real.json", sub / "prefs.json"); }, "real.json", true},
        {"relative link into a folder",
         [](const fs::path& sub) {
             fs::create_directory(sub / "data");
             fs::create_symlink("data/real.json", sub / "prefs.json");
         },
         "data/real.json", true},
        {"chain of links",
         [](const fs::path& sub) {
             fs::create_symlink("real.json", sub / "middle.json");
             fs::create_symlink("middle.json", sub / "prefs.json");
         },
         "real.json", true},
        {"link to a file not made yet", [](const fs::path& sub) { fs::create_symlink("later.json", sub / "prefs.json"); },
         "later.json", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directory(sub);
        c.make(sub);
        const fs::path real = sub / c.real;
        // The old value proves that the load went through the link. In the last case the target
        // does not exist yet, so "old" reads as 0 and the save has to create the file the link
        // names.
        if (c.existed) writeBytes(real, R"({"format":"lompat-prefs","version":1,"ints":{"old":1},"floats":{},"strings":{}})");
        const fs::path link = sub / "prefs.json";
        {
            PrefStore store(link.string());
            EXPECT_EQ(store.getInt("old"), c.existed ? 1 : 0);
            store.setInt("coins", 77);
            EXPECT_TRUE(store.flush());
        }
        // Renaming a temporary file onto the link's own name would replace the link with a regular
        // file. symlink_status does not follow links and so exposes that.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link is still a link";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
        // Leftovers are looked for beside the link and beside the real file, since a save could
        // have put its temporary file in either folder.
        EXPECT_TRUE(temporaries(link).empty());
        EXPECT_TRUE(temporaries(real).empty());
        // Opening by the real name shows that the values went into the linked file and that the
        // old entry survived the save.
        PrefStore again(real.string());
        EXPECT_EQ(again.getInt("coins"), 77);
        EXPECT_EQ(again.getInt("old"), c.existed ? 1 : 0);
    }
}

// A corrupt store behind a link is kept aside next to the file itself; the link stays.
TEST_F(PrefStoreTest, CorruptLinkedStoreIsKeptAsideWhereItLies) {
    fs::create_directory(dir_ / "data");
    writeBytes(dir_ / "data" / "real.json", "{ not json");
    fs::create_symlink("data/real.json", file());
    {
        PrefStore store(file());
        EXPECT_TRUE(store.entries().empty());
        store.setInt("coins", 5);
        EXPECT_TRUE(store.flush());
    }
    // The copy is expected in the data folder, beside the real file, and not beside the link.
    ASSERT_EQ(asideFiles(dir_ / "data" / "real.json").size(), 1u) << Log::joined();
    EXPECT_EQ(readBytes(asideFiles(dir_ / "data" / "real.json")[0]), "{ not json");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    EXPECT_EQ(PrefStore(file()).getInt("coins"), 5);
}

TEST_F(PrefStoreTest, AsideNameNeverReplacesAnExistingFile) {
    const std::string path = file();
    // Occupy every name the next few seconds could produce, and its first numbered variant.
    std::set<fs::path> decoys;
    const std::time_t now = std::time(nullptr);
    // Five seconds with two names each make ten decoys, so a load within that window finds both
    // its stamped name and the "-1" variant taken and must settle on another.
    for (int s = 0; s < 5; ++s) {
        const std::time_t t = now + s;
        std::tm local{};
        ASSERT_NE(::localtime_r(&t, &local), nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        for (const char* suffix : {"", "-1"}) {
            const fs::path decoy = path + ".corrupt-" + stamp + suffix;
            // A decoy contains its own path, so one that was overwritten or swapped with another
            // would no longer match its name.
            writeBytes(decoy, "decoy " + decoy.string());
            decoys.insert(decoy);
        }
    }
    writeBytes(path, "{ not json");
    PrefStore store(path);
    EXPECT_TRUE(store.entries().empty());
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    int kept = 0;
    for (const auto& f : asideFiles(path)) {
        if (decoys.count(f)) {
            EXPECT_EQ(readBytes(f), "decoy " + f.string());
        } else {
            EXPECT_EQ(readBytes(f), "{ not json");
            EXPECT_NE(Log::lines()[0].find(f.string()), std::string::npos);
            ++kept;
        }
    }
    // Exactly one file besides the decoys must hold the corrupt bytes, and the log line has to
    // name that file.
    EXPECT_EQ(kept, 1);
}

TEST_F(PrefStoreTest, MissingFileAndLeftoverTemporaryAreNotErrors) {
    const std::string path = file();
    {
        PrefStore store(path);
        EXPECT_TRUE(store.entries().empty());
        EXPECT_FALSE(store.dirty());
        // Flushing a store with no changes counts as success even though no file results.
        EXPECT_TRUE(store.flush());
    }
    EXPECT_FALSE(fs::exists(path)) << "an unchanged store writes nothing";

    // The "strings" section is absent, and a missing section is accepted as empty rather than
    // treated as corruption.
    writeBytes(path, R"({"format":"lompat-prefs","version":1,"ints":{"a":4},"floats":{"b":5}})");
    // The fixed-name temporary file holds cut-off JSON. Had it been read in place of the real
    // file, the values or the empty log would give it away.
    writeBytes(path + ".tmp", R"({"format":"lompat-pr)");
    PrefStore store(path);
    EXPECT_EQ(store.getInt("a"), 4);
    EXPECT_EQ(store.getFloat("b"), 5.f) << "a whole number is a fine float";
    EXPECT_TRUE(asideFiles(path).empty());
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
}

TEST_F(PrefStoreTest, UnwritableLocationFailsAndKeepsValues) {
    struct Case {
        const char* name;
        std::function<std::string(const fs::path&)> block;  // makes the obstacle, returns the store path
        std::function<void(const fs::path&)> unblock;
        int error;  // the OS error the log line must name
    };
    // A regular file stands where the parent folder should be, so using a path below it fails with
    // ENOTDIR. Such an obstacle does not depend on permissions, which a privileged user would
    // bypass.
    const std::vector<Case> cases = {
        {"parent is a file",
         [](const fs::path& d) {
             writeBytes(d / "blocker", "a file, not a directory");
             return (d / "blocker" / "prefs.json").string();
         },
         [](const fs::path& d) { fs::remove(d / "blocker"); }, ENOTDIR},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directory(sub);
        const std::string path = c.block(sub);
        std::string oldBytes;
        // Earlier contents can exist only where the parent is a real folder. With a plain file as
        // the parent, oldBytes stays empty and the comparison after the failed save is skipped.
        if (fs::is_directory(fs::path(path).parent_path())) {
            writeBytes(path, R"({"format":"lompat-prefs","version":1,"ints":{"v":1}})");
            oldBytes = readBytes(path);
        }

        Log::clear();
        PrefStore store(path);
        store.setInt("v", 2);
        store.setString("s", "kept");
        EXPECT_FALSE(store.flush());
        ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
        const std::string line = Log::lines()[0];
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(std::generic_category().message(c.error)), std::string::npos) << line;
        // A failed save must leave the store dirty with its values intact; otherwise later
        // attempts would have nothing to write.
        EXPECT_TRUE(store.dirty());
        EXPECT_EQ(store.getInt("v"), 2);
        EXPECT_EQ(store.getString("s"), "kept");
        if (!oldBytes.empty()) {
            EXPECT_EQ(readBytes(path), oldBytes);
        }

        // Autosave keeps retrying without repeating the same line every time.
        store.tick(0);
        store.tick(10);
        store.tick(20);
        EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
        EXPECT_TRUE(store.dirty());

        c.unblock(sub);
        // Removing the blocker leaves no parent folder at all, so this save must also create it.
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.dirty());
        PrefStore reread(path);
        EXPECT_EQ(reread.getInt("v"), 2);
        EXPECT_EQ(reread.getString("s"), "kept");
    }
}

TEST_F(PrefStoreTest, DefaultPathFollowsXdg) {
    // An unset variable and an empty one are different starting states, so the optional keeps them
    // apart for the restore at the end.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    // The environment belongs to the whole process. The loop uses EXPECT rather than ASSERT, so a
    // mismatch does not return early and skip the restore.
    const auto oldXdg = saved("XDG_DATA_HOME");
    const auto oldHome = saved("HOME");
    struct Case {
        std::optional<std::string> xdg, home;
        std::string want;
    };
    // An XDG_DATA_HOME that is empty or relative is ignored in favour of HOME. If HOME is unset or
    // empty as well, the path falls back to a file in the current folder, under a different name.
    const std::vector<Case> cases = {
        {"/data", "/home/u", "/data/lompat/prefs.json"},
        {std::nullopt, "/home/u", "/home/u/.local/share/lompat/prefs.json"},
        {"", "/home/u", "/home/u/.local/share/lompat/prefs.json"},
        {"relative/data", "/home/u", "/home/u/.local/share/lompat/prefs.json"},
        {"/data", std::nullopt, "/data/lompat/prefs.json"},
        {std::nullopt, std::nullopt, "./lompat-prefs.json"},
        {"relative", "", "./lompat-prefs.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("<unset>") + " / " + c.home.value_or("<unset>"));
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(PrefStore::defaultPath(), c.want);
    }
    put("XDG_DATA_HOME", oldXdg);
    put("HOME", oldHome);
}

TEST(NumberText, Table) {
    const std::vector<std::pair<int, std::string>> ints = {
        {0, "0"}, {42, "42"}, {-7, "-7"}, {std::numeric_limits<int>::min(), "-2147483648"},
        {std::numeric_limits<int>::max(), "2147483647"}};
    for (const auto& [v, want] : ints) EXPECT_EQ(numberText(v), want);

    // The text is the shortest that reads back as the same float, and the notation follows from
    // length. 0.0001 becomes "1e-04" with 5 characters against 6, while 100 stays "100" because
    // "1e+02" is longer. The smallest denormal is about 1.4e-45, but "1e-45" is enough to identify
    // it.
    const std::vector<std::pair<float, std::string>> floats = {
        {5.f, "5"},          {2.5f, "2.5"},         {-0.75f, "-0.75"},   {0.1f, "0.1"},
        {100.f, "100"},      {0.f, "0"},            {-0.f, "-0"},        {1.f / 3.f, "0.33333334"},
        {1e10f, "1e+10"},    {123456.7f, "123456.7"}, {16777216.f, "16777216"}, {0.0001f, "1e-04"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& [v, want] : floats) {
        const std::string text = numberText(v);
        EXPECT_EQ(text, want);
        float back = 0;
        // Reading the text back checks the table itself as well as the function. The bit
        // comparison makes "-0" return as negative zero, which == would not tell from "0".
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec, std::errc()) << text;
        EXPECT_EQ(bits(back), bits(v)) << text;
    }
}

}  // namespace
}  // namespace lompat
