// HTTP GET through emscripten_fetch.
#include "engine/platform/fetch_http.h"

#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/module_loader.h"

namespace lompat {

// One transfer, from its start to the browser's end of it. Its request may be answered
// sooner (cancelled, or a body past the cap): this toolchain's fetch cannot be closed while
// the browser still works on it (the browser's handlers write into the freed transfer), so
// such a transfer is left to end on its own and only then closed.
struct FetchHttp::Transfer {
    std::set<Transfer*>* going = nullptr;  // its client's record; null once the client is gone
    std::shared_ptr<HttpRequest> request;
    std::size_t maxBody = 0;
    bool answered = false;
};

namespace {

using Transfer = FetchHttp::Transfer;

void answer(emscripten_fetch_t* fetch, Transfer& t, bool succeeded) {
    HttpRequest& request = *t.request;
    const int status = fetch->status;
    const std::size_t bytes = fetch->data ? static_cast<std::size_t>(fetch->numBytes) : 0;
    if (bytes > t.maxBody) request.fail("body larger than " + std::to_string(t.maxBody) + " bytes", status);
    else if (succeeded) request.succeed(status, std::string(fetch->data, bytes));
    else if (status >= 400)
        request.fail("HTTP status " + std::to_string(status), status, fetch->data ? std::string(fetch->data, bytes) : std::string());
    else if (status == 0)
        // Also what the browser reports for another origin's page without CORS permission.
        request.fail("cannot reach the server (offline, refused, timed out, or not allowed from this page)");
    else
        request.fail(fetch->statusText[0] ? std::string(fetch->statusText) : "request failed", status);
}

// The browser's end of a transfer: the request answered if nobody did sooner, the record
// gone, the transfer closed.
void ended(emscripten_fetch_t* fetch, bool succeeded) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (!t) return;
    if (!t->answered) answer(fetch, *t, succeeded);
    if (t->going) t->going->erase(t);
    delete t;
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
}

void succeeded(emscripten_fetch_t* fetch) { ended(fetch, true); }
void failed(emscripten_fetch_t* fetch) { ended(fetch, false); }

// A body past the cap fails the request as soon as it is known (from its length or its
// bytes); what the browser still receives is dropped.
void progressed(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (!t || t->answered) return;
    if (fetch->totalBytes > t->maxBody || fetch->dataOffset + fetch->numBytes > t->maxBody) {
        t->answered = true;
        t->request->fail("body larger than " + std::to_string(t->maxBody) + " bytes", fetch->status);
    }
}

}  // namespace

FetchHttp::~FetchHttp() {
    for (Transfer* t : going_) {
        if (!t->answered) t->request->fail("cancelled");
        t->answered = true;
        t->going = nullptr;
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
    auto* t = new Transfer;
    t->going = &going_;
    t->request = std::move(request);
    t->maxBody = limits_.maxBody;
    attr.userData = t;
    going_.insert(t);
    // An answer may come before the call returns; then the record is gone already.
    if (emscripten_fetch(&attr, url.c_str()) || !going_.count(t)) return;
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
