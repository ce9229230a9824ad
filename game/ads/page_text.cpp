// Settings-page text: extraction, splitting, validity, address forms, numbers.
#include "game/ads/page_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace lompat {

// Cuts a settings page out of a longer text, splits it into numbered lines, and reads addresses
// and numbers from plain text. PageLines owns a copy of its text, and the validity test, pageLine
// and PageRead look lines up in it by zero-based number. extractPage only narrows the view it is
// given, so its result lives no longer than the caller's buffer. The end marker is searched for
// after the start cut, so one standing before the start marker is ignored.
std::string_view extractPage(std::string_view body) {
    std::size_t start = body.find(kPageStartMarker);
    if (start != std::string_view::npos) body.remove_prefix(start);
    std::size_t end = body.find(kPageEndMarker);
    if (end != std::string_view::npos) body = body.substr(0, end);
    return body;
}

std::string takePageText(std::string body) {
    std::string_view page = extractPage(body);
    // The view points into body, so its offset must be taken before an erase. The tail goes first
    // to keep that offset valid: for 50 characters at 10, everything from 60 goes, then the first
    // 10.
    std::size_t from = static_cast<std::size_t>(page.data() - body.data());
    body.erase(from + page.size());
    body.erase(0, from);
    return body;
}

// Splitting "a\n\nb" at the line feed gives starts_ 0, 2, 3 and the lines "a", "" and "b". An
// empty text still has one empty line, unlike a default-constructed object, which has none.
PageLines::PageLines(std::string_view text, std::string_view splitters) {
    // Offsets of 32 bits: a longer text is no settings page; it is cut rather than misread.
    text = text.substr(0, std::numeric_limits<std::uint32_t>::max());
    text_.assign(text);
    const char* base = text_.data();
    const char* end = base + text_.size();
    // Each splitter character ends a line, so there are one more lines than splitters. One
    // pass to count, one to fill: the list is allocated once at its final size.
    auto eachSplit = [&](auto&& at) {
        if (splitters.size() == 1) {
            const char sep = splitters.front();
            for (const char* p = base; p < end;) {
                const void* hit = std::memchr(p, sep, static_cast<std::size_t>(end - p));
                if (!hit) break;
                p = static_cast<const char*>(hit) + 1;
                at(p - base);
            }
        } else if (splitters.size() > 1) {
            std::string_view all(text_);
            for (std::size_t from = 0; (from = all.find_first_of(splitters, from)) != std::string_view::npos;)
                at(static_cast<std::ptrdiff_t>(++from));
        }
    };
    std::size_t count = 1;
    eachSplit([&](std::ptrdiff_t) { ++count; });
    starts_.reserve(count);
    starts_.push_back(0);
    eachSplit([&](std::ptrdiff_t next) { starts_.push_back(static_cast<std::uint32_t>(next)); });
}

// A null page yields an empty first line, which matches nothing and so is not valid. The match is
// case-sensitive.
bool pageIsValid(const PageLines* lines) {
    std::string_view first = pageLine(lines, 0);
    return contains(first, "webaktif") || contains(first, "AWAL_CODE_HTML") || contains(first, "posisi") ||
           contains(first, "aktif");
}

std::string_view pageLine(const PageLines* lines, std::size_t i) {
    return lines && i < lines->size() ? (*lines)[i] : std::string_view();
}

std::string PageRead::missingNote(std::string_view page) const {
    if (!missed_) return {};
    std::string note(page);
    note.append(" has ").append(std::to_string(lines_.size())).append(lines_.size() == 1 ? " line" : " lines");
    note.append(" but line ").append(std::to_string(lastMissing_)).append(" is read: settings from line ");
    note.append(std::to_string(lines_.size())).append(" on stay as they were");
    return note;
}

MainPageAddresses MainPageAddresses::of(std::string_view identifier) {
    MainPageAddresses a;
    a.identifier.assign(identifier);
    for (char c : identifier)
        if (c != '.') a.dotless.push_back(c);
    // A shorter form stays whole, so first() and at20() differ only when dotless exceeds 39
    // characters.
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
    // from_chars accepts no leading plus sign, so one is dropped here.
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The end test refuses "12s", the error code refuses an overflow such as "1e99", and isfinite
    // refuses "inf" and "nan", which from_chars accepts.
    if (ec != std::errc() || end != line.data() + line.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace lompat
