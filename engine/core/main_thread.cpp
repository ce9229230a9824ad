// The main-thread queue.
#include "engine/core/main_thread.h"

#include <utility>

namespace lompat {

void MainThreadQueue::post(std::function<void()> f) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(f));
}

void MainThreadQueue::deliver() {
    {
        std::lock_guard lock(mutex_);
        std::swap(posted_, delivering_);
    }
    // Runs with the mutex released, so a callback may itself call post without deadlock; its work
    // lands in posted_ and waits for the next deliver.
    for (auto& f : delivering_) f();
    delivering_.clear();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    posted_.clear();
}

}  // namespace lompat
