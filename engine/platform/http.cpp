// HTTP requests and the scripted backend.
#include "engine/platform/http.h"

#include <algorithm>

namespace lompat {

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

bool urlMatches(std::string_view pattern, std::string_view url) {
    if (!pattern.empty() && pattern.back() == '*') return url.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == url;
}

int HttpClient::fetches(std::string_view pattern) const {
    return static_cast<int>(std::count_if(requested_.begin(), requested_.end(),
                                          [&](const std::string& u) { return urlMatches(pattern, u); }));
}

void ScriptedHttp::script(const std::string& pattern, Answer answer) {
    std::erase_if(table_, [&](const auto& e) { return e.first == pattern; });
    table_.emplace_back(pattern, std::move(answer));
}

std::shared_ptr<HttpRequest> ScriptedHttp::get(const std::string& url) {
    record(url);
    auto request = std::make_shared<HttpRequest>(url);
    const Answer* hit = nullptr;
    for (const auto& [pattern, answer] : table_)
        if (pattern == url) hit = &answer;
    if (!hit)
        for (auto it = table_.rbegin(); it != table_.rend() && !hit; ++it)
            if (urlMatches(it->first, url)) hit = &it->second;
    if (!hit) {
        request->fail("offline");
    } else if (hit->kind == Answer::Kind::Fail) {
        request->fail(hit->body);
    } else if (hit->kind == Answer::Kind::Status && hit->status >= 400) {
        request->fail("HTTP status " + std::to_string(hit->status), hit->status, hit->body);
    } else {
        request->succeed(hit->kind == Answer::Kind::Status ? hit->status : 200, hit->body);
    }
    return request;
}

}  // namespace lompat
