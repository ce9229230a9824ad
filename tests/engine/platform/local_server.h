// A real HTTP server on 127.0.0.1 for the tests: each path answers as the test says
// (text, a status, a delay, a large or endless body) and every request is recorded.
#pragma once
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http.h"

namespace lompat::testing {

class LocalServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        double delaySeconds = 0;
        std::size_t streamBytes = 0;  // > 0: a chunked body of this many bytes, no length
    };

    LocalServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void route(const std::string& path, Route r) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    // Unrouted paths answer 404 with this body.
    void otherwise(Route r) {
        std::lock_guard lock(mutex_);
        fallback_ = std::move(r);
    }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    int hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (auto& p : paths_) n += p == path;
        return n;
    }

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        Route r;
        {
            std::lock_guard lock(mutex_);
            paths_.push_back(req.path);
            auto it = routes_.find(req.path);
            r = it != routes_.end() ? it->second : fallback_;
        }
        if (r.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(r.delaySeconds));
        res.status = r.status;
        if (r.streamBytes > 0) {
            std::size_t total = r.streamBytes;
            res.set_chunked_content_provider("text/plain", [total, sent = std::size_t(0)](std::size_t, httplib::DataSink& sink) mutable {
                static const std::string block(65536, 'x');
                if (sent >= total) {
                    sink.done();
                    return true;
                }
                std::size_t n = std::min(block.size(), total - sent);
                sent += n;
                return sink.write(block.data(), n);
            });
            return;
        }
        res.set_content(r.body, "text/html");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    Route fallback_{404, "not found", 0, 0};
    std::vector<std::string> paths_;
};

// A listener on 127.0.0.1 that takes every connection and never answers, as a hung server
// does. The connections it holds close when it goes, or at closeAll().
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                std::lock_guard lock(mutex_);
                held_.push_back(c);
                accepted_.notify_all();
            }
        });
    }
    ~SilentServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        closeAll();
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return port_ != 0; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // True once `count` connections have come in; false after `seconds`.
    bool waitForConnections(std::size_t count, double seconds) {
        std::unique_lock lock(mutex_);
        return accepted_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return held_.size() >= count; });
    }
    void closeAll() {
        std::lock_guard lock(mutex_);
        for (int c : held_) ::close(c);
        held_.clear();
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable accepted_;
    std::vector<int> held_;
};

// Runs `end` on a thread of its own and tells whether it returned within `seconds`. When it
// did not, `unblock` runs (so the test can end) before the thread is waited for.
template <class End, class Unblock>
bool endsWithin(double seconds, End end, Unblock unblock) {
    std::promise<void> ended;
    auto future = ended.get_future();
    std::thread t([&] {
        end();
        ended.set_value();
    });
    bool inTime = future.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
    if (!inTime) unblock();
    t.join();
    return inTime;
}

// Waits (real time) until the request is done; false after the deadline.
inline bool settle(const HttpRequest& r, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!r.done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return r.done();
}

}  // namespace lompat::testing
