// The store under SIGKILL: a child saves in a loop and is killed at random moments, again
// and again on the same file. After each kill the store loads cleanly and holds every key
// the child had saved, with the value saved or a later one.
#include "engine/platform/pref_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace lompat {
namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 64;
constexpr int kKills = 100;

std::string slotKey(int slot) { return "slot" + std::to_string(slot); }

// Save number n writes n into slot n % kSlots and "last"; both reach the disk in one save.
// Each save's number goes down the pipe once flush() has returned, so every reported
// number is on disk; the number saved just before a kill may not have been reported.
[[noreturn]] void saveUntilKilled(const std::string& path, int first, int report) {
    PrefStore store(path);
    for (int n = first;; ++n) {
        store.setInt(slotKey(n % kSlots), n);
        store.setInt("last", n);
        if (!store.flush()) ::_exit(3);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

TEST(PrefStoreCrash, EverySavedKeyHoldsAfterEachKill) {
    const fs::path dir = fs::temp_directory_path() / ("lompat-crash-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.json").string();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A kill comes a random time after a random number of saves (none: while it starts and
    // loads), so it lands at random moments of the save loop on a fast machine or a slow one.
    std::uniform_int_distribution<int> savesFirst(0, 3), delayUs(0, 2000);

    std::array<int, kSlots> atLeast;  // the last value reported for each slot, -1 before any
    atLeast.fill(-1);
    int next = 0, midSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveUntilKilled(path, next, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        int n = 0;
        for (int wanted = savesFirst(random); wanted > 0 && ::read(pipeFds[0], &n, sizeof n) == sizeof n; --wanted)
            atLeast[static_cast<std::size_t>(n % kSlots)] = n;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) atLeast[static_cast<std::size_t>(n % kSlots)] = n;
        ::close(pipeFds[0]);
        // Killed between writing the temporary file and renaming it into place.
        for (const auto& entry : fs::directory_iterator(dir))
            midSave += entry.path().filename().string().starts_with("prefs.json.tmp-");

        Log::clear();
        PrefStore store(path);
        EXPECT_TRUE(Log::lines().empty()) << "after kill " << kill << ": " << Log::joined();
        int highest = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            const int value = store.getInt(slotKey(slot), -1);
            EXPECT_GE(value, atLeast[static_cast<std::size_t>(slot)]) << "after kill " << kill << ", " << slotKey(slot);
            if (value >= 0) {
                EXPECT_EQ(value % kSlots, slot) << slotKey(slot);
            }
            highest = std::max(highest, value);
        }
        // One save is one file: the newest slot and "last" came from the same save.
        EXPECT_EQ(store.getInt("last", -1), highest) << "after kill " << kill;
        if (testing::Test::HasFailure()) break;
        next = highest + 1;
    }
    // Some kills did land in the middle of a save.
    EXPECT_GT(midSave, 0);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lompat
