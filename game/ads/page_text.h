// The plain text work on a settings page: extraction between the markers, splitting into
// positional lines, the validity test, the main page's address forms, and the numbers
// and flags as the debug text writes them. No state; the ad manager's routines use them.
#pragma once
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

// Splits at every character of `splitters`: empty lines stay and count, nothing is
// trimmed. Reuses the strings already in `lines`, so a page of the same shape read
// again allocates nothing.
void splitPage(std::string_view text, std::string_view splitters, std::vector<std::string>& lines);

// Line 0 holds any of "webaktif", "AWAL_CODE_HTML", "posisi" or "aktif".
bool pageIsValid(const std::vector<std::string>& lines);

// Line i, or an empty text when the page is shorter.
const std::string& pageLine(const std::vector<std::string>& lines, std::size_t i);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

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
