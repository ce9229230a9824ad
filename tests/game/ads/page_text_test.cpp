// Settings-page text: extraction, splitting, validity, address forms and numbers.
#include "game/ads/page_text.h"

#include <gtest/gtest.h>

namespace lompat {
namespace {

TEST(PageText, ExtractionKeepsTheStartMarkerAndDropsTheEnd) {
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

TEST(PageText, SplittingKeepsEmptyLinesAndCarriageReturns) {
    struct Case {
        const char* text;
        const char* splitters;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", "\n", {"a\r", "b\r", ""}},
        {"a\n\nb", "\n", {"a", "", "b"}},
        {"", "\n", {""}},
        {"a;b\nc", ";\n", {"a", "b", "c"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> out{"old", "stale", "more", "lines", "than", "needed"};
        splitPage(c.text, c.splitters, out);
        EXPECT_EQ(out, c.lines) << c.text;
    }
    std::vector<std::string> nul;
    splitPage(std::string_view("a\0b\nc", 5), "\n", nul);
    ASSERT_EQ(nul.size(), 2u);
    EXPECT_EQ(nul[0], std::string("a\0b", 3));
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
        std::vector<std::string> lines;
        splitPage(extractPage(c.body), "\n", lines);
        EXPECT_EQ(pageIsValid(lines), c.valid) << c.body;
    }
    EXPECT_FALSE(pageIsValid({}));
}

TEST(PageText, MissingLinesReadAsEmpty) {
    std::vector<std::string> lines{"a", "b"};
    EXPECT_EQ(pageLine(lines, 1), "b");
    EXPECT_EQ(pageLine(lines, 2), "");
    EXPECT_EQ(pageLine(lines, 1000000), "");
}

TEST(PageText, AddressFormsOfAFortyCharacterIdentifier) {
    // 40 characters once the dots are gone.
    std::string id = "com.abcdefghij.klmnopqrst.uvwxyz0123.456789A";
    auto a = MainPageAddresses::of(id);
    ASSERT_EQ(a.dotless.size(), 40u);
    EXPECT_EQ(a.dotless, "comabcdefghijklmnopqrstuvwxyz0123456789A");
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
    EXPECT_EQ(MainPageAddresses::of("com.example.game").first("http://b"), "http://b/p/comexamplegame.html");
}

TEST(PageText, SecondsParseOrAreNone) {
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
    EXPECT_EQ(numberText(0.1f), "0.1");
    EXPECT_EQ(numberText(7), "7");
    EXPECT_STREQ(flagText(true), "True");
    EXPECT_STREQ(flagText(false), "False");
}

}  // namespace
}  // namespace lompat
