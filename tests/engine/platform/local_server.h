// A real HTTP server on 127.0.0.1 for the tests: each path answers as the test says
// (text, a status, a delay, a large or endless body) and every request is recorded.
#pragma once
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace lompat::testing
