#include "protocol/NetworkSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zel::test {

namespace {

// Owns the strings that the views of OctetTexts point into.
struct Fields {
    std::array<std::u16string, kOctetFieldCount> texts;

    explicit Fields(const char16_t* all = u"")
    {
        texts.fill(all);
    }
    Fields& Set(std::size_t position, const char16_t* text)
    {
        texts[position] = text;
        return *this;
    }
    OctetTexts Views() const
    {
        OctetTexts views;
        for (std::size_t i = 0; i < texts.size(); ++i)
            views[i] = texts[i];
        return views;
    }
};

TEST(OctetValue, ReadsTheLeadingDecimalInteger)
{
    const struct {
        const char16_t* text;
        std::int32_t value;
    } cases[] = {
        {u"0", 0}, {u"255", 255}, {u"256", 256}, {u" 7", 7}, {u"\t\n\v\f\r 7", 7}, {u"007", 7},
        {u"7a", 7}, {u"+5", 5}, {u"-5", -5}, {u"a", 0}, {u"-", 0}, {u"+", 0}, {u" ", 0}, {u"", 0},
        {u"1 2", 1}, {u"--1", 0}, {u"\u00A07", 0}, {u"\uFF17", 0},
        {u"99999999999999999999", std::numeric_limits<std::int32_t>::max()},
        {u"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
        {u"2147483647", 2147483647}, {u"2147483648", 2147483647}, {u"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        EXPECT_EQ(OctetValue(c.text), c.value);
    }
}

TEST(MakeNetworkFrame, DhcpIgnoresTheFields)
{
    for (const char16_t* text : {u"", u"999", u"-1", u"x"}) {
        const NetworkFrameResult result = MakeNetworkFrame(true, Fields(text).Views());
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.frame, MakeDhcpFrame());
        EXPECT_EQ(ReadNetworkSettings(true, Fields(text).Views()).content, DhcpContent());
    }
}

TEST(MakeNetworkFrame, TwelveGoodFieldsGiveTheStaticFrame)
{
    Fields fields;
    const char16_t* values[] = {u"192", u"168", u"0", u"10", u"255", u"255", u"255", u"0", u"192", u"168", u"0", u"1"};
    for (std::size_t i = 0; i < kOctetFieldCount; ++i)
        fields.Set(i, values[i]);

    const NetworkFrameResult result = MakeNetworkFrame(false, fields.Views());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.frame, (CommandFrame{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF,
                                          0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01, 0x1B, 0x1B, 0x4E, 0x00}));
    EXPECT_EQ(ReadNetworkSettings(false, fields.Views()).content,
              StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}));
}

TEST(MakeNetworkFrame, TextsWithoutDigitsCountAsZero)
{
    Fields fields(u"0");
    fields.Set(0, u"a").Set(5, u"-").Set(11, u" ");
    const NetworkFrameResult result = MakeNetworkFrame(false, fields.Views());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.frame, MakeStaticAddressFrame(NetworkOctets{}));
}

TEST(MakeNetworkFrame, ReportsOnlyTheFirstBadField)
{
    const struct {
        const char* name;
        Fields fields;
        int badFieldIndex;
    } cases[] = {
        {"all empty", Fields(), 0},
        {"256 at 0", Fields(u"1").Set(0, u"256"), 0},
        {"empty 3 before 300 at 7", Fields(u"1").Set(3, u"").Set(7, u"300"), 3},
        {"only 11 bad", Fields(u"1").Set(11, u"999"), 11},
        {"negative", Fields(u"1").Set(6, u"-5"), 6},
        {"saturated", Fields(u"1").Set(2, u"99999999999"), 2},
        {"empty is bad although it reads as 0", Fields(u"0").Set(9, u""), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkFrameResult result = MakeNetworkFrame(false, c.fields.Views());
        EXPECT_EQ(result.badFieldIndex, c.badFieldIndex);
        EXPECT_TRUE(result.frame.empty());
        EXPECT_EQ(ReadNetworkSettings(false, c.fields.Views()).badFieldIndex, c.badFieldIndex);
    }
}

} // namespace

} // namespace zel::test
