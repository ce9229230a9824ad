// HTTP GET of a text page or an image. A request is polled through done(); once done it
// holds either a body or an error text (a status of 400 or more is an error naming the
// status, with the body kept). Routines wait on it with co_await waitUntilDone(*request).
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lompat {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Read these only once done() is true.
    const std::optional<std::string>& error() const { return error_; }
    const std::string& body() const { return body_; }
    int status() const { return status_; }
    // Once done: hands the body over to a reader that keeps it; the request holds none after.
    std::string takeBody() { return std::move(body_); }

    // Backend side: fill in, then mark done.
    void succeed(int status, std::string body);
    void fail(std::string error, int status = 0, std::string body = {});

private:
    std::string url_;
    std::optional<std::string> error_;
    std::string body_;
    int status_ = 0;
    std::atomic<bool> done_{false};
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> get(const std::string& url) = 0;
    // Requests made so far to an address; a pattern ending in * counts every address
    // that starts with the rest.
    int fetches(std::string_view pattern) const;
    const std::vector<std::string>& requested() const { return requested_; }

protected:
    void record(const std::string& url) { requested_.push_back(url); }

private:
    std::vector<std::string> requested_;
};

// What takes over requests made elsewhere: the libcurl client as its module hands it out.
class WebTransfers {
public:
    virtual ~WebTransfers() = default;
    virtual void submit(std::shared_ptr<HttpRequest> request) = 0;
};

// True when the address matches a pattern as fetches() reads it.
bool urlMatches(std::string_view pattern, std::string_view url);

// The longest address the game requests or opens; browsers and servers stop near here too.
constexpr std::size_t kMaxWebAddress = 2048;
// What keeps `url` from being a web address, "" when nothing: the only addresses taken from a
// downloaded page that may be requested or opened are http and https ones with a host, no
// spaces or control characters, and at most kMaxWebAddress characters.
std::string webAddressProblem(std::string_view url);
// How much of an address a console line shows (see quotedText()).
constexpr std::size_t kQuotedAddress = 200;
inline constexpr std::string_view kNotHttp = "not an http or https address";
bool isWebAddress(std::string_view url);

// Limits of every request; defaults as in content/settings.json.
struct HttpLimits {
    double connectTimeout = 10;         // seconds
    double totalTimeout = 30;           // seconds
    std::size_t maxBody = 4194304;      // bytes; a longer body fails the request
};

// Limits from the settings httpConnectTimeout, httpTotalTimeout and httpMaxBody.
class Settings;
HttpLimits httpLimitsFrom(const Settings& settings);

// The bundled pages behind "file://pages/NAME": read from the folder `pagesDir` with the
// body cap. NAME is made of plain names (letters, digits, ".", "_", "-") joined by "/";
// a part that is empty or starts with a dot is refused, so ".." and hidden files can
// never be reached and an address can never leave the folder.
void readBundledPage(const std::string& pagesDir, const std::string& url, std::size_t maxBody, HttpRequest& request);

// The scripted backend that scenarios and tests use: each address answers as scripted;
// an unscripted address fails with "offline" (the default) or a set fallback.
class ScriptedHttp : public HttpClient {
public:
    struct Answer {
        enum class Kind { Text, Status, Fail } kind = Kind::Text;
        std::string body;  // the page, or the error text of a failure
        int status = 200;
    };
    // The latest script for a pattern wins; exact addresses before patterns.
    void script(const std::string& pattern, Answer answer);
    // Forgets the scripted answers and stops serving the bundled pages.
    void setOffline() {
        table_.clear();
        pagesDir_.clear();
    }
    // Unscripted "file://pages/..." addresses are read from this folder (at once, on the
    // calling thread, so scripted runs stay frame-exact).
    void serveBundled(std::string pagesDir, std::size_t maxBody) {
        pagesDir_ = std::move(pagesDir);
        maxBody_ = maxBody;
    }
    std::shared_ptr<HttpRequest> get(const std::string& url) override;

private:
    std::vector<std::pair<std::string, Answer>> table_;
    std::string pagesDir_;
    std::size_t maxBody_ = HttpLimits{}.maxBody;
};

}  // namespace lompat
