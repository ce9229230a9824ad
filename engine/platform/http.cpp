// HTTP requests and the scripted backend.
#include "engine/platform/http.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cctype>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace lompat {

// Holds the parts of the HTTP layer that need no network: completing a request, checking
// addresses, reading bundled pages and answering from a script. Both ways of completing a request
// write its fields first and set the done flag last with release order, which pairs with the
// acquire load in done(), so another thread that sees true also sees the fields.
// ScriptedHttp::get() picks an answer from its table, falls back to the bundled pages and
// otherwise fails the request, all before it returns.
void HttpRequest::succeed(int status, std::string body) {
    status_ = status;
    body_ = std::move(body);
    error_.reset();
    done_.store(true, std::memory_order_release);
}

void HttpRequest::fail(std::string error, int status, std::string body) {
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
}

HttpLimits httpLimitsFrom(const Settings& s) {
    HttpLimits l;
    // An override out of range (a scenario's "setting") keeps the built-in limit.
    l.connectTimeout = s.ranged("httpConnectTimeout", l.connectTimeout);
    l.totalTimeout = s.ranged("httpTotalTimeout", l.totalTimeout);
    l.maxBody = static_cast<std::size_t>(s.ranged("httpMaxBody", static_cast<double>(l.maxBody)));
    return l;
}

bool urlMatches(std::string_view pattern, std::string_view url) {
    if (!pattern.empty() && pattern.back() == '*') return url.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == url;
}

int HttpClient::fetches(std::string_view pattern) const {
    return static_cast<int>(std::count_if(requested_.begin(), requested_.end(),
                                          [&](const std::string& u) { return urlMatches(pattern, u); }));
}

std::string webAddressProblem(std::string_view url) {
    std::size_t rest;
    if (url.starts_with("http://")) rest = 7;
    else if (url.starts_with("https://")) rest = 8;
    else return std::string(kNotHttp);
    if (url.size() > kMaxWebAddress)
        return std::to_string(url.size()) + " characters, over the limit of " + std::to_string(kMaxWebAddress);
    // Read as unsigned, so that UTF-8 bytes from 0x80 up are not negative and do not pass for
    // control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "a space or control character in it";
    // The host is what the authority holds after any user name and before any port.
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    // Cut at the last @, so "u@v@host:80" leaves "host:80".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host contains colons itself, so it ends at the bracket: "[::1]:80" gives
    // "::1", while "host:80" ends at the colon.
    const std::string_view host = authority.starts_with('[') ? authority.substr(1, authority.find(']') - 1)
                                                              : authority.substr(0, authority.find(':'));
    if (host.empty()) return "no host";
    return "";
}

bool isWebAddress(std::string_view url) { return webAddressProblem(url).empty(); }

void readBundledPage(const std::string& pagesDir, const std::string& url, std::size_t maxBody, HttpRequest& request) {
    constexpr std::string_view prefix = "file://pages/";
    if (!std::string_view(url).starts_with(prefix)) return request.fail("not a bundled page: " + quotedText(url, kQuotedAddress));
    std::string_view name = std::string_view(url).substr(prefix.size());
    // Folders of plain names only: no empty part, no part that starts with a dot.
    bool ok = !name.empty();
    // True at the start and right after each slash. In "a//b" the second slash still finds it
    // true, which refuses the empty part; in "a/../b" the first dot does.
    bool partStart = true;
    for (unsigned char c : name) {
        if (c == '/') {
            if (partStart) ok = false;
            partStart = true;
            continue;
        }
        if (partStart && c == '.') ok = false;
        partStart = false;
        if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) ok = false;
    }
    // Still true here when the name ends in a slash, as in "a/", whose last part is empty.
    if (partStart) ok = false;
    if (!ok) return request.fail("not a bundled page: " + quotedText(url, kQuotedAddress));
    std::string path = pagesDir;
    path.append("/").append(name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return request.fail(std::string("cannot read ").append(url).append(": ").append(std::strerror(errno)));
    std::string body;
    char buffer[16384];
    bool tooBig = false;
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
        // Checked before appending, so the body never grows past the cap; one of exactly maxBody
        // bytes still passes.
        if (body.size() + n > maxBody) {
            tooBig = true;
            break;
        }
        body.append(buffer, n);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the file is closed.
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (tooBig) return request.fail(std::string("body larger than ").append(std::to_string(maxBody)).append(" bytes"));
    if (readError) return request.fail(std::string("cannot read ").append(url));
    request.succeed(200, std::move(body));
}

void ScriptedHttp::script(const std::string& pattern, Answer answer) {
    // Removing the old entry and appending the new one makes a rescripted pattern the latest,
    // which the backward search in get() relies on.
    std::erase_if(table_, [&](const auto& e) { return e.first == pattern; });
    table_.emplace_back(pattern, std::move(answer));
}

std::shared_ptr<HttpRequest> ScriptedHttp::get(const std::string& url) {
    // Recorded before an answer is chosen, so fetches() also counts requests that fail.
    record(url);
    auto request = std::make_shared<HttpRequest>(url);
    const Answer* hit = nullptr;
    for (const auto& [pattern, answer] : table_)
        if (pattern == url) hit = &answer;
    if (!hit)
        for (auto it = table_.rbegin(); it != table_.rend() && !hit; ++it)
            if (urlMatches(it->first, url)) hit = &it->second;
    if (!hit && !pagesDir_.empty() && url.starts_with("file://")) {
        readBundledPage(pagesDir_, url, maxBody_, *request);
    } else if (!hit) {
        request->fail("offline");
    } else if (hit->kind == Answer::Kind::Fail) {
        request->fail(hit->body);
    } else if (hit->kind == Answer::Kind::Status && hit->status >= 400) {
        request->fail("HTTP status " + std::to_string(hit->status), hit->status, hit->body);
    } else {
        // A Text answer reports 200 whatever its status field holds.
        request->succeed(hit->kind == Answer::Kind::Status ? hit->status : 200, hit->body);
    }
    return request;
}

}  // namespace lompat
