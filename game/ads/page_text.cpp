// Settings-page text: extraction, splitting, validity, address forms, numbers.
#include "game/ads/page_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace lompat {

std::string_view extractPage(std::string_view body) {
    std::size_t start = body.find(kPageStartMarker);
    if (start != std::string_view::npos) body.remove_prefix(start);
    std::size_t end = body.find(kPageEndMarker);
    if (end != std::string_view::npos) body = body.substr(0, end);
    return body;
}

void splitPage(std::string_view text, std::string_view splitters, std::vector<std::string>& lines) {
    std::size_t count = 0;
    auto put = [&](std::string_view piece) {
        if (count < lines.size()) lines[count].assign(piece);
        else lines.emplace_back(piece);
        ++count;
    };
    if (splitters.empty()) {
        put(text);
    } else if (splitters.size() == 1) {
        const char sep = splitters.front();
        const char* p = text.data();
        const char* end = p + text.size();
        for (;;) {
            const void* hit = std::memchr(p, sep, static_cast<std::size_t>(end - p));
            if (!hit) break;
            const char* at = static_cast<const char*>(hit);
            put(std::string_view(p, static_cast<std::size_t>(at - p)));
            p = at + 1;
        }
        put(std::string_view(p, static_cast<std::size_t>(end - p)));
    } else {
        std::size_t from = 0;
        for (;;) {
            std::size_t at = text.find_first_of(splitters, from);
            if (at == std::string_view::npos) break;
            put(text.substr(from, at - from));
            from = at + 1;
        }
        put(text.substr(from));
    }
    lines.resize(count);
}

bool pageIsValid(const std::vector<std::string>& lines) {
    const std::string& first = pageLine(lines, 0);
    return contains(first, "webaktif") || contains(first, "AWAL_CODE_HTML") || contains(first, "posisi") ||
           contains(first, "aktif");
}

const std::string& pageLine(const std::vector<std::string>& lines, std::size_t i) {
    static const std::string kEmpty;
    return i < lines.size() ? lines[i] : kEmpty;
}

MainPageAddresses MainPageAddresses::of(std::string_view identifier) {
    MainPageAddresses a;
    a.identifier.assign(identifier);
    for (char c : identifier)
        if (c != '.') a.dotless.push_back(c);
    a.max39 = a.dotless.substr(0, 39);
    return a;
}

namespace {
std::string form(std::string_view base, std::string_view middle, std::string_view name) {
    std::string s(base);
    s.append(middle).append(name).append(".html");
    return s;
}
}  // namespace

std::string MainPageAddresses::first(std::string_view base) const { return form(base, "/p/", max39); }
std::string MainPageAddresses::at20(std::string_view base) const { return form(base, "/p/", dotless); }
std::string MainPageAddresses::at25(std::string_view base) const { return form(base, "/2022/12/", max39); }
std::string MainPageAddresses::at33(std::string_view base) const { return form(base, "/2022/12/", identifier); }
std::string MainPageAddresses::at40(std::string_view backup) const { return form(backup, "/vantor/", identifier); }

std::optional<float> parseSeconds(std::string_view line) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!line.empty() && space(line.front())) line.remove_prefix(1);
    while (!line.empty() && space(line.back())) line.remove_suffix(1);
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || end != line.data() + line.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace lompat
