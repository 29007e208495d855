/*
 * Checks the path from typed text to a network command: single octets, a dotted address split into
 * parts, and twelve fields turned into a frame. Text is judged strictly, as one to three ASCII
 * digits up to 255, and a refusal comes with its reason. MakeNetworkFrame and ReadNetworkSettings
 * get the same fields and must agree on the content or on the first bad field. With DHCP chosen,
 * the fields do not matter.
 */
#include "protocol/NetworkSettings.h"

#include <gtest/gtest.h>

#include <optional>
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
    // Returns the object itself so that calls can be chained. The position is not checked and must
    // be below kOctetFieldCount.
    Fields& Set(std::size_t position, const char16_t* text)
    {
        texts[position] = text;
        return *this;
    }
    // The views are valid only while this object lives and its texts stay unchanged.
    // Fields(text).Views() may be passed straight to a call, because the temporary lasts until the
    // full expression ends, but the views must not be kept.
    OctetTexts Views() const
    {
        OctetTexts views;
        for (std::size_t i = 0; i < texts.size(); ++i)
            views[i] = texts[i];
        return views;
    }
};

std::string Printable(const char16_t* text)
{
    std::string printable;
    // Characters outside ASCII appear as their decimal code, so U+FF17 is printed as "U+65303".
    // The text must end in a zero.
    for (const char16_t* c = text; *c != 0; ++c)
        printable += *c < 0x80 ? std::string(1, static_cast<char>(*c)) : "U+" + std::to_string(*c);
    return printable;
}

TEST(OctetValue, OneToThreeAsciiDigitsUpTo255AreAnOctet)
{
    // Leading zeros do not mean octal: "007" is 7 and "09" is 9.
    const struct {
        const char16_t* text;
        std::uint8_t octet;
    } cases[] = {
        {u"0", 0}, {u"7", 7}, {u"27", 27}, {u"255", 255}, {u"007", 7}, {u"000", 0}, {u"09", 9}, {u"199", 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(OctetValue(c.text), std::optional<std::uint8_t>(c.octet));
        EXPECT_EQ(FindOctetFault(c.text), OctetFault::None);
    }
}

TEST(OctetValue, AnyOtherTextIsNoOctetAndSaysWhy)
{
    using enum OctetFault;
    const struct {
        const char* kind;
        const char16_t* text;
        OctetFault fault;
    } cases[] = {
        {"empty", u"", Empty},
        {"above 255", u"256", AboveRange}, {"far above 255", u"999", AboveRange},
        {"letter", u"a", NotDigits}, {"letter after digits", u"7a", NotDigits},
        {"letter between digits", u"1a2", NotDigits}, {"letters", u"a.b", NotDigits},
        {"plus sign", u"+5", NotDigits}, {"minus sign", u"-5", NotDigits}, {"sign alone", u"-", NotDigits},
        {"leading space", u" 7", NotDigits}, {"trailing space", u"7 ", NotDigits}, {"space alone", u" ", NotDigits},
        {"tab", u"\t7", NotDigits},
        {"no-break space", u"\u00A07", NotDigits},
        {"full-width digits", u"\uFF12\uFF15\uFF15", NotDigits}, {"full-width digit", u"\uFF17", NotDigits},
        {"Arabic-Indic digit", u"\u0661", NotDigits},
        {"four digits", u"0001", TooLong}, {"four digits above 255", u"1000", TooLong},
        {"many digits", u"99999999999", TooLong},
        {"hexadecimal", u"0xC0", NotDigits}, {"hexadecimal short", u"0x1", NotDigits},
        {"prefix length", u"4/24", NotDigits}, {"whole address with prefix", u"1.2.3.4/24", NotDigits},
        {"decimal dot", u"1.2", NotDigits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(OctetValue(c.text), std::nullopt);
        EXPECT_EQ(FindOctetFault(c.text), c.fault);
    }
}

TEST(SplitAddress, FourPartsBetweenDotsAreAnAddressWhateverTheyHold)
{
    // Splitting needs three dots and does not judge the parts: "1.2.3." has an empty fourth part,
    // and "7 " keeps its space. Whether a part is an octet is for OctetValue to say.
    const struct {
        const char16_t* address;
        AddressTexts parts;
    } cases[] = {
        {u"192.168.0.10", {u"192", u"168", u"0", u"10"}},
        {u"1.2.3.", {u"1", u"2", u"3", u""}},
        {u"...", {u"", u"", u"", u""}},
        {u"a.1000.-1.7 ", {u"a", u"1000", u"-1", u"7 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.address));
        EXPECT_EQ(SplitAddress(c.address), std::optional<AddressTexts>(c.parts));
    }
}

TEST(SplitAddress, AnyOtherNumberOfPartsIsNoAddress)
{
    // A final dot opens another part, so "1.2.3.4." has five, the last one empty, and is refused
    // like "1.2.3.4.5". The empty text counts as one part.
    for (const char16_t* address : {u"", u"192", u"192.168.0", u"1.2.3.4.5", u"1.2.3.4.", u"192.168.0.10/24."}) {
        SCOPED_TRACE(Printable(address));
        EXPECT_EQ(SplitAddress(address), std::nullopt);
    }
}

TEST(MakeNetworkFrame, DhcpIgnoresTheFields)
{
    // None of these texts would pass as an octet, so success shows that the fields were not
    // judged.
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
    // Fields 0 to 3 hold the address, 4 to 7 the netmask and 8 to 11 the gateway, the order in
    // which the octets enter the frame.
    for (std::size_t i = 0; i < kOctetFieldCount; ++i)
        fields.Set(i, values[i]);

    const NetworkFrameResult result = MakeNetworkFrame(false, fields.Views());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.frame, (CommandFrame{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF,
                                          0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01, 0x1B, 0x1B, 0x4E, 0x00}));
    EXPECT_EQ(ReadNetworkSettings(false, fields.Views()).content,
              StaticAddressContent({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}));
}

TEST(MakeNetworkFrame, ReportsOnlyTheFirstBadField)
{
    // The lowest bad index wins, whatever the kind of fault: with an empty field 3 and 300 in
    // field 7, the answer is 3. Fields not set explicitly hold "1" or "0" and are good, except in
    // the first row, where they are empty.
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
        {"many digits", Fields(u"1").Set(2, u"99999999999"), 2},
        {"letter first, then a bad octet", Fields(u"0").Set(0, u"a").Set(5, u"300"), 0},
        {"sign alone", Fields(u"0").Set(5, u"-"), 5},
        {"space alone", Fields(u"0").Set(11, u" "), 11},
        {"full-width digits", Fields(u"1").Set(4, u"\uFF12\uFF15\uFF15"), 4},
        {"empty is bad although it reads as 0", Fields(u"0").Set(9, u""), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The views are taken from the table's own copy of the fields, which outlives the call.
        const NetworkFrameResult result = MakeNetworkFrame(false, c.fields.Views());
        EXPECT_EQ(result.badFieldIndex, c.badFieldIndex);
        // A bad field leaves no partly filled frame behind that could be sent by mistake.
        EXPECT_TRUE(result.frame.empty());
        EXPECT_EQ(ReadNetworkSettings(false, c.fields.Views()).badFieldIndex, c.badFieldIndex);
    }
}

} // namespace

} // namespace zel::test
