/*
 * Keeps which of two lists, ports or printers, supplies the output destination, and words what the
 * user is told about them. The first port reading and the radio buttons' clicks all go through
 * Enter, which stores the mode and returns the view to show. OK then reads that mode to pick the
 * list that counts, and gives either its chosen name or a message with the list to focus. The
 * static functions use none of this state: they work from their arguments alone.
 */
#include "behaviour/PortSettingsBehaviour.h"

#include "behaviour/FailureWording.h"

#include "res/ResourceIds.h"

#include <algorithm>
#include <iterator>
#include <set>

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

constexpr Text kPortsReading{
    kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "The ports are still being read. Choose again in a moment, or Cancel.")};
constexpr Text kPrintersReading{
    kContext,
    QT_TRANSLATE_NOOP("CPortSettingDlg", "The printers are still being read. Choose again in a moment, or Cancel.")};

constexpr Text kReadingPorts{kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "reading the ports...")};
constexpr Text kReadingPrinters{kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "reading the printers...")};
constexpr Text kAdded{kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "%1 added")};
constexpr Text kRemoved{kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "%1 removed")};
constexpr Text kManyChanged{kContext, QT_TRANSLATE_NOOP("CPortSettingDlg", "The list changed: %1 added, %2 removed")};

// More changes than this at once are heard as numbers: a server that
// gains a hundred queues must not keep a screen reader busy for minutes.
constexpr std::size_t kChangesNamed = 3;

// The names in from that are not in in, in sorted order. std::set_difference needs both ranges
// sorted, which the sets ensure.
std::vector<std::string> Missing(const std::set<std::string>& from, const std::set<std::string>& in)
{
    std::vector<std::string> missing;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(), std::back_inserter(missing));
    return missing;
}

} // namespace

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnInitDialog(bool anyPortListed)
{
    // The user may click a button before the ports have been read. That choice stands, whether or
    // not a port was found; the view is only built again from the stored mode.
    if (buttonChecked)
        return Enter(mode);
    return Enter(anyPortListed ? Mode::Port : Mode::Neither);
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnDirectPortClicked()
{
    // Never set back to false, so a later OnInitDialog cannot override the click.
    buttonChecked = true;
    return Enter(Mode::Port);
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::OnPrinterDriverClicked()
{
    buttonChecked = true;
    return Enter(Mode::Printer);
}

// Only the list that counts is asked; a choice in the other stays as it is
// and counts again when its button is checked.
PortSettingsBehaviour::OkOutcome PortSettingsBehaviour::OnOkClicked(const ListChoice& ports,
                                                                    const ListChoice& printers) const
{
    const bool directToPort = mode == Mode::Port;
    const ListChoice& counting = directToPort ? ports : printers;
    // Neither mode counts as the printer list here: directToPort is 0 unless the mode is Port.
    OkOutcome outcome{directToPort ? 1 : 0, counting.chosen, std::nullopt, std::nullopt};
    if (counting.chosen)
        return outcome;
    // The order of the tests matters: a list still being read may also be empty, and must be
    // reported as being read, not as having nothing to choose.
    const Text& reason = directToPort ? (ports.reading ? kPortsReading : ports.empty ? kNoPortListed : kNoPortChosen)
                                      : (printers.reading ? kPrintersReading
                                         : printers.empty ? kNoPrinterListed
                                                          : kNoPrinterChosen);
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

Wording PortSettingsBehaviour::Reading(List list)
{
    return list == List::Ports ? kReadingPorts : kReadingPrinters;
}

std::chrono::milliseconds PortSettingsBehaviour::QueuePollInterval(std::chrono::milliseconds lastReading)
{
    // Ten times the last reading, held between the two limits: 50 ms gives 500 and so 2000 ms, 400
    // ms gives 4000 ms, and 3000 ms gives 30000 and so 10000 ms.
    return std::clamp(10 * lastReading, kQueuePollShortest, kQueuePollLongest);
}

std::optional<Wording> PortSettingsBehaviour::SayChanges(const std::vector<std::string>& shown,
                                                         const std::vector<std::string>& listed)
{
    // As sets, the lists are compared by name alone: another order or a repeated name is no
    // change.
    const std::set<std::string> before(shown.begin(), shown.end());
    const std::set<std::string> now(listed.begin(), listed.end());
    const std::vector<std::string> added = Missing(now, before);
    const std::vector<std::string> removed = Missing(before, now);
    if (added.empty() && removed.empty())
        return std::nullopt;
    // Additions and removals count together: two added and one removed are still named, two and
    // two are heard as "The list changed: 2 added, 2 removed".
    if (added.size() + removed.size() > kChangesNamed)
        return Wording(kManyChanged, {Wording::Verbatim(std::to_string(added.size())),
                                      Wording::Verbatim(std::to_string(removed.size()))});
    // Additions come first, then removals, each group sorted by name, as in "A added, B removed".
    std::vector<Wording> sentences;
    for (const std::string& name : added)
        sentences.emplace_back(kAdded, std::vector<Wording>{Wording::Verbatim(name)});
    for (const std::string& name : removed)
        sentences.emplace_back(kRemoved, std::vector<Wording>{Wording::Verbatim(name)});
    return Wording::Joined(std::move(sentences), ", ");
}

PortSettingsBehaviour::ModeView PortSettingsBehaviour::Enter(Mode entered)
{
    mode = entered;
    // Each list is open unless the other one's mode is on, so Neither gives no checked button and
    // two open lists.
    return {mode == Mode::Port, mode == Mode::Printer, mode != Mode::Printer, mode != Mode::Port};
}

} // namespace zel
