/*
 * Pins down the UTF-8/UTF-16 conversions: valid text must survive both directions, ToUtf16 and
 * ToUtf8 refuse malformed input whole, and ToUtf8Shown puts U+FFFD in its place instead.
 */
#include "unicode/Utf16.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(Utf16, ValidTextSurvivesTheRoundTrip)
{
    // Empty text must give an empty value, not a refusal; the last entry is U+10FFFF, the highest
    // code point.
    for (const char* text : {"", "COM1:", "Zelé-Ω", "点字プリンタ", "😀 printer", "\x7f", "\xf4\x8f\xbf\xbf"}) {
        SCOPED_TRACE(text);
        const auto wide = ToUtf16(text);
        ASSERT_TRUE(wide);
        EXPECT_EQ(ToUtf8(*wide), text);
        EXPECT_EQ(ToUtf8Shown(*wide), text);
    }
    // Compared with a literal, since a round trip would hide an error that both directions share.
    EXPECT_EQ(ToUtf16("Zelé😀"), u"Zel\u00e9\U0001F600");
}

TEST(Utf16, InvalidUtf8IsRefusedWhole)
{
    const struct {
        const char* why;
        std::string_view bytes;
    } cases[] = {
        {"a lone continuation byte", "a\x80"},
        {"a lead byte that no code point has", "\xff\xfe"},
        {"a cut sequence", "Zel\xe7\x82"},
        {"an overlong slash", "\xc0\xaf"},
        {"an overlong three-byte form", "\xe0\x80\xaf"},
        {"a surrogate written as UTF-8", "\xed\xa0\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
        {"a five-byte form", "\xf8\x88\x80\x80\x80"},
        {"an ASCII byte where a continuation belongs", "\xc3" "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(ToUtf16(c.bytes));
    }
}

TEST(Utf16, ALoneSurrogateIsRefusedOrShownAsReplacement)
{
    constexpr char16_t high = 0xD800;
    constexpr char16_t low = 0xDC00;
    // Reversed halves do not pair, so {low, high} counts as malformed too.
    const std::u16string cases[] = {{u'A', high}, {low, u'Z'}, {low, high}, {u'1', high, u'2'}};
    for (const std::u16string& text : cases) {
        EXPECT_FALSE(ToUtf8(text));
        EXPECT_NE(ToUtf8Shown(text).find("\xef\xbf\xbd"), std::string::npos);
    }
    EXPECT_EQ(ToUtf8Shown(std::u16string{u'1', high, u'2'}), "1\xef\xbf\xbd" "2");
    // A proper pair is joined, not replaced: D800 DC00 is U+10000, four bytes in UTF-8.
    EXPECT_EQ(ToUtf8Shown(std::u16string{high, low}), "\xf0\x90\x80\x80");
}

} // namespace
} // namespace zel::test
