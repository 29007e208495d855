/*
 * Checks how DecideOctetPaste judges a paste from the field's id, its text and selection, and the
 * pasted text. One test stands for each outcome: the text goes into the field, a whole address
 * fills the row of four, or the paste is refused with a message. The function is called without a
 * window, and its answer is read from the returned PasteOutcome.
 */
#include "behaviour/OctetPaste.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>

namespace zel::test {

namespace {

using Kind = PasteOutcome::Kind;

// Narrows each UTF-16 unit to a char, which keeps ASCII readable but not the fullwidth digits
// below; fit for trace labels, not for comparing.
std::string Printable(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

TEST(OctetPaste, WhatFitsGoesInWholeAndUnfiltered)
{
    // Start and length are the selection that the paste replaces, and three characters are the
    // limit. "123" wholly selected takes "45"; "999" with its middle 9 selected takes "0" and
    // would read 909. Content is not judged here: "x-9" fits as well.
    const struct {
        const char16_t* field;
        std::size_t start, length;
        const char16_t* pasted;
        const char16_t* inserted;
    } rows[] = {
        {u"", 0, 0, u"7", u"7"},
        {u"", 0, 0, u"255", u"255"},
        {u"1", 1, 0, u"92", u"92"},
        {u"123", 0, 3, u"45", u"45"},
        {u"999", 1, 1, u"0", u"0"},
        {u"", 0, 0, u"x-9", u"x-9"},
        {u"", 0, 0, u" 7", u" 7"},
        {u"", 0, 0, u"", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Printable(row.field) + " <- " + Printable(row.pasted));
        const PasteOutcome outcome = DecideOctetPaste(IDC_IP_1, {row.field, row.start, row.length}, row.pasted);
        EXPECT_EQ(outcome.kind, Kind::Insert);
        EXPECT_EQ(outcome.insertText, row.inserted);
        EXPECT_TRUE(outcome.refusal.messages.empty());
    }
}

TEST(OctetPaste, AWholeAddressFillsTheRowOfTheField)
{
    // The paste may land in any field of a row, yet filling starts at the row's first one: an
    // address pasted into IDC_IP_3 still begins at IDC_IP_1. White space around the address is
    // dropped.
    const struct {
        int id;
        const char16_t* pasted;
        int firstField;
        std::array<std::u16string, 4> row;
    } rows[] = {
        {IDC_IP_1, u"192.168.0.10", IDC_IP_1, {u"192", u"168", u"0", u"10"}},
        {IDC_IP_3, u"192.168.0.10", IDC_IP_1, {u"192", u"168", u"0", u"10"}},
        {IDC_MASK_4, u"255.255.255.0\n", IDC_MASK_1, {u"255", u"255", u"255", u"0"}},
        {IDC_GW_2, u" 10.0.0.1 ", IDC_GW_1, {u"10", u"0", u"0", u"1"}},
        {IDC_GW_4, u"0.0.0.0", IDC_GW_1, {u"0", u"0", u"0", u"0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " <- " + Printable(row.pasted));
        const PasteOutcome outcome = DecideOctetPaste(row.id, {u"12", 0, 0}, row.pasted);
        EXPECT_EQ(outcome.kind, Kind::FillRow);
        EXPECT_EQ(outcome.firstFieldOfRow, row.firstField);
        EXPECT_EQ(outcome.rowTexts, row.row);
    }
}

TEST(OctetPaste, WhatDoesNotFitIsRefusedWithTheRangeMessage)
{
    // Near misses of both rules. "1" with "000" added makes four characters, and so does " 10\n",
    // whose white space is not trimmed as it is around an address. The rest are too long for a
    // field and no address either: an octet of 400, three or five parts, a suffix, or digits that
    // are not ASCII.
    const struct {
        const char16_t* field;
        std::size_t start, length;
        const char16_t* pasted;
    } rows[] = {
        {u"", 0, 0, u"1000"},
        {u"", 0, 0, u"12345"},
        {u"1", 1, 0, u"000"},
        {u"12", 0, 0, u"34"},
        {u"", 0, 0, u"200 and a long text after it"},
        {u"", 0, 0, u" 10\n"},
        {u"", 0, 0, u"1.2.3.400"},
        {u"", 0, 0, u"192.168.0"},
        {u"", 0, 0, u"1.2.3.4.5"},
        {u"", 0, 0, u"1.2.3.4/24"},
        {u"", 0, 0, u"\uFF11.\uFF12.\uFF13.\uFF14"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Printable(row.field) + " <- " + Printable(row.pasted));
        const PasteOutcome outcome = DecideOctetPaste(IDC_IP_2, {row.field, row.start, row.length}, row.pasted);
        EXPECT_EQ(outcome.kind, Kind::Refuse);
        ASSERT_EQ(outcome.refusal.messages.size(), 1u);
        const Wording& said = outcome.refusal.messages[0].text;
        // Compares the source text and context that a translation is looked up by, so the check
        // does not depend on a language.
        EXPECT_STREQ(said.text.source, "Please input range(0-255)");
        EXPECT_STREQ(said.text.context, "CTabIpSetting");
        // Back in the field, its text kept for the user to correct it.
        EXPECT_EQ(outcome.refusal.focus, IDC_IP_2);
        EXPECT_FALSE(outcome.refusal.frame);
    }
}

} // namespace

} // namespace zel::test
