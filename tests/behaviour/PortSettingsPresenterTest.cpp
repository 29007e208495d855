/*
 * Drives a PortSettingsPresenter with a host that writes down its instructions as lines of
 * English. The presenter is told of events: opened, a list read with the time that took, a button
 * checked, OK, help. It answers through the host alone, apart from ListsRead. The tests compare
 * the lines in order, and Take empties the record so that the next event is judged by itself. The
 * presenter remembers the lists shown and the mode from one call to the next, so the order of
 * calls in a test matters.
 */
#include "tests/behaviour/Catalog.h"

#include "behaviour/PortSettingsPresenter.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zel::test {

namespace {

using List = PortSettingsPresenter::List;
using std::chrono::milliseconds;

// What a host was told to do, one line each, in English.
class RecordingDialogHost : public PortSettingsHost {
public:
    void ShowMessage(const Message& message) override { said.push_back("box: " + English(message.text)); }
    void Focus(int id) override { said.push_back("focus " + std::to_string(id)); }
    void Check(int id) override { said.push_back("check " + std::to_string(id)); }
    void Enable(int id, bool enabled) override
    {
        said.push_back((enabled ? "enable " : "disable ") + std::to_string(id));
    }
    void Fill(int id, const std::vector<std::string>& names) override
    {
        std::string line = "fill " + std::to_string(id) + ":";
        // Each name follows a space, so an empty list ends at the colon: "fill N:" is how the rows
        // below show a list that was emptied.
        for (const std::string& name : names)
            line += " " + name;
        said.push_back(line);
    }
    void Describe(int id, const Wording& description) override
    {
        said.push_back("describe " + std::to_string(id) + ": " + English(description));
    }
    void DescribeWindow(const Wording& description) override { said.push_back("window: " + English(description)); }
    void SayStatus(const Wording& text) override { said.push_back("status: " + English(text)); }
    void ShowNotListed(const Wording& text) override { said.push_back("not listed: " + English(text)); }
    void PollQueuesEvery(milliseconds interval) override
    {
        said.push_back("poll " + std::to_string(interval.count()));
    }
    void SetDirectToPort(int directToPort) override { said.push_back("direct " + std::to_string(directToPort)); }
    void Accept(const std::string& name) override { said.push_back("accept " + name); }

    // What was said from now on.
    std::vector<std::string> Take() { return std::exchange(said, {}); }

    std::vector<std::string> said;
};

// The host stands first because members are initialised in this order and the presenter is built
// with it.
struct PresentedDialog {
    RecordingDialogHost host;
    PortSettingsPresenter presenter{host};
};

std::string Control(int id)
{
    return std::to_string(id);
}

const DestinationList kPorts{{"COM1:", "COM2:"}, {}};
const DestinationList kPrinters{{"Zel"}, {}};
// No names and a failure: this is what tells a list that could not be read from one that is empty.
const DestinationList kPortsFailed{{}, {.step = SendStep::ListPorts, .cause = SendCause::ListFailed,
                                        .platformText = "udev finds no devices"}};
const DestinationList kPrintersFailed{{}, {.step = SendStep::ListPrinters, .cause = SendCause::ListFailed,
                                           .platformText = "the print server did not answer"}};
// The sentences that the two failures above turn into; the tests expect them both in the list's
// description and under the buttons.
const std::string kPortsWhy = "Cannot read the list of ports (udev finds no devices).";
const std::string kPrintersWhy = "Cannot read the list of printers (the print server did not answer).";

TEST(PortSettingsPresenter, OpensSayingWhatIsBeingReadAndHowToReachTheLists)
{
    PresentedDialog dialog;
    dialog.presenter.OnOpened();
    // Both lists are described as being read, but the status line names just the printers. The
    // first pace, 2000, is asked for before any reading time is known.
    EXPECT_EQ(dialog.host.said,
              (std::vector<std::string>{
                  "window: Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys.",
                  "describe " + Control(IDC_PORT_LIST) + ": reading the ports...",
                  "describe " + Control(IDC_PRINTER_LIST) + ": reading the printers...",
                  "status: reading the printers...", "poll 2000"}));
    EXPECT_FALSE(dialog.presenter.ListsRead());
}

// Either list may come first; the note about reading goes once both came.
// What could not be read is described with its list and shown under the
// buttons, the ports' sentence first whichever came first.
TEST(PortSettingsPresenter, TheFirstListsAreShownWithWhyOneCouldNotBeRead)
{
    const std::string ports = Control(IDC_PORT_LIST);
    const std::string printers = Control(IDC_PRINTER_LIST);
    // In the first row, ports that were read check the direct port button and close the printer
    // list. When they failed, no button is checked and both lists stay open. Each list's "reading"
    // note is emptied before a reason takes its place, and the status line is emptied after the
    // second list. In the last row the ports' sentence leads although the printers came first.
    const struct {
        const char* what;
        bool printersFirst;
        DestinationList ports, printers;
        std::vector<std::string> said;
    } rows[] = {
        {"ports first, both read", false, kPorts, kPrinters,
         {"fill " + ports + ": COM1: COM2:", "describe " + ports + ": ", "check " + Control(IDC_DIRECT_PORT),
          "enable " + ports, "disable " + printers, "poll 2000", "fill " + printers + ": Zel",
          "describe " + printers + ": ", "status: "}},
        {"printers first, ports failed", true, kPortsFailed, kPrinters,
         {"poll 2000", "fill " + printers + ": Zel", "describe " + printers + ": ", "fill " + ports + ":",
          "describe " + ports + ": ", "describe " + ports + ": " + kPortsWhy, "not listed: " + kPortsWhy,
          "enable " + ports, "enable " + printers, "status: "}},
        {"printers failed, then ports failed", true, kPortsFailed, kPrintersFailed,
         {"poll 2000", "fill " + printers + ":", "describe " + printers + ": ",
          "describe " + printers + ": " + kPrintersWhy, "not listed: " + kPrintersWhy, "fill " + ports + ":",
          "describe " + ports + ": ", "describe " + ports + ": " + kPortsWhy,
          "not listed: " + kPortsWhy + "\n" + kPrintersWhy, "enable " + ports, "enable " + printers, "status: "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PresentedDialog dialog;
        dialog.presenter.OnOpened();
        // Drops what opening said, so the rows hold just the lines that the two lists cause.
        dialog.host.Take();
        // Exactly one of the two printer calls runs, before or after the ports. "poll 2000" moves
        // with it, because the pace comes from the printers' 5 ms, raised to the lower limit.
        if (row.printersFirst)
            dialog.presenter.OnListRead(List::Printers, row.printers, milliseconds(5));
        dialog.presenter.OnListRead(List::Ports, row.ports, milliseconds(5));
        if (!row.printersFirst)
            dialog.presenter.OnListRead(List::Printers, row.printers, milliseconds(5));
        EXPECT_EQ(dialog.host.said, row.said);
        EXPECT_TRUE(dialog.presenter.ListsRead());
    }
}

// A list read again is said only when it changed, and only when it was
// read in full; one that could not be read before and now is says so no
// longer. The printers' pace sets how often they are asked again.
TEST(PortSettingsPresenter, AListReadAgainIsSaidOnceWhenItChanged)
{
    // The first reading of each list is only preparation, and its lines are taken away: ports that
    // were read and printers that failed.
    PresentedDialog dialog;
    dialog.presenter.OnListRead(List::Ports, kPorts, milliseconds(1));
    dialog.presenter.OnListRead(List::Printers, kPrintersFailed, milliseconds(1));
    dialog.host.Take();

    // Neither the same ports again nor a failed reading says anything. The failed one must not
    // empty the list shown or put a reason under the buttons.
    dialog.presenter.OnListRead(List::Ports, kPorts, milliseconds(1));
    dialog.presenter.OnListRead(List::Ports, kPortsFailed, milliseconds(1));
    EXPECT_EQ(dialog.host.Take(), std::vector<std::string>{});

    // Compared with COM1: and COM2:, the last list read in full. Had the failed reading been kept
    // as an empty list, this would say "COM1: added" instead of "COM2: removed".
    dialog.presenter.OnListRead(List::Ports, DestinationList{{"COM1:"}, {}}, milliseconds(1));
    EXPECT_EQ(dialog.host.Take(),
              (std::vector<std::string>{"fill " + Control(IDC_PORT_LIST) + ": COM1:", "status: COM2: removed"}));

    // 900 ms sets the pace to 9000. The earlier reason is taken back, from the list's description
    // and from under the buttons, before the list is filled. "Zel" counts as added because the
    // failed first reading showed no names.
    dialog.presenter.OnListRead(List::Printers, kPrinters, milliseconds(900));
    EXPECT_EQ(dialog.host.Take(),
              (std::vector<std::string>{"poll 9000", "describe " + Control(IDC_PRINTER_LIST) + ": ", "not listed: ",
                                        "fill " + Control(IDC_PRINTER_LIST) + ": Zel", "status: Zel added"}));
}

// A mnemonic checks its button and goes on into its list; a click, a key
// or a screen reader's action only checks.
TEST(PortSettingsPresenter, AMnemonicLeadsIntoItsList)
{
    const std::string ports = Control(IDC_PORT_LIST);
    const std::string printers = Control(IDC_PRINTER_LIST);
    // The last row repeats the first without the mnemonic: the same button and lists, but no focus
    // line. Moving the focus on a plain click would carry a keyboard or screen reader user away
    // from the button.
    const struct {
        int id;
        bool byMnemonic;
        std::vector<std::string> said;
    } rows[] = {
        {IDC_PRINTER_DRIVER, true,
         {"check " + Control(IDC_PRINTER_DRIVER), "disable " + ports, "enable " + printers, "focus " + printers}},
        {IDC_DIRECT_PORT, true, {"check " + Control(IDC_DIRECT_PORT), "enable " + ports, "disable " + printers, "focus " + ports}},
        {IDC_PRINTER_DRIVER, false, {"check " + Control(IDC_PRINTER_DRIVER), "disable " + ports, "enable " + printers}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // A second trace, because the id alone does not tell the two printer rows apart.
        SCOPED_TRACE(row.byMnemonic);
        PresentedDialog dialog;
        dialog.presenter.OnRadioChecked(row.id, row.byMnemonic);
        EXPECT_EQ(dialog.host.said, row.said);
    }
}

// OK sets directToPort each time; what it finds nothing in is said in a
// box, then that list has the focus. The presenter knows what is read.
TEST(PortSettingsPresenter, OkTakesTheChoiceOrSaysWhyNotAndFocusesTheList)
{
    PresentedDialog dialog;
    // Nothing has been read and no button is checked. With neither mode set the printers count,
    // which explains "direct 0" and the message about the printers.
    dialog.presenter.OnOkClicked(std::nullopt, std::nullopt);
    EXPECT_EQ(dialog.host.Take(),
              (std::vector<std::string>{
                  "direct 0", "box: The printers are still being read. Choose again in a moment, or Cancel.",
                  "focus " + Control(IDC_PRINTER_LIST)}));

    // The arriving ports also check the direct port button, so from here on OK looks at the port
    // list.
    dialog.presenter.OnListRead(List::Ports, kPorts, milliseconds(1));
    dialog.host.Take();
    // The printer "Zel" is passed as chosen but does not count in this mode; the missing port is
    // what gets said.
    dialog.presenter.OnOkClicked(std::nullopt, "Zel");
    EXPECT_EQ(dialog.host.Take(),
              (std::vector<std::string>{
                  "direct 1",
                  "box: No port is chosen. Choose the printer's port in the list \"Output directly to port\".",
                  "focus " + Control(IDC_PORT_LIST)}));
    // directToPort is set before the name is accepted, so whoever takes the name already finds the
    // matching kind of destination.
    dialog.presenter.OnOkClicked("COM2:", std::nullopt);
    EXPECT_EQ(dialog.host.Take(), (std::vector<std::string>{"direct 1", "accept COM2:"}));
}

TEST(PortSettingsPresenter, F1ListsTheDialogsKeys)
{
    PresentedDialog dialog;
    dialog.presenter.OnHelp();
    ASSERT_EQ(dialog.host.said.size(), 1u);
    // Compares just the opening of the key list, and prints the whole text if it differs.
    EXPECT_TRUE(dialog.host.said[0].starts_with("box: Keys of this window:\nAlt+D: the list of ports;"))
        << dialog.host.said[0];
}

} // namespace

} // namespace zel::test
