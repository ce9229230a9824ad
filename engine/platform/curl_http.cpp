// HTTP over libcurl on one worker thread.
#include "engine/platform/curl_http.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace lompat {

namespace {

struct Sink {
    std::string body;
    std::size_t cap;
    // Tells perform() that collect() ended the transfer, which libcurl itself reports as a plain
    // write error.
    bool tooBig = false;
};

// libcurl's write callback, run on the worker inside curl_multi_perform(). Returning a count other
// than the one received makes libcurl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    // A body of exactly the cap is accepted: with cap 10 and 6 bytes held, a chunk of 4 fits and
    // one of 5 is refused whole.
    if (sink->body.size() + n > sink->cap) {
        sink->tooBig = true;
        return 0;  // stops the transfer: memory stays within the cap
    }
    sink->body.append(data, n);
    return n;
}

// libcurl wants one global set-up per process before any thread uses it.
void curlOnce() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// Converts to libcurl's whole milliseconds, so 2.5 becomes 2500. Zero, negative and NaN all give
// 0, which libcurl reads as its default connect timeout or as no total limit.
long millis(double seconds) { return seconds > 0 ? static_cast<long>(std::lround(seconds * 1000)) : 0; }

}  // namespace

CurlHttp::CurlHttp(HttpLimits limits, std::string pagesDir) : limits_(limits), pagesDir_(std::move(pagesDir)) {
    curlOnce();
    multi_ = curl_multi_init();
    // Started last, since the worker uses multi_ and the limits as soon as a request arrives. A
    // null multi_ is tolerated: perform() then fails each web request.
    worker_ = std::thread([this] { run(); });
}

CurlHttp::~CurlHttp() {
    auto left = queue_.stop();
    // Safe from any thread; a wake-up sent before the worker polls ends its next poll at once.
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker must be gone before the multi handle is freed, because a transfer may still be
    // using it.
    worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    // Requests the worker never took are failed here, so nobody is left waiting on them.
    for (auto& r : left) r->fail("cancelled");
}

std::shared_ptr<HttpRequest> CurlHttp::get(const std::string& url) {
    record(url);
    auto request = std::make_shared<HttpRequest>(url);
    submit(request);
    return request;
}

void CurlHttp::submit(std::shared_ptr<HttpRequest> request) { queue_.push(std::move(request)); }

// Requests run one after another, so a slow one holds up those behind it until it ends or times
// out.
void CurlHttp::run() {
    while (auto next = queue_.next()) perform(*next);
}

void CurlHttp::perform(HttpRequest& request) {
    const std::string& url = request.url();
    if (url.starts_with("file://")) {
        if (pagesDir_.empty()) return request.fail("no bundled pages");
        return readBundledPage(pagesDir_, url, limits_.maxBody, request);
    }
    if (const std::string problem = webAddressProblem(url); !problem.empty())
        return request.fail("not requested (" + problem + "): " + quotedText(url, kQuotedAddress));

    // A multi handle is used even for a single transfer because its poll can be woken by the
    // destructor. Keeping it between requests also lets libcurl reuse open connections.
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* curl = multi ? curl_easy_init() : nullptr;
    if (!curl) return request.fail("cannot start a request");
    Sink sink{{}, limits_.maxBody};
    // Starts empty, so when libcurl writes no detail the general text for the code is used
    // instead.
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, millis(limits_.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, millis(limits_.totalTimeout));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are not alone in this process
#if LIBCURL_VERSION_NUM >= 0x075700
    // An abandoned name look-up is left to finish on its own instead of being waited for.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
#endif
    // Refuses a body whose announced length is over the limit before reading it. Bodies without a
    // length pass this and are stopped by collect().
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBody));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "lompat");

    CURLcode code = CURLE_FAILED_INIT;  // until the transfer reports how it ended
    bool cancelled = false;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_easy_cleanup(curl);
        return request.fail("cannot start a request");
    }
    for (int running = 1;;) {
        // Checked on every round. The destructor's wake-up ends the poll below early; without one,
        // the poll returns within a second.
        if (queue_.stopping()) {
            cancelled = true;
            break;
        }
        CURLMcode mc = curl_multi_perform(multi, &running);
        if (mc == CURLM_OK && running) mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (mc != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            std::snprintf(errorText, sizeof errorText, "%s", curl_multi_strerror(mc));
            break;
        }
        if (!running) {
            int left = 0;
            // The transfer's own result is delivered as a message; curl_multi_perform() returning
            // CURLM_OK says nothing about it.
            while (CURLMsg* m = curl_multi_info_read(multi, &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == curl) code = m->data.result;
            break;
        }
    }
    // The easy handle has to leave the multi handle before it is cleaned up, on the cancelled path
    // too.
    curl_multi_remove_handle(multi, curl);
    if (cancelled) {
        curl_easy_cleanup(curl);
        return request.fail("cancelled");
    }
    long status = 0;
    // Read before the handle is freed. It stays 0 when no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Tested before the general error check, which would otherwise report collect()'s stop as a
    // write error and hide the real reason.
    if (sink.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        sink.body = std::string();
        return request.fail(std::string("body larger than ").append(std::to_string(limits_.maxBody)).append(" bytes"),
                            static_cast<int>(status));
    }
    if (code != CURLE_OK) {
        std::string why = errorText[0] ? errorText : curl_easy_strerror(code);
        return request.fail(std::move(why), static_cast<int>(status));
    }
    // libcurl counts a 404 as a completed transfer, so the status is tested here. The body goes
    // along with the failure for callers that want the server's explanation.
    if (status >= 400)
        return request.fail(std::string("HTTP status ").append(std::to_string(status)), static_cast<int>(status),
                            std::move(sink.body));
    request.succeed(static_cast<int>(status), std::move(sink.body));
}

}  // namespace lompat

// The caller owns the returned object. The limits are copied during the call, so the pointer must
// not be null but needn't stay valid afterwards.
extern "C" lompat::WebTransfers* lompat_web_transfers(const lompat::HttpLimits* limits) {
    return new lompat::CurlHttp(*limits);
}
