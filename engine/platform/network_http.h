// The real HTTP client of the app: bundled pages ("file://pages/NAME") are read on its own
// worker thread; the first web request loads the libcurl client from its module
// (lompat-http.so beside the executable) on that thread, so no frame waits for the
// library and a game that only reads bundled pages never loads it. When the module cannot
// be loaded, each web request fails with "cannot make web requests: " and the reason.
// Going away fails every request not yet done with "cancelled", as CurlHttp does.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/request_queue.h"

namespace lompat {

class NetworkHttp : public HttpClient {
public:
    explicit NetworkHttp(HttpLimits limits = {}, std::string pagesDir = {});
    ~NetworkHttp() override;
    NetworkHttp(const NetworkHttp&) = delete;
    NetworkHttp& operator=(const NetworkHttp&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;

private:
    void run();
    void perform(std::shared_ptr<HttpRequest> request);

    HttpLimits limits_;
    std::string pagesDir_;
    RequestQueue queue_;
    std::mutex startMutex_;  // the worker starts with the first request
    // The worker's alone until it is joined.
    std::unique_ptr<WebTransfers> web_;
    std::string webMissing_;  // why the web client could not be loaded
    std::thread worker_;      // started with the first request
    bool noWorker_ = false;   // no thread could be started: requests are performed by get()
};

}  // namespace lompat
