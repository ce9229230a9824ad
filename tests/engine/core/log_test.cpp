// Outside text in console lines: quoted, with everything a terminal would act on escaped.
#include "engine/core/log.h"

#include <string>

#include <gtest/gtest.h>

namespace lompat {
namespace {

TEST(QuotedText, ControlCharactersBecomeEscapes) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain text", "\"plain text\""},
        {"", "\"\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        // The forged line: erase the line, back to its start, write another.
        {"x\x1b[2K\rPrimary ad network initialization complete.", "\"x\\u001b[2K\\rPrimary ad network initialization complete.\""},
        {std::string("nul\0bell\a", 9), "\"nul\\u0000bell\\u0007\""},
        {"del\x7f", "\"del\\u007f\""},
        // C1 controls (CSI, here) and the bidirectional override, written as UTF-8.
        {"csi\xc2\x9b" "31m", "\"csi\\u009b31m\""},
        {"left\xe2\x80\xaeright", "\"left\\u202eright\""},
        {"line\xe2\x80\xa8sep", "\"line\\u2028sep\""},
        // Bytes that are not UTF-8 (a stray continuation, an overlong slash, a cut-off sequence).
        {"bad\x80\xc0\xaf\xe2\x82", "\"bad\\x80\\xc0\\xaf\\xe2\\x82\""},
        // Letters of other scripts stay as they are.
        {"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae", "\"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedText(c.text), c.shown) << c.shown;
}

TEST(QuotedText, ALongTextIsCutAndItsLengthTold) {
    const std::string address = "https://x.test/" + std::string(200000, 'a');
    const std::string shown = quotedText(address, 20);
    EXPECT_EQ(shown, "\"https://x.test/aaaaa\"... (200015 bytes in all)");
    EXPECT_EQ(quotedText("short", 20), "\"short\"");
    EXPECT_EQ(quotedText("exactly5", 8), "\"exactly5\"");
}

}  // namespace
}  // namespace lompat
