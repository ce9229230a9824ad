// The real HTTP client: GETs over libcurl on one worker thread. Requests queue up and are
// polled through their done flag; each has the connect and total timeouts and the body
// cap of HttpLimits. The transfer runs on a multi handle that the owner can wake, so going
// away never waits for a server that does not answer. "file://pages/NAME" reads a bundled page with the same cap, so the
// game runs with no network. Only http, https and bundled pages are served: no other
// scheme, and redirects only to http or https.
// It is built into the module lompat-http.so (and linked directly by the tests): the game
// loads it with the first web request (see NetworkHttp).
#pragma once
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/request_queue.h"

namespace lompat {

class CurlHttp : public HttpClient, public WebTransfers {
public:
    // pagesDir: the folder of the bundled pages (content/pages); empty serves none.
    explicit CurlHttp(HttpLimits limits = {}, std::string pagesDir = {});
    // Every request not yet done fails with "cancelled", the one in flight included: its
    // transfer is abandoned at once, whatever its timeouts.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    // Queues a request made elsewhere; not recorded here.
    void submit(std::shared_ptr<HttpRequest> request) override;

private:
    void run();
    void perform(HttpRequest& request);

    HttpLimits limits_;
    std::string pagesDir_;
    RequestQueue queue_;
    void* multi_ = nullptr;  // the worker's CURLM, woken from the owner's thread on the way out
    std::thread worker_;
};

}  // namespace lompat

// The module's entry: a client with these limits that serves web addresses only.
extern "C" lompat::WebTransfers* lompat_web_transfers(const lompat::HttpLimits* limits);
