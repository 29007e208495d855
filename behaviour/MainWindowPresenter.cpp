/*
 * Passes the window's events to MainWindowBehaviour and renders its answers through WindowHost.
 * "Set" and "Display" share one path: Carry clears the status line and lets CarryOut show, ask and
 * focus, and Send runs only if that succeeds and the decision holds a frame. The destination is
 * kept in the behaviour alone, and Send reads it from there at the time of the send.
 */
#include "behaviour/MainWindowPresenter.h"

#include "behaviour/KeyLists.h"
#include "behaviour/Pages.h"
#include "behaviour/SendOutcome.h"

#include "protocol/NetworkSettings.h"
#include "res/ResourceIds.h"

namespace zel {

namespace {

constexpr char kContext[] = "CZelIpSettingDlg";

// Heard with the window's title when it opens: the focus starts on "Exit",
// and Tab alone never leads into the pages.
constexpr Text kGuidance{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "F6 goes into the page and back. Ctrl+Tab "
                                                                         "selects the next page. F1 lists all keys.")};
constexpr Text kSettingBeforeChoice{
    kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "Chooses the port or printer that the settings are sent to.")};
// The destination, heard with the button that changes it.
constexpr Text kSettingAfterChoice{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "%1: %2")};
constexpr Text kPageShown{kContext, QT_TRANSLATE_NOOP("CZelIpSettingDlg", "%1 page")};

void DescribeFields(WindowHost& host)
{
    // Counts up from IDC_IP_1, so the ids of the octet fields must follow one another without a
    // gap up to IDC_GW_4.
    for (int id = IDC_IP_1; id < IDC_IP_1 + static_cast<int>(kOctetFieldCount); ++id)
        host.Describe(id, IpSettingBehaviour::FieldDescription());
}

} // namespace

MainWindowPresenter::MainWindowPresenter(MainWindowBehaviour& behaviour, WindowHost& host, FrameWriter& writer)
    : behaviour(behaviour)
    , host(host)
    , writer(writer)
{
}

void MainWindowPresenter::OnOpened()
{
    host.DescribeWindow(kGuidance);
    host.Describe(IDC_SETTING, kSettingBeforeChoice);
    DescribeFields(host);
    // Where the guidance starts from.
    host.Focus(IDOK, false);
}

void MainWindowPresenter::OnDeactivated()
{
    if (guidanceSaid)
        return;
    // The flag lets the guidance be withdrawn once; later deactivations leave the window's
    // description alone.
    guidanceSaid = true;
    host.DescribeWindow({});
}

void MainWindowPresenter::OnDestinationChosen(int directToPort, std::string name)
{
    const auto shown = behaviour.OnDestinationChosen(directToPort, std::move(name));
    const Wording outputName = Wording::Verbatim(shown.name);
    host.SetText(IDC_OUTPUT_TYPE, shown.outputType);
    host.SetText(IDC_OUTPUT_NAME, outputName);
    // For a port named LPT1 the untranslated description reads "Output directly to port: LPT1".
    host.Describe(IDC_SETTING, {kSettingAfterChoice, {shown.outputType, outputName}});
    // It spoke of the destination before.
    host.SayStatus({});
}

void MainWindowPresenter::OnSetClicked(const ControlState& controls)
{
    Carry(behaviour.OnSetClicked(controls));
}

void MainWindowPresenter::OnDisplayClicked()
{
    Carry(behaviour.OnDisplayClicked());
}

int MainWindowPresenter::OnNextTab(bool forward, int focusedId)
{
    // The behaviour still holds the old tab after this call; the caller has to select the returned
    // one and report it.
    const auto step = behaviour.OnNextTab(forward, focusedId);
    if (step.focus)
        host.Focus(*step.focus, true);
    // The focus stays where it was: say which page is now shown.
    host.SayStatus({kPageShown, {Pages()[static_cast<std::size_t>(step.select)].title}});
    return step.select;
}

void MainWindowPresenter::OnSwitchPane(int focusedId, const ControlState& controls)
{
    if (const auto id = behaviour.OnSwitchPane(focusedId, controls))
        host.Focus(*id, true);
}

bool MainWindowPresenter::OnTabKey(int focusedId, bool forward)
{
    const auto id = behaviour.NextInTabOrder(focusedId, forward);
    if (id)
        host.Focus(*id, true);
    return id.has_value();
}

void MainWindowPresenter::OnHelp()
{
    // Does not go through Carry, so the outcome of the last send stays on the status line.
    host.ShowMessage(MainWindowKeys());
}

void MainWindowPresenter::Carry(const Decision& decision)
{
    // It would speak of an earlier send.
    host.SayStatus({});
    // CarryOut stands first because it must run without a frame too: a missing destination or a
    // bad octet gives a decision with only a message and perhaps a focus.
    if (CarryOut(decision, host) && decision.frame)
        Send(*decision.frame);
}

// The send is synchronous and bounded by the writer's deadlines.
void MainWindowPresenter::Send(const CommandFrame& frame)
{
    // The flag goes up before the host is told and before the call that blocks, so no second
    // command can start in between.
    behaviour.OnSendStarted();
    host.ShowSendUnderWay(true);
    const SendResult result = writer.Send(frame, behaviour.destination);
    // Comes before OnSendEnded, so that presses the host deals with inside this call still find
    // the flag raised and start nothing.
    host.ShowSendUnderWay(false);
    behaviour.OnSendEnded();
    const SendOutcome outcome = SendOutcome::Of(result);
    switch (outcome.show) {
    case SendOutcome::Show::Box:
        host.ShowMessage(outcome.message);
        break;
    case SendOutcome::Show::Confirmation:
        // The status line takes a single wording, so only the message's text goes there, while a
        // box gets the whole message.
        host.SayStatus(outcome.message.text);
        break;
    }
}

} // namespace zel
