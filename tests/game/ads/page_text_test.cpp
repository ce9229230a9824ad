// Settings-page text: extraction, splitting, validity, address forms and numbers.
#include "game/ads/page_text.h"

#include <gtest/gtest.h>

namespace lompat {
namespace {

// Feeds literal page bodies through the page helpers and compares the results with tables of
// expected values, without a server, a manager or frames. A body is cut to its marked part first
// and then split into PageLines; the validity check, pageLine and PageRead work on those lines, so
// the later tests lean on the extraction and splitting pinned by the earlier ones. PageLines hands
// out views into its own text, which is why some checks compare addresses and not just characters.
// The tests share no state and can run in any order.
TEST(PageText, ExtractionKeepsTheStartMarkerAndDropsTheEnd) {
    // The rows fix which marker wins: the first start marker counts, an end marker standing before
    // it does not cut anything, and an end marker alone still ends the text. A body with neither
    // marker passes through whole.
    struct Case {
        const char* body;
        const char* extracted;
    } cases[] = {
        {"<html>#AWAL_CODE_HTML webaktif\nA\n#AKHIR_CODE_HTML</html>", "#AWAL_CODE_HTML webaktif\nA\n"},
        {"#AWAL_CODE_HTML\nx", "#AWAL_CODE_HTML\nx"},
        {"webaktif\nline", "webaktif\nline"},
        {"head #AWAL_CODE_HTML a #AWAL_CODE_HTML b", "#AWAL_CODE_HTML a #AWAL_CODE_HTML b"},
        {"#AKHIR_CODE_HTML before #AWAL_CODE_HTML after", "#AWAL_CODE_HTML after"},
        {"webaktif\nkept\n#AKHIR_CODE_HTML gone", "webaktif\nkept\n"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(extractPage(c.body), c.extracted) << c.body;
}

// Copies each view into a string of its own, so the result stays valid after the temporary
// PageLines passed in by the caller is gone.
std::vector<std::string> linesOf(const PageLines& page) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < page.size(); ++i) out.emplace_back(page[i]);
    return out;
}

TEST(PageText, SplittingKeepsEmptyLinesAndCarriageReturns) {
    // Each character of splitters breaks a line by itself, and n breaks give n + 1 lines: ";;\n"
    // holds three breaks and so gives four empty lines. Empty text is still one empty line, and an
    // empty splitter set never breaks.
    struct Case {
        const char* text;
        const char* splitters;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", "\n", {"a\r", "b\r", ""}},
        {"a\n\nb", "\n", {"a", "", "b"}},
        {"", "\n", {""}},
        {"\n", "\n", {"", ""}},
        {"a;b\nc", ";\n", {"a", "b", "c"}},
        {";;\n", ";\n", {"", "", "", ""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(PageLines(c.text, c.splitters)), c.lines) << c.text;
    // The length is given because a plain C string would end at the zero byte; with 5 characters
    // the split yields "a\0b" and "c".
    PageLines nul(std::string_view("a\0b\nc", 5), "\n");
    ASSERT_EQ(nul.size(), 2u);
    EXPECT_EQ(nul[0], std::string_view("a\0b", 3));
    // A default page has no lines at all, unlike a page built from empty text, which has one.
    EXPECT_EQ(PageLines().size(), 0u);
}

// The line store of a page of nothing but line breaks, at the body cap: one text, and every
// line a view into it, so the lines cost their offsets and no string each.
TEST(PageText, LinesAreViewsIntoTheOneText) {
    const std::size_t cap = 4194304;
    // With "\r\n" the text still holds only '\n', so the same line count proves that the splitters
    // are a set of characters and not a two-character sequence.
    for (const char* splitters : {"\n", "\r\n"}) {
        SCOPED_TRACE(splitters);
        PageLines page(std::string(cap, '\n'), splitters);
        ASSERT_EQ(page.size(), cap + 1);
        const char* begin = page.text().data();
        const char* end = begin + page.text().size();
        for (std::size_t i = 0; i < page.size(); ++i) {
            std::string_view line = page[i];
            ASSERT_TRUE(line.empty()) << i;
            // The upper bound is inclusive because the empty line after the last break starts
            // exactly at the end of the text. A null view would be empty too, but would fail here.
            ASSERT_TRUE(line.data() >= begin && line.data() <= end) << i;
        }
        EXPECT_EQ(page[cap].data(), end);
    }
    // Lines with text point at their place in it.
    PageLines page("webaktif\nb\r\n\nlast", "\n");
    EXPECT_EQ(page[1].data(), page.text().data() + 9);
    EXPECT_EQ(page[3], "last");
}

TEST(PageText, TakingThePageTextCutsTheBodyInPlace) {
    struct Case {
        const char* body;
    } cases[] = {{"<html>#AWAL_CODE_HTML webaktif\nA\n#AKHIR_CODE_HTML</html>"}, {"webaktif\nline"},
                 {"#AKHIR_CODE_HTML before #AWAL_CODE_HTML after"}, {""}};
    // The expected value comes from extractPage itself, so the two functions are held to the same
    // result and the literal answers stay in the extraction test.
    for (const auto& c : cases) EXPECT_EQ(takePageText(c.body), extractPage(c.body)) << c.body;
}

TEST(PageText, ValidityLooksAtLineZeroOnly) {
    struct Case {
        const char* body;
        bool valid;
    } cases[] = {
        {"#AWAL_CODE_HTML\nhello", true},
        {"junk before #AWAL_CODE_HTML", true},
        {"webaktif\nx", true},
        {"posisi=1\n", true},
        {"xaktifx", true},
        {"hello\nwebaktif", false},
        {"hello", false},
        {"", false},
        {"WEBAKTIF", false},
    };
    for (const auto& c : cases) {
        PageLines lines(extractPage(c.body), "\n");
        EXPECT_EQ(pageIsValid(&lines), c.valid) << c.body;
    }
    // A missing page and a page without lines are both invalid, so callers may pass either without
    // a check of their own.
    EXPECT_FALSE(pageIsValid(nullptr));
    PageLines none;
    EXPECT_FALSE(pageIsValid(&none));
}

TEST(PageText, MissingLinesReadAsEmpty) {
    // Two lines, so index 2 is the first one past the end; a far index and a null page must give
    // the same empty text.
    PageLines lines("a\nb", "\n");
    EXPECT_EQ(pageLine(&lines, 1), "b");
    EXPECT_EQ(pageLine(&lines, 2), "");
    EXPECT_EQ(pageLine(&lines, 1000000), "");
    EXPECT_EQ(pageLine(nullptr, 0), "");
}

// A read of a table: missing lines are no text, fail their tests, leave their fields, and
// come to one note naming the page, its line count and the last line read.
TEST(PageText, AReadPastTheEndLeavesFieldsAndMakesOneNote) {
    PageLines lines("webaktif\nid\n", "\n");  // three lines: 0, 1 and an empty 2
    PageRead read(lines);
    EXPECT_EQ(read.missingNote("main page"), "");
    std::string field = "kept";
    read.take(1, field);
    EXPECT_EQ(field, "id");
    read.take(2, field);
    EXPECT_EQ(field, "");  // an empty line is there: it is read as it stands
    field = "kept";
    // The highest index is read in the middle, so the 72 in the note below shows that the largest
    // index is kept, not the latest one. The later reads of 30 and 3 do not lower it.
    for (std::size_t i : {12u, 72u, 8u}) read.take(i, field);
    EXPECT_EQ(field, "kept");
    // An empty needle is found in any text that exists, so false here can only come from the
    // missing line.
    EXPECT_FALSE(read.has(30, ""));
    EXPECT_TRUE(read.has(0, "aktif"));
    EXPECT_EQ(read.line(3), std::nullopt);
    EXPECT_EQ(read.missingNote("main page http://a.test/p/x.html"),
              "main page http://a.test/p/x.html has 3 lines but line 72 is read: settings from line 3 on stay as they were");
    // A page of one line checks the singular wording and the smallest overrun, index 1.
    PageLines one("webaktif", "\n");
    PageRead single(one);
    single.line(1);
    EXPECT_EQ(single.missingNote("dialog page"), "dialog page has 1 line but line 1 is read: settings from line 1 on stay as they were");
}

TEST(PageText, AddressFormsOfAFortyCharacterIdentifier) {
    // 40 characters once the dots are gone.
    std::string id = "com.abcdefghij.klmnopqrst.uvwxyz0123.456789A";
    auto a = MainPageAddresses::of(id);
    ASSERT_EQ(a.dotless.size(), 40u);
    EXPECT_EQ(a.dotless, "comabcdefghijklmnopqrstuvwxyz0123456789A");
    // Cutting 40 characters to 39 drops just the final "A", so the cut and uncut addresses differ
    // by one character.
    EXPECT_EQ(a.max39, a.dotless.substr(0, 39));
    struct Case {
        std::string got, expected;
    } cases[] = {
        {a.first("http://b"), "http://b/p/" + a.dotless.substr(0, 39) + ".html"},
        {a.at20("http://b"), "http://b/p/" + a.dotless + ".html"},
        {a.at25("http://b"), "http://b/2022/12/" + a.dotless.substr(0, 39) + ".html"},
        {a.at33("http://b"), "http://b/2022/12/" + id + ".html"},
        {a.at40("http://k"), "http://k/vantor/" + id + ".html"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // "comexamplegame" has 14 characters, below the limit of 39, so the first address carries it
    // uncut.
    EXPECT_EQ(MainPageAddresses::of("com.example.game").first("http://b"), "http://b/p/comexamplegame.html");
}

TEST(PageText, SecondsParseOrAreNone) {
    // Blanks and a carriage return around the number are tolerated, but text after it is not:
    // "40s" gives no value. "1e40" is a proper number yet beyond the range of float, so it gives
    // none either, as do "nan" and "inf".
    struct Case {
        const char* line;
        std::optional<float> value;
    } cases[] = {
        {"45", 45.f}, {"12.5", 12.5f}, {" 30\r", 30.f}, {"+7", 7.f}, {"-3", -3.f},
        {"", std::nullopt}, {"abc", std::nullopt}, {"40s", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e40", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseSeconds(c.line), c.value) << c.line;
}

TEST(PageText, NumbersAndFlagsAsTheDebugTextWritesThem) {
    EXPECT_EQ(numberText(40.f), "40");
    EXPECT_EQ(numberText(12.5f), "12.5");
    // 0.1f is not exactly 0.1, so this asks for the short form and not for digits such as
    // 0.100000001.
    EXPECT_EQ(numberText(0.1f), "0.1");
    EXPECT_EQ(numberText(7), "7");
    // flagText gives a C string; EXPECT_EQ would compare the pointers instead of the characters.
    EXPECT_STREQ(flagText(true), "True");
    EXPECT_STREQ(flagText(false), "False");
}

}  // namespace
}  // namespace lompat
