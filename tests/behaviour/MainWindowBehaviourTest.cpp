/*
 * Drives MainWindowBehaviour as a host would: the chosen destination, tab changes and focus
 * changes build up its state, then a command or key is compared with what a row expects. The
 * window works on the two page objects held beside it, so a change made directly to the IP page
 * shows in the window's answers. Field texts and check states are not stored but passed in as
 * FieldControls. Each table row builds a new Window, so nothing carries over from one row to the
 * next.
 */
#include "tests/behaviour/FieldControls.h"

#include "behaviour/MainWindowBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel::test {

namespace {

// Tab positions in the order of Pages(), which the first test pins; rows use -1 for no tab
// selected.
constexpr int kIpTab = 0;
constexpr int kSoundTab = 1;

// Joins context and source untranslated, so a row can compare whole lists of messages with plain
// strings, and a text taken from the wrong context fails too.
std::vector<std::string> Sources(const std::vector<Message>& messages)
{
    std::vector<std::string> sources;
    for (const Message& message : messages)
        sources.emplace_back(std::string(message.text.text.context) + ": " + message.text.text.source);
    return sources;
}

// These expected texts have the form Sources gives: context, colon, source.
const std::string kSelectDestination = "CZelIpSettingDlg: Please select output destination.";
const std::string kCheckDisplay = "CZelIpSettingDlg: The network information is output to the 7-segment of the "
                                  "Braille printer.\nPlease check the 7-segment display.";
const std::string kRange = "CTabIpSetting: Please input range(0-255)";

// The main window with its pages, as a host holds them.
struct Window {
    // The pages come before main because members are initialised in declaration order and main is
    // built from both.
    IpSettingBehaviour ipPage;
    SoundBehaviour soundPage;
    MainWindowBehaviour main{ipPage, soundPage};
};

TEST(MainWindowPages, OneTableNamesTheTabsInOrder)
{
    // The entries are indexed below, so a wrong count must end the test first.
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_EQ(Pages()[0].page, PageId::IpSetting);
    EXPECT_STREQ(Pages()[0].title.source, "IPSetting");
    EXPECT_EQ(Pages()[1].page, PageId::Sound);
    EXPECT_STREQ(Pages()[1].title.source, "Sound");
    // The positions just outside the table, -1 and 2, give no page instead of reading past its
    // ends.
    EXPECT_EQ(PageAt(-1), std::nullopt);
    EXPECT_EQ(PageAt(2), std::nullopt);
}

// A directToPort of 1 selects the port label and 0 the printer label. The label comes back as an
// untranslated Text with its context, while the name is passed through as given.
TEST(MainWindowDestination, ThePortOrPrinterChosenIsStoredAndShown)
{
    const struct {
        const char* task;
        int directToPort;
        const char* name;
        const char* outputType;
    } rows[] = {
        {"port", 1, "/dev/ttyUSB0", "Output directly to port"},
        {"printer", 0, "Zel", "Output to printer driver"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.task);
        Window held;
        MainWindowBehaviour& window = held.main;
        const auto texts = window.OnDestinationChosen(row.directToPort, row.name);
        EXPECT_STREQ(texts.outputType.source, row.outputType);
        EXPECT_STREQ(texts.outputType.context, "CZelIpSettingDlg");
        EXPECT_EQ(texts.name, row.name);
        EXPECT_EQ(window.destination.directToPort, row.directToPort);
        EXPECT_EQ(window.destination.name, row.name);
    }
}

// Each command of the six tasks, from a fresh window: what it shows, where
// the focus goes, and the frame it sends.
TEST(MainWindowCommands, EachTaskDecidesItsMessagesFocusAndFrame)
{
    using Command = std::function<Decision(MainWindowBehaviour&, const ControlState&)>;
    const Command set = [](MainWindowBehaviour& w, const ControlState& c) { return w.OnSetClicked(c); };
    // Display takes no controls; the lambda accepts them merely to fit Command. That is why the
    // "Display" row gets its frame even with a bad netmask octet.
    const Command display = [](MainWindowBehaviour& w, const ControlState&) { return w.OnDisplayClicked(); };
    FieldControls staticAddress;
    staticAddress.Octets(kValidOctets);
    // A copy, so the 256 written next leaves staticAddress valid for its own rows.
    FieldControls badMask = staticAddress;
    badMask.texts[IDC_MASK_2] = u"256";
    FieldControls dhcp;
    dhcp.checked.insert(IDC_USE_DHCP);
    FieldControls buzzer;
    buzzer.checked.insert(IDC_BUZZER);
    // Nothing is checked: without IDC_BUZZER the Sound page counts as set to Sound.
    const FieldControls sound;
    // The destination is checked before the page, so a missing one gives the same message on both
    // tabs. After that Set reads the selected page alone: bad octets on the hidden IP page do not
    // stop the Sound frame. With no tab selected the decision is empty, without even a message.
    const struct {
        const char* what;
        const char* destination; // empty: none chosen
        int tab;
        const FieldControls& controls;
        Command command;
        std::vector<std::string> messages;
        std::optional<int> focus;
        std::optional<CommandFrame> frame;
    } rows[] = {
        {"Set without a destination", "", kIpTab, staticAddress, set, {kSelectDestination}, {}, {}},
        {"Set on Sound without a destination", "", kSoundTab, buzzer, set, {kSelectDestination}, {}, {}},
        {"Display without a destination", "", kIpTab, staticAddress, display, {kSelectDestination}, {}, {}},
        {"static address", "/dev/ttyUSB0", kIpTab, staticAddress, set, {}, {},
         MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1})},
        {"static address with a bad netmask octet", "Zel", kIpTab, badMask, set, {kRange}, IDC_MASK_2, {}},
        {"DHCP", "Zel", kIpTab, dhcp, set, {}, {}, MakeDhcpFrame()},
        {"Sound, Buzzer chosen", "Zel", kSoundTab, buzzer, set, {}, {}, MakeOutputTypeFrame(true)},
        {"Sound, Sound chosen", "/dev/ttyS0", kSoundTab, sound, set, {}, {}, MakeOutputTypeFrame(false)},
        {"Sound with bad octets on the hidden IP page", "Zel", kSoundTab, badMask, set, {}, {},
         MakeOutputTypeFrame(false)},
        {"Display", "/dev/ttyS0", kIpTab, badMask, display, {kCheckDisplay}, {}, MakeDisplayFrame()},
        {"Set with no tab selected", "Zel", -1, staticAddress, set, {}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Window held;
        MainWindowBehaviour& window = held.main;
        // The 1 is passed for printer names as well, since nothing compared below shows which kind
        // of output was chosen.
        if (*row.destination)
            window.OnDestinationChosen(1, row.destination);
        // Selects the page that Set will take its frame from, so it has to come before the
        // command.
        window.OnTabSelChange(row.tab);
        const Decision decision = row.command(window, row.controls);
        EXPECT_EQ(Sources(decision.messages), row.messages);
        EXPECT_EQ(decision.focus, row.focus);
        EXPECT_EQ(decision.frame, row.frame);
    }
}

// A press that reaches the window while a send is under way (a screen
// reader's action, a key queued meanwhile) starts nothing; once the send
// has ended, the next one does.
TEST(MainWindowCommands, NothingStartsWhileASendIsUnderWay)
{
    Window held;
    MainWindowBehaviour& window = held.main;
    FieldControls dhcp;
    dhcp.checked.insert(IDC_USE_DHCP);
    // A destination, a tab and DHCP together make both commands valid, so an empty decision below
    // can only come from the send under way.
    window.OnDestinationChosen(1, "/dev/ttyS0");
    window.OnTabSelChange(kIpTab);

    window.OnSendStarted();
    // Both calls are made while the list is built, before the loop body runs and before
    // OnSendEnded.
    for (const Decision& decision : {window.OnSetClicked(dhcp), window.OnDisplayClicked()}) {
        EXPECT_TRUE(decision.messages.empty());
        EXPECT_EQ(decision.focus, std::nullopt);
        EXPECT_EQ(decision.frame, std::nullopt);
    }
    window.OnSendEnded();
    // The same call with the same controls now gives its frame. A host must therefore report the
    // end of each send, or the window keeps ignoring its commands.
    EXPECT_EQ(window.OnSetClicked(dhcp).frame, MakeDhcpFrame());
}

// Display belongs to the IP page: it is disabled on the Sound tab and also when no tab is
// selected.
TEST(MainWindowTabs, TheSelectedTabShowsItsPageAndDisplayOnlyForTheIpPage)
{
    const struct {
        int tab;
        std::optional<PageId> shown;
        bool displayEnabled;
    } rows[] = {
        {kIpTab, PageId::IpSetting, true},
        {kSoundTab, PageId::Sound, false},
        {-1, std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tab);
        Window held;
        MainWindowBehaviour& window = held.main;
        const auto view = window.OnTabSelChange(row.tab);
        EXPECT_EQ(view.shown, row.shown);
        EXPECT_EQ(view.displayEnabled, row.displayEnabled);
    }
}

// With two tabs, forward and backward both reach the other one, wrapping at the ends. The focus is
// moved only when it is inside the page about to be hidden, and goes to the last push button; on a
// button or the tabs it stays. In the last row that button is Display, disabled on the Sound tab,
// so IDOK takes its place.
TEST(MainWindowKeys, CtrlTabSelectsTheOtherTabAndLeavesAPageForTheLastPushButton)
{
    const struct {
        const char* what;
        int tab;
        int lastButton;
        int focused;
        bool forward;
        int select;
        std::optional<int> focus;
    } rows[] = {
        {"forward on Exit", kIpTab, IDOK, IDOK, true, kSoundTab, std::nullopt},
        {"backward on Set", kIpTab, IDC_SET, IDC_SET, false, kSoundTab, std::nullopt},
        {"forward from Sound round the row", kSoundTab, IDOK, IDOK, true, kIpTab, std::nullopt},
        {"on the tabs", kIpTab, IDOK, IDC_TAB, true, kSoundTab, std::nullopt},
        {"in an octet field after Set", kIpTab, IDC_SET, IDC_MASK_2, true, kSoundTab, IDC_SET},
        {"on Use DHCP after Setting...", kIpTab, IDC_SETTING, IDC_USE_DHCP, false, kSoundTab, IDC_SETTING},
        {"on Sound after Exit", kSoundTab, IDOK, IDC_SOUND, true, kIpTab, IDOK},
        {"on Buzzer after Display, now disabled", kSoundTab, IDC_DISPLAY, IDC_BUZZER, true, kIpTab, IDOK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Window held;
        MainWindowBehaviour& window = held.main;
        window.OnFocusChanged(row.lastButton);
        window.OnTabSelChange(row.tab);
        // Focus on a page control must not replace the remembered button: with IDC_SET and then
        // IDC_MASK_2 focused, the step still leads back to IDC_SET.
        window.OnFocusChanged(row.focused);
        const auto step = window.OnNextTab(row.forward, row.focused);
        EXPECT_EQ(step.select, row.select);
        EXPECT_EQ(step.focus, row.focus);
    }
}

// The focused control decides the direction. From a button or the tabs F6 enters the page, at the
// place FocusInside names on the IP page or at the chosen option on the Sound page. From within a
// page it returns to the last push button. With no tab selected there is nowhere to go.
TEST(MainWindowKeys, F6GoesIntoThePageAndBackToTheLastPushButton)
{
    FieldControls sound;
    FieldControls buzzer;
    buzzer.checked.insert(IDC_BUZZER);
    const struct {
        const char* what;
        int tab;
        int lastButton;
        int lastField;
        bool dhcp;
        // Read for the Sound page, where the check mark decides between IDC_BUZZER and IDC_SOUND;
        // the IP rows depend on the page's own state instead.
        const FieldControls& controls;
        int focused;
        std::optional<int> focus;
    } rows[] = {
        {"into the IP page at start", kIpTab, IDOK, IDC_IP_1, false, buzzer, IDOK, IDC_IP_1},
        {"into the field that last had the focus", kIpTab, IDC_SET, IDC_GW_3, false, buzzer, IDC_SET, IDC_GW_3},
        {"onto Use DHCP while the fields are disabled", kIpTab, IDOK, IDC_GW_3, true, buzzer, IDOK, IDC_USE_DHCP},
        {"out of a field", kIpTab, IDC_SET, IDC_IP_2, false, buzzer, IDC_IP_2, IDC_SET},
        {"out of Use DHCP", kIpTab, IDC_SETTING, IDC_IP_2, true, buzzer, IDC_USE_DHCP, IDC_SETTING},
        {"into Sound, Buzzer chosen", kSoundTab, IDOK, IDC_IP_1, false, buzzer, IDOK, IDC_BUZZER},
        {"into Sound, Sound chosen", kSoundTab, IDOK, IDC_IP_1, false, sound, IDC_TAB, IDC_SOUND},
        {"out of Sound", kSoundTab, IDC_SET, IDC_IP_1, false, sound, IDC_SOUND, IDC_SET},
        {"into no page", -1, IDOK, IDC_IP_1, false, sound, IDOK, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Window held;
        MainWindowBehaviour& window = held.main;
        window.OnFocusChanged(row.lastButton);
        // Set on the page itself, not through the window, which must see it: IDC_GW_3 given here
        // is where F6 leads in the second row.
        held.ipPage.OnFieldSetFocus(row.lastField);
        held.ipPage.OnUseDhcpClicked(row.dhcp);
        window.OnTabSelChange(row.tab);
        window.OnFocusChanged(row.focused);
        EXPECT_EQ(window.OnSwitchPane(row.focused, row.controls), row.focus);
    }
}

// The cycle is Exit (IDOK), Setting..., Set, Display, and round again. The tabs lie between Set
// and Display and are passed over, but still serve as a starting point. From a page control,
// forward begins at Exit and backward at the last enabled button, here Display.
TEST(MainWindowKeys, TabStopsAtThePushButtonsAloneInTemplateOrder)
{
    const struct {
        const char* what;
        int tab;
        int focused;
        bool forward;
        int next;
    } rows[] = {
        {"Exit to Setting...", kIpTab, IDOK, true, IDC_SETTING},
        {"Setting... to Set", kIpTab, IDC_SETTING, true, IDC_SET},
        {"Set past the tabs to Display", kIpTab, IDC_SET, true, IDC_DISPLAY},
        {"Display round to Exit", kIpTab, IDC_DISPLAY, true, IDOK},
        {"back from Exit to Display", kIpTab, IDOK, false, IDC_DISPLAY},
        {"back from Display past the tabs", kIpTab, IDC_DISPLAY, false, IDC_SET},
        {"Set past a disabled Display", kSoundTab, IDC_SET, true, IDOK},
        {"back from Exit past a disabled Display", kSoundTab, IDOK, false, IDC_SET},
        {"from the tabs", kSoundTab, IDC_TAB, true, IDOK},
        {"out of a page forward", kIpTab, IDC_IP_1, true, IDOK},
        {"out of a page backward", kIpTab, IDC_IP_1, false, IDC_DISPLAY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Window held;
        MainWindowBehaviour& window = held.main;
        // Decides whether Display takes part: on the Sound tab it is disabled, so Set leads
        // straight to Exit.
        window.OnTabSelChange(row.tab);
        EXPECT_EQ(window.NextInTabOrder(row.focused, row.forward), row.next);
    }
}

// Consumed keys stop at the page and do not reach the window. The IP page differs here: it
// consumes Enter but lets Escape go on.
TEST(MainWindowKeys, SoundPageKeepsEnterAndEscape)
{
    const SoundBehaviour page;
    for (const PageKey key : {PageKey::Enter, PageKey::Escape})
        EXPECT_TRUE(page.Consumes(key));
    for (const PageKey key : {PageKey::Tab, PageKey::FullStop, PageKey::Other})
        EXPECT_FALSE(page.Consumes(key));
}

} // namespace

} // namespace zel::test
