/*
 * Drives IpSettingBehaviour without a window: the tests hand it keys, characters, focus changes
 * and a FieldControls filled from a row, then compare the outcome or Decision it returns. The key
 * and focus tests depend on state the page keeps, namely which field is named and whether the
 * fields are enabled, so they set that state through OnFieldSetFocus and OnUseDhcpClicked first.
 * The frame tests start from a fresh page and put everything in the controls, where the check
 * state of IDC_USE_DHCP decides between the two frames. Expected frames come from the Make
 * functions, so the bytes themselves are not checked here.
 */
#include "tests/behaviour/Catalog.h"
#include "tests/behaviour/FieldControls.h"

#include "behaviour/IpSettingBehaviour.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zel::test {

namespace {

using KeyOutcome = IpSettingBehaviour::KeyOutcome;

// Labels a trace with the control's number, the form in which ResourceIds.h fixes it.
std::string Name(int id)
{
    return std::to_string(id);
}

// The two values are independent: a key can be consumed without a move, and a character can cause
// a move without being consumed. A failure is reported from inside this helper, which is why the
// table loops set a trace before calling it.
void ExpectOutcome(const KeyOutcome& outcome, bool consumed, std::optional<int> moveTo)
{
    EXPECT_EQ(outcome.consumed, consumed);
    EXPECT_EQ(outcome.moveTo, moveTo);
}

// The cycle follows the consecutive ids: IDC_IP_4 (1016) leads to IDC_MASK_1 (1017), and IDC_GW_4
// (1024) wraps to IDC_IP_1 (1013). Disabled fields still consume Tab and full stop but move
// nowhere. With no field named, Enter is still consumed, while Tab and full stop go on.
TEST(IpSettingKeys, FieldKeysMoveOnRoundTheCycleAndAreConsumed)
{
    const struct {
        const char* what;
        int focused;
        bool fieldsEnabled;
        PageKey key;
        bool consumed;
        std::optional<int> moveTo;
    } rows[] = {
        {"Tab in the first field", IDC_IP_1, true, PageKey::Tab, true, IDC_IP_2},
        {"Enter at the end of a row", IDC_IP_4, true, PageKey::Enter, true, IDC_MASK_1},
        {"full stop in the last field", IDC_GW_4, true, PageKey::FullStop, true, IDC_IP_1},
        {"Tab, fields disabled", IDC_IP_1, false, PageKey::Tab, true, std::nullopt},
        {"full stop, fields disabled", IDC_MASK_2, false, PageKey::FullStop, true, std::nullopt},
        {"Enter, no field named", IDC_USE_DHCP, true, PageKey::Enter, true, std::nullopt},
        {"Tab, no field named", IDC_USE_DHCP, true, PageKey::Tab, false, std::nullopt},
        {"full stop, no field named", IDC_USE_DHCP, true, PageKey::FullStop, false, std::nullopt},
        {"Escape goes on to the window", IDC_IP_3, true, PageKey::Escape, false, std::nullopt},
        {"another key", IDC_IP_3, true, PageKey::Other, false, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        IpSettingBehaviour page;
        // The argument is the new check state of "Use DHCP", hence the negation: checked means the
        // fields are disabled.
        page.OnUseDhcpClicked(!row.fieldsEnabled);
        // IDC_USE_DHCP (1026) lies outside the twelve fields 1013 to 1024, so passing it here is
        // what produces the "no field named" rows.
        page.OnFieldSetFocus(row.focused);
        ExpectOutcome(page.OnKeyDown(row.key), row.consumed, row.moveTo);
    }
}

// A key can arrive before a focus notice has been given, so a fresh page must already name a field
// for the cycle to start from.
TEST(IpSettingKeys, TheFirstFieldIsNamedFromTheStart)
{
    IpSettingBehaviour page;
    EXPECT_EQ(page.focusedFieldId, IDC_IP_1);
    // "Use DHCP" clicked twice leaves the focus on it and IDC_IP_1 named.
    page.OnUseDhcpClicked(true);
    page.OnUseDhcpClicked(false);
    // Had a click cleared the name, Enter would still be consumed but would move nowhere, as in
    // the "Enter, no field named" row above.
    ExpectOutcome(page.OnKeyDown(PageKey::Enter), true, IDC_IP_2);
}

// The move depends on the state before the character is inserted: exactly two characters, no
// selection, fields enabled, and a character other than backspace. With "19" in the field, a typed
// 2 makes the third digit, so the focus moves from IDC_IP_3 to IDC_IP_4. The character is not
// tested for being a digit, so a letter or a space moves on as well.
TEST(IpSettingKeys, ACharacterAfterTwoCharactersAndACaretMovesOnYetGoesOn)
{
    const struct {
        const char* what;
        const char16_t* text; // of the named field, IDC_IP_3
        bool selection;
        char16_t character;
        bool fieldsEnabled;
        std::optional<int> moveTo;
    } rows[] = {
        {"third digit", u"19", false, u'2', true, IDC_IP_4},
        {"letter, refused by the field", u"12", false, u'a', true, IDC_IP_4},
        {"Space on Use DHCP", u"12", false, u' ', true, IDC_IP_4},
        {"both characters selected", u"12", true, u'7', true, std::nullopt},
        {"one character", u"1", false, u'2', true, std::nullopt},
        {"three characters", u"123", false, u'4', true, std::nullopt},
        {"empty", u"", false, u'1', true, std::nullopt},
        {"backspace", u"12", false, u'\b', true, std::nullopt},
        {"fields disabled", u"12", false, u' ', false, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        IpSettingBehaviour page;
        page.OnFieldSetFocus(IDC_IP_3);
        // Disabling comes after the field was named and leaves it named, so the "fields disabled"
        // row fails to move because of the disabling and not for lack of a field.
        page.OnUseDhcpClicked(!row.fieldsEnabled);
        FieldControls controls;
        controls.texts[IDC_IP_3] = row.text;
        // Typing over a selection replaces it: "12" fully selected becomes "7", one character
        // long, so the field is not yet full.
        if (row.selection)
            controls.selected.insert(IDC_IP_3);
        // Consumed is false in every row, including those that move, because the character itself
        // must still be delivered.
        ExpectOutcome(page.OnCharacter(row.character, controls), false, row.moveTo);
    }
}

TEST(IpSettingKeys, ACharacterWithNoFieldNamedChangesNothing)
{
    IpSettingBehaviour page;
    page.OnFieldSetFocus(IDC_USE_DHCP);
    FieldControls controls;
    // Two characters and no selection would move on from a named field, so the missing name alone
    // decides the result here.
    controls.texts[IDC_USE_DHCP] = u"12";
    ExpectOutcome(page.OnCharacter(u'5', controls), false, std::nullopt);
}

// FocusInside answers where the focus should land on entering the page. Disabling the fields
// diverts it to IDC_USE_DHCP without forgetting the named field, so IDC_MASK_3 comes back once
// they are enabled again.
TEST(IpSettingFocus, F6LeadsToTheLastFieldOrUseDhcpWhileTheFieldsAreDisabled)
{
    IpSettingBehaviour page;
    EXPECT_EQ(page.FocusInside(), IDC_IP_1);
    page.OnFieldSetFocus(IDC_MASK_3);
    EXPECT_EQ(page.FocusInside(), IDC_MASK_3);
    // The returned bool is the reverse of the check state passed in: false once the fields are
    // disabled, true once they are enabled.
    EXPECT_FALSE(page.OnUseDhcpClicked(true));
    EXPECT_EQ(page.FocusInside(), IDC_USE_DHCP);
    EXPECT_TRUE(page.OnUseDhcpClicked(false));
    EXPECT_EQ(page.FocusInside(), IDC_MASK_3);
}

// The octets must not be validated when DHCP is chosen: empty fields and 999 would each be
// reported for a static address, yet here they give neither a message nor a focus change.
TEST(IpSettingFrame, UseDhcpGivesTheDhcpFrameWhateverTheFieldsHold)
{
    const std::array<const char16_t*, 12> empty{u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""};
    const std::array<const char16_t*, 12> tooLarge{u"999", u"999", u"999", u"999", u"999", u"999",
                                                   u"999", u"999", u"999", u"999", u"999", u"999"};
    for (const auto& octets : {empty, tooLarge, kValidOctets}) {
        SCOPED_TRACE(std::u16string(octets[0]).size());
        FieldControls controls;
        // Octets returns the controls themselves, so the check mark goes into the same object.
        controls.Octets(octets).checked.insert(IDC_USE_DHCP);
        const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
        EXPECT_EQ(decision.frame, MakeDhcpFrame());
        EXPECT_TRUE(decision.messages.empty());
        EXPECT_EQ(decision.focus, std::nullopt);
    }
}

TEST(IpSettingFrame, TwelveOctetsGiveTheStaticFrame)
{
    FieldControls controls;
    controls.Octets(kValidOctets);
    const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
    // The frame takes the octets in the order of the field ids: address, netmask, gateway, four
    // numbers each.
    EXPECT_EQ(decision.frame, MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}));
    EXPECT_TRUE(decision.messages.empty());
}

// Fields are checked in id order and checking ends at the first bad one. In the first row
// IDC_MASK_2 (1018) is empty and IDC_GW_1 (1021) holds 300, and the netmask alone is reported. The
// reason depends on the text: 256 is too large, 1000 is refused for its length before its value
// matters, and a sign, a blank or the full-width digit U+FF17 counts as something other than 0 to
// 9. Such texts are quoted in the detail, which is UTF-8.
TEST(IpSettingFrame, TheFirstBadFieldIsReportedOnceWithItsNameAndWhyAndFocusedAndNothingIsSent)
{
    const struct {
        std::vector<std::pair<int, const char16_t*>> changes;
        int badId;
        std::string detail;
    } rows[] = {
        {{{IDC_MASK_2, u""}, {IDC_GW_1, u"300"}}, IDC_MASK_2, "netmask, octet 2 is empty."},
        {{{IDC_IP_1, u"256"}}, IDC_IP_1, "IP address, octet 1 holds 256, which is more than 255."},
        {{{IDC_GW_4, u"-1"}}, IDC_GW_4, "GW address, octet 4 holds \"-1\": an octet is written with the digits 0 to 9 "
                                         "alone."},
        {{{IDC_IP_3, u"1000"}}, IDC_IP_3, "IP address, octet 3 holds 1000: an octet has at most 3 digits."},
        {{{IDC_MASK_4, u"\uFF17"}}, IDC_MASK_4, "netmask, octet 4 holds \"\xEF\xBC\x97\": an octet is written with "
                                                "the digits 0 to 9 alone."},
        {{{IDC_GW_2, u" 7"}}, IDC_GW_2, "GW address, octet 2 holds \" 7\": an octet is written with the digits 0 to 9 "
                                        "alone."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Name(row.badId));
        FieldControls controls;
        controls.Octets(kValidOctets);
        // The changes are laid over valid octets, so a reported field can only be one the row
        // altered.
        for (const auto& [id, text] : row.changes)
            controls.texts[id] = text;
        const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
        // The element is read next, so a wrong count has to end the test here.
        ASSERT_EQ(decision.messages.size(), 1u);
        // Source and context are C strings, so their characters are compared and not their
        // addresses.
        EXPECT_STREQ(decision.messages[0].text.text.source, "Please input range(0-255)");
        EXPECT_STREQ(decision.messages[0].text.text.context, "CTabIpSetting");
        EXPECT_EQ(English(decision.messages[0].detail), row.detail);
        EXPECT_EQ(decision.messages[0].kind, Message::Kind::Warning);
        EXPECT_EQ(decision.focus, row.badId);
        EXPECT_EQ(decision.frame, std::nullopt);
    }
}

// A static address that may not work is sent as typed after a Yes; the
// question names each finding with its field, and No leads to the first.
TEST(IpSettingFrame, AnAddressThatMayNotWorkIsAskedAboutFirst)
{
    const struct {
        const char* what;
        NetworkOctets octets;
        std::string findings; // empty: sent without a question
        int focusOnNo;
    } rows[] = {
        {"sound", {192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}, "", 0},
        {"no gateway", {10, 0, 0, 5, 255, 0, 0, 0, 0, 0, 0, 0}, "", 0},
        {"gateway outside",
         {192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 1, 1},
         "The gateway 192.168.1.1 is not in the printer's network 192.168.0.0/24; the printer could not reach it.",
         IDC_GW_1},
        {"netmask with a gap",
         {192, 168, 0, 10, 255, 0, 255, 0, 10, 0, 0, 1},
         "The netmask 255.0.255.0 is not a netmask: its bits must be ones followed by zeros, as in 255.255.255.0.",
         IDC_MASK_1},
        {"broadcast address and the printer as gateway",
         {192, 168, 0, 255, 255, 255, 255, 0, 192, 168, 0, 255},
         "The IP address 192.168.0.255 is the broadcast address of the printer's network 192.168.0.0/24, which no "
         "device may use.\n"
         "The gateway 192.168.0.255 is the printer's own IP address; the gateway must be another device in its "
         "network.",
         IDC_IP_1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FieldControls controls;
        for (std::size_t i = 0; i < row.octets.size(); ++i) {
            const std::string digits = std::to_string(row.octets[i]);
            // Decimal digits are ASCII, so widening them one by one gives the right UTF-16 text.
            controls.texts[IDC_IP_1 + static_cast<int>(i)] = std::u16string(digits.begin(), digits.end());
        }
        const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
        // The frame is filled in even when there is a question, so whoever receives the Decision
        // must ask before sending it.
        EXPECT_EQ(decision.frame, MakeStaticAddressFrame(row.octets));
        EXPECT_TRUE(decision.messages.empty());
        EXPECT_EQ(decision.focus, std::nullopt);
        if (row.findings.empty()) {
            EXPECT_EQ(decision.question, std::nullopt);
            continue;
        }
        // The question is dereferenced below, so the test must stop if there is none.
        ASSERT_TRUE(decision.question);
        EXPECT_EQ(English(decision.question->message.text), row.findings);
        EXPECT_EQ(English(decision.question->message.detail), "Send anyway?");
        EXPECT_EQ(decision.question->message.kind, Message::Kind::Warning);
        EXPECT_EQ(decision.question->focusOnNo, row.focusOnNo);
    }
}

TEST(IpSettingFrame, UseDhcpAsksNothingWhateverTheFieldsHold)
{
    FieldControls controls;
    controls.Octets({u"127", u"0", u"0", u"1", u"255", u"0", u"255", u"0", u"8", u"8", u"8", u"8"})
        .checked.insert(IDC_USE_DHCP);
    const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
    EXPECT_EQ(decision.frame, MakeDhcpFrame());
    EXPECT_EQ(decision.question, std::nullopt);
}

TEST(IpSettingFrame, TheQuestionIsInTheUsersLanguage)
{
    // CatalogOf keeps a reference to this map, so it must be a named object that outlives the
    // catalog. The finding and the closing question are looked up in different contexts, hence two
    // kinds of key.
    const Translations german{
        {{"AddressFindings", "The gateway %1 is not in the printer's network %2; the printer could not reach it."},
         "Das Gateway %1 liegt nicht im Druckernetzwerk %2."},
        {{"CTabIpSetting", "Send anyway?"}, "Trotzdem senden?"},
    };
    FieldControls controls;
    controls.Octets(kValidOctets).texts[IDC_GW_3] = u"7";
    const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
    ASSERT_TRUE(decision.question);
    EXPECT_EQ(Compose(decision.question->message.text, CatalogOf(german)),
              "Das Gateway 192.168.7.1 liegt nicht im Druckernetzwerk 192.168.0.0/24.");
    EXPECT_EQ(Compose(decision.question->message.detail, CatalogOf(german)), "Trotzdem senden?");
}

// Each part of the detail is translated in the page's context, and the
// field is named as a screen reader names it.
TEST(IpSettingFrame, TheBadFieldIsNamedAndExplainedInTheUsersLanguage)
{
    // The texts nest: "netmask" becomes "Netzmaske", that fills %1 of the octet pattern to give
    // "Netzmaske, Oktett 3", and the result fills %1 of the reason, with 300 as %2.
    const Translations german{
        {{"CTabIpSetting", "netmask"}, "Netzmaske"},
        {{"CTabIpSetting", "%1, octet %2"}, "%1, Oktett %2"},
        {{"CTabIpSetting", "%1 holds %2, which is more than 255."}, "%1 enthält %2, mehr als 255."},
    };
    FieldControls controls;
    controls.Octets(kValidOctets).texts[IDC_MASK_3] = u"300";
    const Decision decision = IpSettingBehaviour().BuildNetworkFrame(controls);
    ASSERT_EQ(decision.messages.size(), 1u);
    EXPECT_EQ(Compose(decision.messages[0].detail, CatalogOf(german)), "Netzmaske, Oktett 3 enthält 300, mehr als 255.");
}

// Row and octet follow from the distance to IDC_IP_1: IDC_MASK_3 is 1019, position 6 counted from
// 0, so it falls in the second row of four as octet 3.
TEST(IpSettingFields, EachFieldIsNamedByItsRowAndPosition)
{
    const std::pair<int, const char*> names[] = {
        {IDC_IP_1, "IP address, octet 1"}, {IDC_IP_4, "IP address, octet 4"}, {IDC_MASK_1, "netmask, octet 1"},
        {IDC_MASK_3, "netmask, octet 3"},  {IDC_GW_2, "GW address, octet 2"}, {IDC_GW_4, "GW address, octet 4"},
    };
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(Name(id));
        EXPECT_EQ(English(IpSettingBehaviour::FieldName(id)), name);
    }
}

} // namespace

} // namespace zel::test
