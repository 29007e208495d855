#include "tools/zelctl/TerminalText.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(TerminalText, EscapesControlCharactersAndBrokenBytesOnly)
{
    const struct {
        std::string text;
        const char* printed;
    } cases[] = {
        // Kept as they are.
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"Zel_2nd-floor", "Zel_2nd-floor"},
        {"Drucker \xC3\xBC" "ber \xE5\x8D\xB0\xE5\x88\xB7 \xF0\x9F\x96\xA8", "Drucker \xC3\xBC" "ber \xE5\x8D\xB0\xE5\x88\xB7 \xF0\x9F\x96\xA8"},
        {"a\\x1B", "a\\x1B"},
        // C0 and DEL.
        {"Zel\x1B]0;owned\x07", "Zel\\x1B]0;owned\\a"},
        {"one\ntwo\tthree\rfour", "one\\ntwo\\tthree\\rfour"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7F", "del\\x7F"},
        {"\b\v\f", "\\b\\v\\f"},
        // C1 (CSI), as UTF-8 and as a lone byte.
        {"csi\xC2\x9B" "31m", "csi\\u009B31m"},
        {"csi\x9B" "31m", "csi\\x9B31m"},
        // Broken UTF-8: a cut sequence, an overlong slash, a surrogate.
        {"cut\xE5\x8D", "cut\\xE5\\x8D"},
        {"over\xC0\xAF", "over\\xC0\\xAF"},
        {"sur\xED\xA0\x80", "sur\\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(EscapeControls(c.text), c.printed);
    }
}

} // namespace

} // namespace zel::test
