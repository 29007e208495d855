/*
 * Feeds hex text to HexReader cut into pieces of several sizes, and checks that the bytes or the
 * error come out the same wherever the cuts fall.
 */
#include "tools/zelctl/HexReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::test {

namespace {

// Reads text in pieces of size bytes; the bytes, or the error.
std::pair<std::vector<std::uint8_t>, std::string> ReadInPieces(const std::string& text, std::size_t size)
{
    HexReader reader;
    std::vector<std::uint8_t> bytes;
    // The same reader and the same bytes serve every piece, so a word cut in two must be carried
    // over from one Read to the next. size must not be 0, or the loop would never advance.
    for (std::size_t at = 0; at < text.size(); at += size) {
        if (!reader.Read(std::string_view(text).substr(at, size), bytes))
            return {bytes, reader.Error()};
    }
    // A last word with no space after it ends only here: "011" could still become "011B", so its
    // odd digit count is no error before Finish.
    if (!reader.Finish())
        return {bytes, reader.Error()};
    return {bytes, ""};
}

TEST(HexReader, ReadsAlikeWhereverTheInputIsCut)
{
    const std::vector<std::uint8_t> display{0x01, 0x03, 0x00, 0x1B, 0x1B, 0x50};
    for (const char* text : {"01 03 00 1B 1B 50", "0103001b1b50", "0x01 0x03 0X00 0x1B1B50", "\t01\n03 00\r\n1B 1B 50\n"}) {
        for (std::size_t size = 1; size <= 8; ++size) {
            SCOPED_TRACE(std::string(text) + " in pieces of " + std::to_string(size));
            EXPECT_EQ(ReadInPieces(text, size), std::make_pair(display, std::string()));
        }
    }
}

TEST(HexReader, NamesTheWordThatIsNoHexBytes)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"01 zz 03", "\"zz\" is not hex bytes (such as 1B or 011B1B)"},
        {"011", "\"011\" is not hex bytes (such as 1B or 011B1B)"},
        {"0x", "\"0x\" is not hex bytes (such as 1B or 011B1B)"},
        {"1x01", "\"1x01\" is not hex bytes (such as 1B or 011B1B)"},
        {"0101010101010101010101010101010101g", "\"010101010101010101010101...\" is not hex bytes (such as 1B or 011B1B)"},
    };
    for (const auto& c : cases) {
        // 100 is longer than each text, so that round gives the reader the whole text in one Read.
        for (const std::size_t size : {1u, 3u, 100u}) {
            SCOPED_TRACE(std::string(c.text) + " in pieces of " + std::to_string(size));
            EXPECT_EQ(ReadInPieces(c.text, size).second, c.error);
        }
    }
}

} // namespace

} // namespace zel::test
