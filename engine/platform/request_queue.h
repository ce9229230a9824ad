// The requests an HTTP client's worker thread takes one at a time, and the stop that ends
// it: what was still queued then is handed back to be failed.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/platform/http.h"

namespace lompat {

class RequestQueue {
public:
    void push(std::shared_ptr<HttpRequest> request) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(request));
        }
        wake_.notify_one();
    }
    // Waits for the next request; none once stopped.
    std::shared_ptr<HttpRequest> next() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_.load() || !queue_.empty(); });
        if (stopping_) return nullptr;
        auto request = std::move(queue_.front());
        queue_.pop_front();
        return request;
    }
    // Ends the worker's waits; the requests never taken come back.
    std::deque<std::shared_ptr<HttpRequest>> stop() {
        std::deque<std::shared_ptr<HttpRequest>> left;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            left.swap(queue_);
        }
        wake_.notify_all();
        return left;
    }
    // Read by a worker between the steps of a long request, lock-free.
    bool stopping() const { return stopping_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HttpRequest>> queue_;
    std::atomic<bool> stopping_{false};
};

}  // namespace lompat
