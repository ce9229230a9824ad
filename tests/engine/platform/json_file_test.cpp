// JSON syntax errors are located by line and column, counted in characters from 1.
#include "engine/platform/json_file.h"

#include <gtest/gtest.h>

namespace lompat {
namespace {

// Feeds bad JSON texts to parseJson one at a time and compares the whole problem string it hands
// back. The last row is well-formed JSON, so its message gives the path to the value, /a/1 for the
// second array element, instead of a line and column.
TEST(JsonFile, SyntaxErrorsNameLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        // Matched in full, so rewording a message breaks its row. The cut-short text has 13
        // characters and is reported at column 14, one past its end. In the row with accents, x is
        // character 16 but byte 19.
        const char* problem;
    } cases[] = {
        {"cut short", R"({"objects": [)",
         "/: expected JSON, found a syntax error at line 1, column 14 (unexpected end of input; expected '[', '{', or a literal)"},
        {"comma before a closing brace", "{\n \"a\": 1,\n}",
         "/: expected JSON, found a syntax error at line 3, column 1 (unexpected '}'; expected string literal)"},
        {"misspelt literal, at the end of its line", "{\n  \"a\": 1,\n  \"b\": tru\n}",
         "/: expected JSON, found a syntax error at line 3, column 11 (invalid literal)"},
        {"missing colon", R"({"a" 1})",
         "/: expected JSON, found a syntax error at line 1, column 6 (unexpected number literal; expected ':')"},
        {"columns count characters, not bytes", "{\"n\u00e4me\": \"\u00e9\u00e9\", x}",
         "/: expected JSON, found a syntax error at line 1, column 16 (invalid literal; expected string literal)"},
        {"text after the value", "{}\n\n x", "/: expected JSON, found a syntax error at line 3, column 2 (invalid literal; expected end of input)"},
        {"empty", "", "/: expected JSON, found a syntax error at line 1, column 1 (unexpected end of input; expected '[', '{', or a literal)"},
        {"number beyond a double", R"({"a": [1, 1e400]})", "/a/1: expected a number within a double's range, found 1e400"},
    };
    for (const auto& c : cases) {
        nlohmann::json out;
        std::string problem;
        EXPECT_FALSE(parseJson(c.text, out, problem)) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
    }
}

}  // namespace
}  // namespace lompat
