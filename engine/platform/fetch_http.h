// Web requests in the browser build, over emscripten's fetch (the browser's own HTTP): it
// takes over NetworkHttp's web addresses as the libcurl module does on the desktop, under
// the same entry name. Nothing blocks: answers arrive between frames. The browser decides
// some things itself: whether a status of 400 or more comes with its body, redirects (no
// limit of ours), and there is no connect timeout (only the total one); another origin's
// page needs that server's CORS permission (without it the request fails as unreachable).
#pragma once
#include <memory>
#include <set>

#include "engine/platform/http.h"

namespace lompat {

class FetchHttp : public WebTransfers {
public:
    explicit FetchHttp(HttpLimits limits) : limits_(limits) {}
    // Every request not yet answered fails with "cancelled" (the browser ends its transfer).
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    void submit(std::shared_ptr<HttpRequest> request) override;

    struct Transfer;

private:
    HttpLimits limits_;
    std::set<Transfer*> going_;
};

}  // namespace lompat

extern "C" lompat::WebTransfers* lompat_web_transfers(const lompat::HttpLimits* limits);
