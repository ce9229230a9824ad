// OS services. Opening an address only records it here; a windowed front-end launches it.
#include "engine/platform/os.h"

#include <cstdio>
#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace lompat {

std::string openRefusal(std::string_view url) {
    std::string problem = webAddressProblem(url);
    if (problem.empty()) return "";
    // Only this reason is reworded; any other goes into the line as webAddressProblem gave it.
    if (problem == kNotHttp) problem = "only http and https addresses are opened";
    return "not opened (" + problem + "): " + quotedText(url, kQuotedAddress);
}

std::string Date::text() const {
    char buf[16];
    // Zero padding gives 2024, 3, 7 as "2024-03-07"; text past 15 characters would be cut to fit.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

bool Os::openUrl(const std::string& url) {
    if (const std::string refusal = openRefusal(url); !refusal.empty()) {
        Log::line(refusal);
        return false;
    }
    // Repeated addresses are kept, in call order, until newRun() clears them.
    opened_.push_back(url);
    return true;
}

Date Os::today() const {
    if (clock_) return clock_();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and 3.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace lompat
