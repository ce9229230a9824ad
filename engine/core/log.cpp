// Console lines live for the app run that owns them (the newest 50000 to 100000 of
// them); a new run starts an empty console.
#include "engine/core/log.h"

#include <cstdint>
#include <cstdio>

namespace lompat {
namespace {
bool echo = false;
// The console of code run outside any app run.
Log& outsideRuns() {
    static Log log;
    return log;
}
// The consoles made the one in use, the latest last.
std::vector<Log*>& inUse() {
    static std::vector<Log*> uses;
    return uses;
}
}  // namespace

// A console written every frame for hours must not grow without end: past twice the kept
// count, the oldest half goes (amortised, and the vector keeps its room).
constexpr std::size_t kKeptLines = 50000;

void Log::write(std::string_view text) {
    if (lines_.size() >= 2 * kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    lines_.emplace_back(text);
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

std::string Log::text() const {
    std::string all;
    for (const auto& l : lines_) {
        if (!all.empty()) all += '\n';
        all += l;
    }
    return all;
}

Log::Use::Use(Log& log) : log_(log) { inUse().push_back(&log); }

Log::Use::~Use() {
    auto& uses = inUse();
    for (auto it = uses.end(); it != uses.begin();) {
        if (*--it == &log_) {
            uses.erase(it);
            break;
        }
    }
}

Log& Log::current() {
    const auto& uses = inUse();
    return uses.empty() ? outsideRuns() : *uses.back();
}

namespace {

// The length of the UTF-8 sequence at text[at] and its code point; 0 when the bytes there are
// not one (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t utf8At(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t size = 0;
    std::uint32_t min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) size = 2, code = lead & 0x1fu, min = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef) size = 3, code = lead & 0x0fu, min = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4) size = 4, code = lead & 0x07u, min = 0x10000;
    else return 0;
    if (text.size() - at < size) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xc0u) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3fu);
    }
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return size;
}

// Characters a terminal acts on or that reorder what it shows: the C1 controls, the line and
// paragraph separators, and the bidirectional overrides and isolates.
bool invisibleControl(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029 || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

void appendEscape(std::string& out, const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

}  // namespace

std::string quotedText(std::string_view text, std::size_t limit) {
    std::string out = "\"";
    std::size_t at = 0;
    const std::size_t end = text.size() > limit ? limit : text.size();
    while (at < end) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            appendEscape(out, "\\u%04x", c);
        } else if (c >= 0x80) {
            std::uint32_t code = 0;
            const std::size_t size = utf8At(text, at, code);
            if (size == 0) {
                appendEscape(out, "\\x%02x", c);
            } else {
                if (invisibleControl(code)) appendEscape(out, "\\u%04x", code);
                else out.append(text.substr(at, size));
                at += size;
                continue;
            }
        } else {
            out += static_cast<char>(c);
        }
        ++at;
    }
    out += '"';
    if (at < text.size()) out.append("... (").append(std::to_string(text.size())).append(" bytes in all)");
    return out;
}

void Log::setEcho(bool on) { echo = on; }

}  // namespace lompat
