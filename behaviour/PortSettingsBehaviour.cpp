#include "behaviour/PortSettingsBehaviour.h"

#include "behaviour/FailureWording.h"

#include "res/ResourceIds.h"

namespace zel {

namespace {

constexpr char kContext[] = "CPortSettingDlg";

// The buttons are named as a screen reader names them, without the colon.
constexpr Text kNoPortChosen{
    kContext, QT_TRANSLATE_NOOP("CPortSettingDlg",
                                "No port is chosen. Choose the printer's port in the list \"Output directly to port\".")};
constexpr Text kNoPortListed{
    kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "There is no port to choose. Choose \"Output to printer driver\" "
                                                   "and the printer, or Cancel.")};
constexpr Text kNoPrinterChosen{
    kContext, QT_TRANSLATE_NOOP("CPortSettingDlg",
                                "No printer is chosen. Choose the printer in the list \"Output to printer driver\".")};
constexpr Text kNoPrinterListed{
    kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "There is no printer to choose. Choose \"Output directly to "
                                                   "port\" and the printer's port, or Cancel.")};

} // namespace

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnInitDialog(bool anyPortListed)
{
    return Enter(anyPortListed ? Mode::Port : Mode::Neither);
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnDirectPortClicked()
{
    return Enter(Mode::Port);
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnPrinterDriverClicked()
{
    return Enter(Mode::Printer);
}

// Only the list that counts is asked; a choice in the other stays as it is
// and counts again when its button is checked.
PortSettingsBehaviour::OkOutcome PortSettingsBehaviour::OnOkClicked(const ListChoice& ports,
                                                                    const ListChoice& printers) const
{
    const bool directToPort = mode == Mode::Port;
    const ListChoice& counting = directToPort ? ports : printers;
    OkOutcome outcome{directToPort ? 1 : 0, counting.chosen, std::nullopt, std::nullopt};
    if (counting.chosen)
        return outcome;
    const Text& reason = directToPort ? (ports.empty ? kNoPortListed : kNoPortChosen)
                                      : (printers.empty ? kNoPrinterListed : kNoPrinterChosen);
    outcome.message = Message{reason};
    outcome.focus = directToPort ? IDC_PORT_LIST : IDC_PRINTER_LIST;
    return outcome;
}

std::optional<Wording> PortSettingsBehaviour::WhyNotListed(const DestinationList& list)
{
    if (list.ok())
        return std::nullopt;
    return ListFailureWording(list);
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::Enter(Mode entered)
{
    mode = entered;
    return {mode == Mode::Port, mode == Mode::Printer, mode != Mode::Printer, mode != Mode::Port};
}

} // namespace zel
