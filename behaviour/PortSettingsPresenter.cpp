#include "behaviour/PortSettingsPresenter.h"

#include "behaviour/KeyLists.h"

#include "res/ResourceIds.h"

namespace zel {

namespace {

// Heard with the title when the dialog opens: the radio buttons are no tab
// stops, and the focus starts on OK.
constexpr Text kGuidance{"CPortSettingDlg", QT_TRANSLATE_NOOP("CPortSettingDlg", "Alt+D: the list of ports. Alt+P: "
                                                                                 "the list of printers. F1 lists all "
                                                                                 "keys.")};

} // namespace

PortSettingsPresenter::PortSettingsPresenter(PortSettingsHost& host)
    : host(host)
    , ports{IDC_PORT_LIST, List::Ports, false, {}, std::nullopt}
    , printers{IDC_PRINTER_LIST, List::Printers, false, {}, std::nullopt}
{
}

// Until the lists come the dialog is in Neither mode, OK says that they are
// still being read, and Cancel works. The printers are the slow ones.
void PortSettingsPresenter::OnOpened()
{
    host.DescribeWindow(kGuidance);
    host.Describe(IDC_PORT_LIST, PortSettingsBehaviour::Reading(List::Ports));
    host.Describe(IDC_PRINTER_LIST, PortSettingsBehaviour::Reading(List::Printers));
    host.SayStatus(PortSettingsBehaviour::Reading(List::Printers));
    // No server tells a client of its queues unasked: a light question
    // every few seconds, only while the dialog is open.
    host.PollQueuesEvery(PortSettingsBehaviour::kQueuePollShortest);
}

void PortSettingsPresenter::OnListRead(List list, const DestinationList& found, std::chrono::milliseconds took)
{
    if (list == List::Printers)
        host.PollQueuesEvery(PortSettingsBehaviour::QueuePollInterval(took));
    Shown& shown = Of(list);
    if (shown.read)
        OnReadAgain(shown, found);
    else
        OnFirstRead(shown, found);
}

// What a listing found is offered even when another part of it failed:
// one unreadable device folder must not hide the ports that were found.
void PortSettingsPresenter::OnFirstRead(Shown& list, const DestinationList& found)
{
    list.read = true;
    Show(list, found.names);
    host.Describe(list.id, {});
    SayWhyNotListed(list, PortSettingsBehaviour::WhyNotListed(found));
    if (list.kind == List::Ports)
        ShowMode(behaviour.OnInitDialog(!found.names.empty()));
    if (Other(list).read)
        host.SayStatus({});
}

// Only a list read in full replaces the one shown, its changes said once;
// a failed reading changes nothing.
void PortSettingsPresenter::OnReadAgain(Shown& list, const DestinationList& found)
{
    if (!found.ok())
        return;
    if (list.whyNotListed)
        SayWhyNotListed(list, std::nullopt);
    const std::optional<Wording> changes = PortSettingsBehaviour::SayChanges(list.names, found.names);
    if (!changes)
        return;
    Show(list, found.names);
    host.SayStatus(*changes);
}

void PortSettingsPresenter::Show(Shown& list, const std::vector<std::string>& names)
{
    host.Fill(list.id, names);
    list.names = names;
}

// With the list for a screen reader, and under the buttons for the eye,
// the port list's sentence first, as the lists stand.
void PortSettingsPresenter::SayWhyNotListed(Shown& list, std::optional<Wording> why)
{
    if (!why && !list.whyNotListed)
        return;
    list.whyNotListed = std::move(why);
    host.Describe(list.id, list.whyNotListed.value_or(Wording{}));
    host.ShowNotListed(Wording::Joined(
        {ports.whyNotListed.value_or(Wording{}), printers.whyNotListed.value_or(Wording{})}, "\n"));
}

// A button is only ever checked here: checking one unchecks the other,
// and in Neither mode none was checked yet.
void PortSettingsPresenter::ShowMode(const PortSettingsBehaviour::ModeView& view)
{
    if (view.directPortChecked)
        host.Check(IDC_DIRECT_PORT);
    if (view.printerDriverChecked)
        host.Check(IDC_PRINTER_DRIVER);
    host.Enable(IDC_PORT_LIST, view.portListEnabled);
    host.Enable(IDC_PRINTER_LIST, view.printerListEnabled);
}

// A mnemonic acts as a click and then hands the focus to the button's
// list, where the user goes on choosing.
void PortSettingsPresenter::OnRadioChecked(int id, bool byMnemonic)
{
    const bool direct = id == IDC_DIRECT_PORT;
    ShowMode(direct ? behaviour.OnDirectPortClicked() : behaviour.OnPrinterDriverClicked());
    if (byMnemonic)
        host.Focus(direct ? IDC_PORT_LIST : IDC_PRINTER_LIST);
}

// Nothing taken: the dialog stays open, the box says why, then the list
// takes the focus.
void PortSettingsPresenter::OnOkClicked(const std::optional<std::string>& portChosen,
                                        const std::optional<std::string>& printerChosen)
{
    const auto outcome = behaviour.OnOkClicked(ChoiceIn(ports, portChosen), ChoiceIn(printers, printerChosen));
    host.SetDirectToPort(outcome.directToPort);
    if (outcome.name) {
        host.Accept(*outcome.name);
        return;
    }
    host.ShowMessage(*outcome.message);
    host.Focus(*outcome.focus);
}

void PortSettingsPresenter::OnHelp()
{
    host.ShowMessage(PortSettingsKeys());
}

bool PortSettingsPresenter::ListsRead() const
{
    return ports.read && printers.read;
}

PortSettingsPresenter::Shown& PortSettingsPresenter::Of(List list)
{
    return list == List::Ports ? ports : printers;
}

const PortSettingsPresenter::Shown& PortSettingsPresenter::Other(const Shown& list) const
{
    return &list == &ports ? printers : ports;
}

PortSettingsBehaviour::ListChoice PortSettingsPresenter::ChoiceIn(const Shown& list,
                                                                  const std::optional<std::string>& chosen)
{
    return {chosen, list.names.empty(), !list.read};
}

} // namespace zel
