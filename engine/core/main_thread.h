// The main-thread queue: work posted from any thread (the platform's callbacks: ad
// networks, consent, review) that runs on the main thread at the start of the next frame.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace lompat {

class MainThreadQueue {
public:
    // Thread-safe.
    void post(std::function<void()> f);
    // Runs, in order, everything posted before the call; work posted meanwhile waits.
    void deliver();
    // Drops everything still waiting (an app run ends).
    void clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_, delivering_;
};

}  // namespace lompat
