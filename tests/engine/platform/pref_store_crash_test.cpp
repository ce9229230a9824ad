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
    std::uniform_int_distribution<int> delayUs(0, 3000);

    std::array<int, kSlots> atLeast;  // the last value reported for each slot, -1 before any
    atLeast.fill(-1);
    int reported = 0, next = 0;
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
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
        int n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) {
            atLeast[static_cast<std::size_t>(n % kSlots)] = n;
            ++reported;
        }
        ::close(pipeFds[0]);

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
    // The kills did land while the child was saving, not only before its first save.
    EXPECT_GT(reported, kKills) << "saves reported over " << kKills << " kills";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lompat
