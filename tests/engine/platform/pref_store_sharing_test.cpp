// The store against a second Lompat on the same file, and against what others leave in its
// folder: a second store never writes, a planted link is never followed, the file's mode is
// kept and a read-only store is not replaced.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/pref_store.h"
#include "tests/engine/platform/file_bytes.h"

namespace lompat {
namespace {

namespace fs = std::filesystem;

using testing::readBytes;
using testing::writeBytes;

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

std::string inUse(const std::string& path) {
    return "the preference store " + path + " is in use by another Lompat; this run will not save";
}

const char* const kStore = R"({"format":"lompat-prefs","version":1,"ints":{"coins":10,"skill":0},"floats":{},"strings":{}})";

class PrefStoreSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        dir_ = testing::newFolder("lompat-prefs-sharing");
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PrefStoreSharingTest, ASecondStoreOnTheSameFileReadsItButNeverWrites) {
    writeBytes(path_, kStore);
    std::optional<PrefStore> first(std::in_place, path_);
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
    {
        PrefStore second(path_);
        ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
        EXPECT_EQ(Log::lines()[0], inUse(path_));
        EXPECT_FALSE(second.maySave());
        EXPECT_EQ(second.getInt("coins"), 10) << "the second one plays with what is stored";

        // The first one buys a skill; the second one spends, forgets everything and saves.
        first->setInt("skill", 1);
        first->setInt("coins", 20);
        ASSERT_TRUE(first->flush());
        const std::string saved = readBytes(path_);
        second.setInt("coins", 0);
        second.deleteAll();
        EXPECT_FALSE(second.flush());
        second.tick(0);
        second.tick(100);
        EXPECT_TRUE(second.dirty());
        EXPECT_EQ(readBytes(path_), saved);
        EXPECT_EQ(Log::lines().size(), 1u) << "said once: " << Log::joined();
    }  // and it goes with its changes unsaved
    EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
    first->setInt("coins", 21);
    first.reset();
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));

    Log::clear();
    PrefStore next(path_);
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
    EXPECT_EQ(next.getInt("coins"), 21);
    EXPECT_EQ(next.getInt("skill"), 1);
}

// A store reached through a link is locked where the file is, so two names of one store
// are one store.
TEST_F(PrefStoreSharingTest, TwoNamesOfOneStoreShareItsLock) {
    writeBytes(path_, kStore);
    fs::create_symlink(path_, dir_ / "other.json");
    PrefStore first(path_);
    PrefStore second((dir_ / "other.json").string());
    EXPECT_TRUE(first.maySave());
    EXPECT_FALSE(second.maySave());
    EXPECT_FALSE(fs::exists(dir_ / "other.json.lock"));
}

TEST_F(PrefStoreSharingTest, TheLockGoesWithTheStoreSoAReopenSaves) {
    writeBytes(path_, kStore);
    {
        PrefStore first(path_);
        first.setInt("coins", 11);
    }  // saved and unlocked
    for (int reopen = 0; reopen < 3; ++reopen) {
        PrefStore again(path_);
        EXPECT_TRUE(again.maySave());
        EXPECT_EQ(again.getInt("coins"), 11 + reopen);
        again.setInt("coins", 12 + reopen);
        EXPECT_TRUE(again.flush());
    }
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
    EXPECT_EQ(PrefStore(path_).getInt("coins"), 14);
}

// The case that emptied stores: another Lompat saving in a loop while this one saves too,
// then a crash. This one never writes, and the other one's store loads whole afterwards.
TEST_F(PrefStoreSharingTest, AnotherProcessHoldingTheStoreKeepsItWholeThroughItsCrash) {
    writeBytes(path_, kStore);
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        PrefStore store(path_);
        const char byte = store.maySave() ? 'y' : 'n';
        if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
        for (int n = 0;; ++n) {
            store.setInt("coins", n);
            if (!store.flush()) ::_exit(3);
        }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, 'y') << "the child holds the store";

    {
        PrefStore mine(path_);
        EXPECT_FALSE(mine.maySave());
        for (int n = 0; n < 200; ++n) {
            mine.setInt("skill", n + 1);
            EXPECT_FALSE(mine.flush());
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    EXPECT_EQ(Log::lines()[0], inUse(path_));

    // The kernel let go of the dead child's lock; the store is whole and saves again.
    Log::clear();
    PrefStore after(path_);
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
    EXPECT_TRUE(after.maySave());
    EXPECT_EQ(after.getInt("skill", -1), 0) << "nothing of the second store reached the file";
    EXPECT_GE(after.getInt("coins", -1), 0);
    after.setInt("skill", 5);
    EXPECT_TRUE(after.flush());
}

// A store whose folder is not there yet makes the folder (and its lock) with its first save;
// a second one opened meanwhile does not replace the store the first one made.
TEST_F(PrefStoreSharingTest, AStoreInAFolderNotMadeYetIsLockedWithItsFirstSave) {
    const fs::path folder = dir_ / "new" / "deeper";
    const std::string path = (folder / "prefs.json").string();
    std::optional<PrefStore> first(std::in_place, path);
    PrefStore second(path);
    EXPECT_FALSE(fs::exists(dir_ / "new")) << "nothing is made before there is something to save";
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();

    first->setInt("coins", 3);
    ASSERT_TRUE(first->flush());
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
    first.reset();  // even with the lock free, the store there now is not the second one's to replace
    second.setInt("coins", 99);
    EXPECT_FALSE(second.flush());
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    EXPECT_EQ(Log::lines()[0], inUse(path));
    EXPECT_EQ(PrefStore(path).getInt("coins"), 3);
}

// Where no lock file can be made (its name is a folder, or a link planted there), the store
// is read, says so once, and is never written; nothing is made at the link's far end.
TEST_F(PrefStoreSharingTest, AStoreThatCannotBeLockedIsReadButNotSaved) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> block;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"the lock name is a folder", [](const fs::path& d) { fs::create_directory(d / "prefs.json.lock"); },
         "Is a directory"},
        {"a link at the lock name", [](const fs::path& d) { fs::create_symlink(d / "far" / "planted", d / "prefs.json.lock"); },
         "symbolic links"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path sub = dir_ / std::to_string(i);
        fs::create_directories(sub / "far");
        const std::string path = (sub / "prefs.json").string();
        writeBytes(path, kStore);
        c.block(sub);
        const auto names = namesIn(sub);

        Log::clear();
        {
            PrefStore store(path);
            EXPECT_FALSE(store.maySave());
            EXPECT_EQ(store.getInt("coins"), 10);
            ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
            const std::string line = Log::lines()[0];
            EXPECT_EQ(line.rfind("the preference store " + path + " cannot be locked (" + path + ".lock: ", 0), 0u) << line;
            EXPECT_NE(line.find(c.says), std::string::npos) << line;
            EXPECT_NE(line.find("; this run will not save"), std::string::npos) << line;
            store.setInt("coins", 0);
            EXPECT_FALSE(store.flush());
        }
        EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
        EXPECT_EQ(readBytes(path), kStore);
        EXPECT_EQ(namesIn(sub), names);
        EXPECT_TRUE(fs::is_empty(sub / "far"));

        // A corrupt store there is left where it is, not moved aside.
        writeBytes(path, "{ not json");
        Log::clear();
        PrefStore corrupt(path);
        EXPECT_EQ(Log::lines().size(), 2u) << Log::joined();
        EXPECT_NE(Log::joined().find("is corrupt"), std::string::npos) << Log::joined();
        EXPECT_EQ(readBytes(path), "{ not json");
        EXPECT_EQ(namesIn(sub), names);
    }
}

// A link planted at a temporary name (here the fixed one earlier versions used) is never
// opened: each save writes a new file of its own, beside the store, under a name no other
// save had, and renames it into place.
TEST_F(PrefStoreSharingTest, APlantedLinkAtTheTemporaryNameIsNotFollowed) {
    writeBytes(dir_ / "victim.txt", "keep me");
    writeBytes(path_, kStore);
    std::vector<std::string> seen;  // the temporary files of each save, as the seam finds them
    PrefStore::Options options;
    options.afterTempWritten = [&] {
        for (const std::string& name : namesIn(dir_)) {
            if (!name.starts_with("prefs.json.tmp")) continue;
            struct stat st {};
            ASSERT_EQ(::lstat((dir_ / name).c_str(), &st), 0);
            if (S_ISREG(st.st_mode)) seen.push_back(name);
        }
    };
    PrefStore store(path_, options);
    fs::create_symlink(dir_ / "victim.txt", path_ + ".tmp");
    fs::create_symlink(dir_ / "made-by-the-link.txt", path_ + ".tmp-link");
    for (int save = 0; save < 5; ++save) {
        store.setInt("coins", 30 + save);
        ASSERT_TRUE(store.flush()) << Log::joined();
    }
    EXPECT_EQ(readBytes(dir_ / "victim.txt"), "keep me");
    EXPECT_FALSE(fs::exists(dir_ / "made-by-the-link.txt"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path_ + ".tmp")));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 5u) << "a new name for every save";
    for (const std::string& name : seen) EXPECT_EQ(name.size(), std::string("prefs.json.tmp-XXXXXX").size()) << name;
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"prefs.json", "prefs.json.lock", "prefs.json.tmp", "prefs.json.tmp-link",
                                                     "victim.txt"}));
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
}

TEST_F(PrefStoreSharingTest, ASaveThatFailsLeavesNoTemporaryFile) {
    writeBytes(path_, kStore);
    PrefStore::Options options;
    // Between the temporary file and the rename, the store's name becomes a folder with a file in it.
    options.afterTempWritten = [&] {
        fs::remove(path_);
        fs::create_directories(fs::path(path_) / "inside");
    };
    PrefStore store(path_, options);
    store.setInt("coins", 40);
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
    EXPECT_NE(Log::lines()[0].find("renaming " + path_ + ".tmp-"), std::string::npos) << Log::lines()[0];
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
    EXPECT_TRUE(store.dirty());
}

TEST_F(PrefStoreSharingTest, TheModeOfTheStoreIsKept) {
    for (const mode_t mode : {0600, 0640, 0604, 0666}) {
        SCOPED_TRACE(mode);
        writeBytes(path_, kStore);
        ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
        PrefStore store(path_);
        store.setInt("coins", 50);
        ASSERT_TRUE(store.flush()) << Log::joined();
        EXPECT_EQ(modeOf(path_), mode);
        store.setInt("coins", 51);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(modeOf(path_), mode);
    }
    EXPECT_TRUE(Log::lines().empty()) << Log::joined();
}

// A store the player made read-only stays as it is, with one line that says why; once it is
// writable again the kept changes are saved.
TEST_F(PrefStoreSharingTest, AReadOnlyStoreIsNotReplaced) {
    for (const mode_t mode : {0444, 0400}) {
        SCOPED_TRACE(mode);
        writeBytes(path_, kStore);
        ASSERT_EQ(::chmod(path_.c_str(), mode), 0);
        const ino_t inode = inodeOf(path_);
        Log::clear();
        {
            PrefStore store(path_);
            EXPECT_EQ(store.getInt("coins"), 10);
            EXPECT_TRUE(Log::lines().empty()) << Log::joined();
            store.setInt("coins", 60);
            EXPECT_FALSE(store.flush());
            ASSERT_EQ(Log::lines().size(), 1u) << Log::joined();
            EXPECT_EQ(Log::lines()[0], "could not save preference store " + path_ +
                                           " (the file is read-only, so it is not replaced; make it writable to save); "
                                           "the changes are kept in memory");
            store.tick(0);
            store.tick(10);
            store.tick(20);
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(Log::lines().size(), 1u) << Log::joined();
            EXPECT_EQ(readBytes(path_), kStore);
            EXPECT_EQ(inodeOf(path_), inode);
            EXPECT_EQ(modeOf(path_), mode);
            EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));

            ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(PrefStore(path_).getInt("coins"), 60);
    }
}

}  // namespace
}  // namespace lompat
