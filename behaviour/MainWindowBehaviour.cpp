/*
 * Decides what the main window's commands, tabs and focus keys lead to, and returns the answers as
 * values without touching a control. The answers rest on the stored destination, the selected tab,
 * the push button last focused and the flag of a running send. The host therefore has to report
 * each tab and focus change, or later answers start from an old state. The selected tab picks the
 * page behaviour that builds the frame for "Set" and also settles whether "Display" is enabled.
 */
#include "behaviour/MainWindowBehaviour.h"

#include <algorithm>
#include <array>

namespace zel {

namespace {

constexpr char kContext[] = "CZelIpSettingDlg";

constexpr Text kSelectDestination{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Please select output destination.")};
// Under it: how to choose one, for a user who has not found the button yet.
constexpr Text kHowToSelect{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Press \"Setting...\" to choose the port "
                                                                            "or printer to send to.")};
constexpr Text kCheckDisplay{kContext,
                             QT_TRANSLATE_NOOP("CZelIpSettingDlg",
                                               "The network information is output to the 7-segment of the Braille "
                                               "printer.\nPlease check the 7-segment display.")};
constexpr Text kDirectToPort{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Output directly to port")};
constexpr Text kToPrinterDriver{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Output to printer driver")};

// The main window's controls in template order, which is the Tab order.
constexpr std::array<int, 5> kTabOrder{IDOK, IDC_SETTING, IDC_SET, IDC_TAB, IDC_DISPLAY};

// The tab control is in kTabOrder but is no push button, so it is left out here.
bool IsPushButton(int id)
{
    return id == IDOK || id == IDC_SETTING || id == IDC_SET || id == IDC_DISPLAY;
}

} // namespace

MainWindowBehaviour::MainWindowBehaviour(const IpSettingBehaviour& ipPage, const SoundBehaviour& soundPage)
    : ipPage(ipPage)
    , soundPage(soundPage)
{
}

MainWindowBehaviour::DestinationTexts MainWindowBehaviour::OnDestinationChosen(int directToPort, std::string name)
{
    destination.directToPort = directToPort;
    destination.name = std::move(name);
    // name has been moved from by now, so the text is read back from the member.
    return {directToPort ? kDirectToPort : kToPrinterDriver, destination.name};
}

Decision MainWindowBehaviour::OnSetClicked(const ControlState& controls) const
{
    // Tested before the destination, so that a press during a send does not bring up the message
    // box either.
    if (sendUnderWay)
        return {};
    // An empty name stands for no destination chosen yet; directToPort alone could not tell.
    if (destination.name.empty())
        return {{Message{kSelectDestination, kHowToSelect}}, std::nullopt, std::nullopt, std::nullopt};
    const std::optional<PageId> page = PageAt(selectedTab);
    if (!page)
        return {};
    switch (*page) {
    case PageId::IpSetting:
        return ipPage.BuildNetworkFrame(controls);
    case PageId::Sound:
        return {{}, std::nullopt, soundPage.BuildSoundFrame(controls), std::nullopt};
    }
    return {};
}

Decision MainWindowBehaviour::OnDisplayClicked() const
{
    if (sendUnderWay)
        return {};
    if (destination.name.empty())
        return {{Message{kSelectDestination, kHowToSelect}}, std::nullopt, std::nullopt, std::nullopt};
    // The frame goes out only after the user has closed the box.
    return {{Message{kCheckDisplay}}, std::nullopt, MakeDisplayFrame(), std::nullopt};
}

void MainWindowBehaviour::OnSendStarted()
{
    sendUnderWay = true;
}

void MainWindowBehaviour::OnSendEnded()
{
    sendUnderWay = false;
}

MainWindowBehaviour::TabView MainWindowBehaviour::OnTabSelChange(int selected)
{
    selectedTab = selected;
    const std::optional<PageId> page = PageAt(selected);
    // "Display" sends what the IP page is about.
    return {page, page == PageId::IpSetting};
}

MainWindowBehaviour::TabStep MainWindowBehaviour::OnNextTab(bool forward, int focusedId) const
{
    const int count = static_cast<int>(Pages().size());
    // Adding count - 1 steps back without a negative result: with three pages, back from 0 gives
    // (0 + 2) % 3 = 2. With no tab selected (-1), forward gives 0. selectedTab itself stays as it
    // is until OnTabSelChange reports the new tab.
    TabStep step{(selectedTab + (forward ? 1 : count - 1)) % count, std::nullopt};
    // The page about to be hidden must not leave the focus to chance.
    if (IsPageControl(focusedId))
        step.focus = LastPushButton();
    return step;
}

std::optional<int> MainWindowBehaviour::OnSwitchPane(int focusedId, const ControlState& controls) const
{
    if (IsPageControl(focusedId))
        return LastPushButton();
    const std::optional<PageId> page = PageAt(selectedTab);
    if (!page)
        return std::nullopt;
    return *page == PageId::IpSetting ? ipPage.FocusInside() : soundPage.FocusInside(controls);
}

std::optional<int> MainWindowBehaviour::NextInTabOrder(int focusedId, bool forward) const
{
    const int count = static_cast<int>(kTabOrder.size());
    const auto found = std::find(kTabOrder.begin(), kTabOrder.end(), focusedId);
    // From outside the order (a page), forward leads to the first control
    // and backward to the last.
    const int at = found != kTabOrder.end() ? static_cast<int>(found - kTabOrder.begin()) : (forward ? -1 : 0);
    for (int step = 1; step <= count; ++step) {
        // The second modulo brings a negative index back into range. Backward from "Exit" at 0,
        // step 1 gives (-1 % 5 + 5) % 5 = 4, "Display"; if that is disabled, step 2 gives 3, the
        // tab control, which is passed over, and step 3 gives 2, "Set". The last step comes back
        // to the starting control, so a lone enabled button would keep the focus.
        const int id = kTabOrder[static_cast<std::size_t>(((at + (forward ? step : -step)) % count + count) % count)];
        if (id != IDC_TAB && Enabled(id))
            return id;
    }
    return std::nullopt;
}

void MainWindowBehaviour::OnFocusChanged(int id)
{
    // Other controls leave the remembered button alone, so that F6 out of a page finds the button
    // used before it.
    if (IsPushButton(id))
        lastPushButton = id;
}

bool MainWindowBehaviour::Enabled(int id) const
{
    // Without a selected page the comparison is false as well, so "Display" is then disabled too.
    return id != IDC_DISPLAY || PageAt(selectedTab) == PageId::IpSetting;
}

int MainWindowBehaviour::LastPushButton() const
{
    // The remembered button may be "Display", which depends on the selected tab. "Exit" is enabled
    // on every page and takes its place.
    return Enabled(lastPushButton) ? lastPushButton : IDOK;
}

} // namespace zel
