// HTTP GET through emscripten_fetch.
#include "engine/platform/fetch_http.h"

#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/module_loader.h"

namespace lompat {

struct FetchHttp::Transfer {
    std::set<Transfer*>* going;  // the client's record of the transfers not yet answered
    std::shared_ptr<HttpRequest> request;
    std::size_t maxBody;
    emscripten_fetch_t* fetch = nullptr;
    const char* why = nullptr;  // set before the client itself closes the transfer
};

namespace {

using Transfer = FetchHttp::Transfer;

// The transfer's end, whichever way: the request answered once, the record gone.
void finish(emscripten_fetch_t* fetch, bool succeeded) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    HttpRequest& request = *t->request;
    const int status = fetch->status;
    const std::size_t bytes = fetch->data ? static_cast<std::size_t>(fetch->numBytes) : 0;
    if (t->why) request.fail(t->why);
    else if (bytes > t->maxBody) request.fail("body larger than " + std::to_string(t->maxBody) + " bytes", status);
    else if (succeeded) request.succeed(status, std::string(fetch->data, bytes));
    else if (status >= 400)
        request.fail("HTTP status " + std::to_string(status), status, fetch->data ? std::string(fetch->data, bytes) : std::string());
    else if (status == 0)
        // Also what the browser reports for another origin's page without CORS permission.
        request.fail("cannot reach the server (offline, refused, or not allowed from this page)");
    else
        request.fail(fetch->statusText[0] ? std::string(fetch->statusText) : "request failed", status);
    t->going->erase(t);
    delete t;
    fetch->userData = nullptr;
}

void succeeded(emscripten_fetch_t* fetch) {
    if (!fetch->userData) return;
    finish(fetch, true);
    emscripten_fetch_close(fetch);
}

void failed(emscripten_fetch_t* fetch) {
    if (!fetch->userData) return;
    const bool closing = static_cast<Transfer*>(fetch->userData)->why != nullptr;
    finish(fetch, false);
    // A transfer the client closes is freed by that close.
    if (!closing) emscripten_fetch_close(fetch);
}

// A body past the cap ends the transfer as soon as it is known (from its length or its bytes).
void progressed(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (!t || t->why) return;
    if (fetch->totalBytes > t->maxBody || fetch->dataOffset + fetch->numBytes > t->maxBody) {
        static const std::string tooBig = "body larger than " + std::to_string(t->maxBody) + " bytes";
        t->why = tooBig.c_str();
        emscripten_fetch_close(fetch);  // reports through failed()
    }
}

}  // namespace

FetchHttp::~FetchHttp() {
    while (!going_.empty()) {
        Transfer* t = *going_.begin();
        t->why = "cancelled";
        // The close reports through failed(), which answers the request and drops the record.
        emscripten_fetch_close(t->fetch);
        if (going_.erase(t)) {
            t->request->fail("cancelled");
            delete t;
        }
    }
}

void FetchHttp::submit(std::shared_ptr<HttpRequest> request) {
    const std::string& url = request->url();
    if (const std::string problem = webAddressProblem(url); !problem.empty())
        return request->fail("not requested (" + problem + "): " + quotedText(url, kQuotedAddress));
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = limits_.totalTimeout > 0 ? static_cast<unsigned>(std::lround(limits_.totalTimeout * 1000)) : 0;
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    attr.onprogress = progressed;
    auto* t = new Transfer{&going_, std::move(request), limits_.maxBody};
    attr.userData = t;
    going_.insert(t);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    // An answer may come before the call returns; then the record is gone already.
    if (!going_.count(t)) return;
    if (fetch) {
        t->fetch = fetch;
        return;
    }
    going_.erase(t);
    t->request->fail("cannot start a request");
    delete t;
}

}  // namespace lompat

extern "C" lompat::WebTransfers* lompat_web_transfers(const lompat::HttpLimits* limits) {
    return new lompat::FetchHttp(*limits);
}

namespace {
const lompat::LinkedEntry kLinked("lompat-http.so", "lompat_web_transfers", reinterpret_cast<void*>(&lompat_web_transfers));
}
