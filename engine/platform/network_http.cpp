// Bundled pages here, web requests through the libcurl module.
#include "engine/platform/network_http.h"

#include <system_error>

#include "engine/platform/module_loader.h"

namespace lompat {

NetworkHttp::NetworkHttp(HttpLimits limits, std::string pagesDir) : limits_(limits), pagesDir_(std::move(pagesDir)) {}

NetworkHttp::~NetworkHttp() {
    auto left = queue_.stop();
    // The worker is at most reading one page or loading the module; the web client's own
    // requests, the one in flight included, are cancelled as it goes.
    if (worker_.joinable()) worker_.join();
    web_.reset();
    for (auto& r : left) r->fail("cancelled");
}

std::shared_ptr<HttpRequest> NetworkHttp::get(const std::string& url) {
    record(url);
    auto request = std::make_shared<HttpRequest>(url);
    {
        std::lock_guard lock(startMutex_);
        if (!worker_.joinable() && !noWorker_) {
            try {
                worker_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                noWorker_ = true;
            }
        }
    }
    // Without threads (the browser build) a bundled page is read here and a web request goes
    // to a client that never blocks.
    if (noWorker_) perform(request);
    else queue_.push(request);
    return request;
}

void NetworkHttp::run() {
    while (auto next = queue_.next()) perform(std::move(next));
}

void NetworkHttp::perform(std::shared_ptr<HttpRequest> request) {
    if (request->url().starts_with("file://")) {
        if (pagesDir_.empty()) return request->fail("no bundled pages");
        return readBundledPage(pagesDir_, request->url(), limits_.maxBody, *request);
    }
    if (!web_ && webMissing_.empty()) {
        using Entry = WebTransfers* (*)(const HttpLimits*);
        if (auto entry = reinterpret_cast<Entry>(moduleEntry("lompat-http.so", "lompat_web_transfers", webMissing_)))
            web_.reset(entry(&limits_));
        else if (webMissing_.empty())
            webMissing_ = "the module did not start";
    }
    if (!web_) return request->fail("cannot make web requests: " + webMissing_);
    web_->submit(std::move(request));
}

}  // namespace lompat
