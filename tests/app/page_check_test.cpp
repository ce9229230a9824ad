// The page checker over the bundled pages and broken variants of them.
#include "app/page_check.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace lompat {
namespace {
namespace fs = std::filesystem;

// Opens the file in binary, so a carriage return stays part of its line. A newline that ends the
// file adds no empty last line. A file that cannot be opened gives no lines at all, which the
// marker assertions in the test below catch.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PageCheck, BundledPagesAndBrokenVariants) {
    const fs::path pages = fs::path(LOMPAT_CONTENT_DIR) / "pages";
    const auto dialog = linesOf(pages / "dialog.html");
    const auto main = linesOf(pages / "p" / "comlompatgame.html");
    // Page line k is file line start + k, start being the line of the start marker.
    const auto start = [](const std::vector<std::string>& file) {
        // Gives the index of the first line holding the marker, or the file's length when no line
        // does, so a result below the length means the marker was found.
        for (std::size_t i = 0; i < file.size(); ++i)
            if (file[i].find("#AWAL_CODE_HTML") != std::string::npos) return i;
        return file.size();
    };
    // These two must stop the test. Without a marker the part handed to an edit would be empty,
    // and edits such as l[0] or l[70] would write outside it.
    ASSERT_LT(start(dialog), dialog.size());
    ASSERT_LT(start(main), main.size());
    using Edit = std::function<void(std::vector<std::string>&)>;
    const struct {
        const char* name;
        PageKind kind;
        Edit edit;
        int code;
        std::vector<std::string> says;  // each exactly once
        // Counted apart from the exit code, since a page with a warning can still be accepted:
        // most broken variants here expect code 0 and one warning.
        std::size_t warnings;
    } cases[] = {
        {"the bundled dialog page", PageKind::Dialog, [](auto&) {}, 0,
         {"line 70: \"https://www.youtube.com/@lompatgames\": sets ADMOBFULLSETTING.link_YOUTUBE", "line 9: \"--- dialog ---\": ignored",
          "0 warnings; the game accepts this page"}, 0},
        {"the bundled main page", PageKind::Main, [](auto&) {}, 0,
         {"line 8: \"5710001\": sets ADMOBFULLSETTING._gameIdUnity = \"5710001\"", "0 warnings; the game accepts this page"}, 0},
        {"no start marker and no validity word", PageKind::Dialog, [](auto& l) { l[0] = "hello"; }, 1,
         {"line 0 holds no validity word", "the game does not accept this page"}, 1},
        {"a page shorter than the lines read", PageKind::Dialog, [](auto& l) { l.resize(60); }, 0,
         {"warning: dialog page has 60 lines but line 155 is read"}, 1},
        {"an interval that is not a number", PageKind::Dialog, [](auto& l) { l[73] = "forty"; }, 0,
         {"warning: dialog page line 73 is not a number"}, 1},
        {"a video address that is not on the web", PageKind::Dialog, [](auto& l) { l[70] = "ftp://videos.example/x"; }, 0,
         {"warning: line 70 sets ADMOBFULLSETTING.link_YOUTUBE to \"ftp://videos.example/x\", not an http or https address"}, 1},
        {"one blank line deleted shifts the video address", PageKind::Dialog, [](auto& l) { l.erase(l.begin() + 14); }, 0,
         {"warning: line 70 sets ADMOBFULLSETTING.link_YOUTUBE to \"\", not an http or https address"}, 1},
        // Page lines are quoted in the output: the ESC and CR cannot rewrite what the terminal shows.
        {"terminal controls in an address", PageKind::Dialog,
         [](auto& l) { l[70] = "https://v.example/\x1b[2K\r0 warnings; the game accepts this page"; }, 0,
         {"line 70: \"https://v.example/\\u001b[2K\\r0 warnings; the game accepts this page\": sets ADMOBFULLSETTING.link_YOUTUBE",
          "warning: line 70 sets ADMOBFULLSETTING.link_YOUTUBE to \"https://v.example/\\u001b[2K\\r0 warnings; the game accepts "
          "this page\", an address the game refuses: a space or control character in it"}, 1},
        {"an address without a host", PageKind::Dialog, [](auto& l) { l[70] = "http:///etc/passwd"; }, 0,
         {"warning: line 70 sets ADMOBFULLSETTING.link_YOUTUBE to \"http:///etc/passwd\", an address the game refuses: no host"}, 1},
        {"a unit id of another network", PageKind::Main, [](auto& l) { l[14] = "Interstitial_Android"; }, 0,
         {"warning: line 14 sets ADMOBFULLSETTING.InterAdUnitID to \"Interstitial_Android\", which is not a primary network id"}, 1},
    };
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("lompat-page-check-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& original = c.kind == PageKind::Dialog ? dialog : main;
        const auto head = original.begin() + static_cast<std::ptrdiff_t>(start(original));
        std::vector<std::string> lines(head, original.end());
        c.edit(lines);
        lines.insert(lines.begin(), original.begin(), head);
        const fs::path file = dir / "page.html";
        {
            // The inner block closes the stream, so the whole page is on disk before pageCheck
            // opens it.
            std::ofstream out(file, std::ios::binary);
            // Newlines go between lines and not after the last one, so the file gains no empty
            // line at its end.
            for (std::size_t i = 0; i < lines.size(); ++i) out << lines[i] << (i + 1 < lines.size() ? "\n" : "");
        }
        std::ostringstream out, err;
        EXPECT_EQ(pageCheck(file.string(), c.kind, LOMPAT_CONTENT_DIR, out, err), c.code) << out.str() << err.str();
        for (const std::string& part : c.says) EXPECT_EQ(count(out.str(), part), 1u) << part << "\n" << out.str();
        // Holds for every case, not just the one with terminal controls: neither an escape nor a
        // carriage return may reach the output raw.
        EXPECT_EQ(out.str().find_first_of("\x1b\r"), std::string::npos) << out.str();
        // The colon and space in the searched text keep the closing "0 warnings; ..." line out of
        // the count.
        EXPECT_EQ(count(out.str(), "warning: "), c.warnings) << out.str();
    }
    fs::remove_all(dir);
}

TEST(PageCheck, APageThatCannotBeReadExitsWithOne) {
    // One path does not exist and the other is a folder. Both must end with code 1 and name the
    // source on the error stream.
    for (const std::string& source : {std::string("/nonexistent/page.html"), fs::temp_directory_path().string()}) {
        std::ostringstream out, err;
        EXPECT_EQ(pageCheck(source, PageKind::Main, LOMPAT_CONTENT_DIR, out, err), 1) << source;
        EXPECT_NE(err.str().find("page-check: " + source), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace lompat
