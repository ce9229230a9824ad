// The plain text work on a settings page: extraction between the markers, its positional
// lines and the reading of a line table over them, the validity test, the main page's
// address forms, and the numbers and flags as the debug text writes them. The ad
// manager's routines use them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/number_text.h"

namespace lompat {

inline constexpr std::string_view kPageStartMarker = "#AWAL_CODE_HTML";
inline constexpr std::string_view kPageEndMarker = "#AKHIR_CODE_HTML";

// Drops what comes before the first start marker (the marker stays), then the first end
// marker in the rest and everything after it. Without a start marker the text is taken
// from its first character (an end marker still ends it).
std::string_view extractPage(std::string_view body);
// The same on a body that is not needed any more: the page is cut out of it in place.
std::string takePageText(std::string body);

// A page's lines, split at every character of `splitters`: empty lines stay and count,
// nothing is trimmed. The text is held once and each line is a view into it (a page of
// nothing but line breaks costs four bytes a line, not a string each). Shared as it is
// between the ad manager and the record, so a page's lines are never held twice.
class PageLines {
public:
    PageLines() = default;  // no page: no lines
    PageLines(std::string_view text, std::string_view splitters);
    std::size_t size() const { return starts_.size(); }
    // Line i, for i below size().
    std::string_view operator[](std::size_t i) const {
        std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : text_.size();
        return std::string_view(text_).substr(starts_[i], end - starts_[i]);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::vector<std::uint32_t> starts_;  // where each line starts; it ends one before the next
};
using Page = std::shared_ptr<const PageLines>;  // empty: no page read yet

// Line 0 holds any of "webaktif", "AWAL_CODE_HTML", "posisi" or "aktif".
bool pageIsValid(const PageLines* lines);

// Line i, or an empty text when the page is shorter or there is none.
std::string_view pageLine(const PageLines* lines, std::size_t i);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// One application of a page's line table. A line past the page's end is not there: its
// test fails and the field it would set keeps its value. The lines missed are summed up in
// one note for the whole read, whatever their number.
class PageRead {
public:
    // `reads`, when given, collects the number of every line the table asks for (the page
    // checker's view of what the game reads).
    explicit PageRead(const PageLines& lines, std::vector<std::size_t>* reads = nullptr) : lines_(lines), reads_(reads) {}
    std::optional<std::string_view> line(std::size_t i) {
        if (reads_) reads_->push_back(i);
        if (i < lines_.size()) return lines_[i];
        lastMissing_ = std::max(lastMissing_, i);
        missed_ = true;
        return std::nullopt;
    }
    bool has(std::size_t i, std::string_view part) {
        auto l = line(i);
        return l && contains(*l, part);
    }
    void take(std::size_t i, std::string& field) {
        if (auto l = line(i)) field.assign(*l);
    }
    // "<page> has N lines but line M is read: ..." when a line was missing, else empty.
    std::string missingNote(std::string_view page) const;

private:
    const PageLines& lines_;
    std::vector<std::size_t>* reads_;
    bool missed_ = false;
    std::size_t lastMissing_ = 0;
};

// The forms of the main page's address for one base address and package identifier.
struct MainPageAddresses {
    std::string identifier;  // with its dots
    std::string dotless;     // every "." removed
    std::string max39;       // the dot-less form cut to 39 characters
    static MainPageAddresses of(std::string_view identifier);
    std::string first(std::string_view base) const;     // base/p/<max39>.html
    std::string at20(std::string_view base) const;      // base/p/<dotless>.html
    std::string at25(std::string_view base) const;      // base/2022/12/<max39>.html
    std::string at33(std::string_view base) const;      // base/2022/12/<identifier>.html
    std::string at40(std::string_view backup) const;    // backup/vantor/<identifier>.html
};

// A number of seconds as line 73 holds it: surrounding white space allowed (a carriage
// return of a CRLF page included); anything else, or a value that is not finite, is none.
std::optional<float> parseSeconds(std::string_view line);

// Flags as the debug text shows them (numbers: numberText).
inline const char* flagText(bool value) { return value ? "True" : "False"; }

}  // namespace lompat
