/*
 * Checks the decisions behind the port settings dialog without opening one. PortSettingsBehaviour
 * keeps the chosen mode between calls: opening and button clicks change it and return which
 * buttons and lists to show, and OK uses it to decide which list counts. The list tests call
 * functions that need no object: why a list could not be read, how soon to ask again, and what
 * changed between two readings. Texts come back as Wording and are compared in English or composed
 * with a small German catalogue.
 */
#include "tests/behaviour/Catalog.h"

#include "behaviour/PortSettingsBehaviour.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace zel::test {

namespace {

using Behaviour = PortSettingsBehaviour;
using ModeView = Behaviour::ModeView;
using ListChoice = Behaviour::ListChoice;

// Four separate expectations rather than one, so a failure names the flag that is wrong; the
// caller's trace names the row.
void ExpectView(const ModeView& view, bool direct, bool printer, bool portList, bool printerList)
{
    EXPECT_EQ(view.directPortChecked, direct);
    EXPECT_EQ(view.printerDriverChecked, printer);
    EXPECT_EQ(view.portListEnabled, portList);
    EXPECT_EQ(view.printerListEnabled, printerList);
}

// Each button opens its own list and closes the other; without ports the
// dialog opens with both lists open and no button checked.
TEST(PortSettingsModes, EachButtonGoesWithItsList)
{
    using Step = std::function<ModeView(Behaviour&)>;
    // The argument tells whether there are ports to list. The same call is thus used for both ways
    // the dialog can open.
    const Step openWithPorts = [](Behaviour& b) { return b.OnInitDialog(true); };
    const Step openWithout = [](Behaviour& b) { return b.OnInitDialog(false); };
    const Step direct = [](Behaviour& b) { return b.OnDirectPortClicked(); };
    const Step printer = [](Behaviour& b) { return b.OnPrinterDriverClicked(); };
    // The steps run in order on one behaviour, so a row tells a little story. In "printer chosen
    // before the ports came" the click sets the mode first, and the later OnInitDialog(true),
    // which would otherwise check the port button, must leave it alone.
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool direct, printer, portList, printerList;
    } rows[] = {
        {"opened with ports", {openWithPorts}, true, false, true, false},
        {"opened without ports", {openWithout}, false, false, true, true},
        {"printer driver chosen", {openWithPorts, printer}, false, true, false, true},
        {"port chosen again", {openWithPorts, printer, direct}, true, false, true, false},
        {"port chosen without ports", {openWithout, direct}, true, false, true, false},
        {"printer chosen without ports", {openWithout, printer}, false, true, false, true},
        // The lists come after the dialog opens: a button checked meanwhile
        // keeps its mode.
        {"printer chosen before the ports came", {printer, openWithPorts}, false, true, false, true},
        {"port chosen before an empty port list came", {direct, openWithout}, true, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Behaviour behaviour;
        ModeView view;
        // Each step overwrites the view; what is compared is the state after the last one.
        for (const Step& step : row.steps)
            view = step(behaviour);
        ExpectView(view, row.direct, row.printer, row.portList, row.printerList);
    }
}

TEST(PortSettingsOk, TakesTheChoiceOfTheListThatCountsOrSaysWhyNotAndFocusesIt)
{
    using Mode = Behaviour::Mode;
    // A ListChoice holds the chosen name if there is one, whether the list is empty, and whether
    // it is still being read. A list being read is empty too, so that reason has to be tested
    // before "There is no port to choose".
    const ListChoice portChosen{"COM1:", false};
    const ListChoice printerChosen{"Zel", false};
    const ListChoice nothingChosen{std::nullopt, false};
    const ListChoice emptyList{std::nullopt, true};
    const ListChoice stillReading{std::nullopt, true, true};
    // directToPort follows the mode even when OK is refused: 1 for Mode::Port, 0 for the printer
    // and for neither. A choice in the list that does not count must not rescue the other: with
    // Mode::Port and no port chosen, "Zel" in the printer list is ignored.
    const struct {
        const char* what;
        Mode mode;
        ListChoice ports, printers;
        int directToPort;
        std::optional<std::string> name;
        std::string reason; // empty: none
        std::optional<int> focus;
    } rows[] = {
        {"port", Mode::Port, portChosen, printerChosen, 1, "COM1:", "", std::nullopt},
        {"printer", Mode::Printer, portChosen, printerChosen, 0, "Zel", "", std::nullopt},
        {"neither mode takes the printer list", Mode::Neither, emptyList, printerChosen, 0, "Zel", "", std::nullopt},
        {"no port chosen; a printer does not count", Mode::Port, nothingChosen, printerChosen, 1, std::nullopt,
         "No port is chosen. Choose the printer's port in the list \"Output directly to port\".", IDC_PORT_LIST},
        {"no printer chosen; a port does not count", Mode::Printer, portChosen, nothingChosen, 0, std::nullopt,
         "No printer is chosen. Choose the printer in the list \"Output to printer driver\".", IDC_PRINTER_LIST},
        {"no printer chosen in neither mode", Mode::Neither, emptyList, nothingChosen, 0, std::nullopt,
         "No printer is chosen. Choose the printer in the list \"Output to printer driver\".", IDC_PRINTER_LIST},
        {"no port listed", Mode::Port, emptyList, printerChosen, 1, std::nullopt,
         "There is no port to choose. Choose \"Output to printer driver\" and the printer, or Cancel.", IDC_PORT_LIST},
        {"no printer listed", Mode::Printer, portChosen, emptyList, 0, std::nullopt,
         "There is no printer to choose. Choose \"Output directly to port\" and the printer's port, or Cancel.",
         IDC_PRINTER_LIST},
        {"ports still being read", Mode::Port, stillReading, printerChosen, 1, std::nullopt,
         "The ports are still being read. Choose again in a moment, or Cancel.", IDC_PORT_LIST},
        {"printers still being read", Mode::Neither, stillReading, stillReading, 0, std::nullopt,
         "The printers are still being read. Choose again in a moment, or Cancel.", IDC_PRINTER_LIST},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Behaviour behaviour;
        // Set directly, so the row does not depend on the clicks tested above.
        behaviour.mode = row.mode;
        const Behaviour::OkOutcome outcome = behaviour.OnOkClicked(row.ports, row.printers);
        EXPECT_EQ(outcome.directToPort, row.directToPort);
        EXPECT_EQ(outcome.name, row.name);
        // No message and an empty reason compare equal here; the rows with a name expect both no
        // message and no focus.
        EXPECT_EQ(outcome.message ? English(outcome.message->text) : "", row.reason);
        EXPECT_EQ(outcome.focus, row.focus);
    }
}

TEST(PortSettingsLists, ALostListSaysWhyInZelctlsWords)
{
    // An empty failure means that the list was read, so there is nothing to explain.
    const DestinationList listed{{"COM1:"}, {}};
    EXPECT_EQ(Behaviour::WhyNotListed(listed), std::nullopt);

    // The step picks the words "the list of ports", the cause picks the sentence, and the
    // platform's own text goes into the brackets.
    const DestinationList ports{{}, {.step = SendStep::ListPorts, .cause = SendCause::ListFailed,
                                     .platformText = "udev finds no devices"}};
    const std::optional<Wording> why = Behaviour::WhyNotListed(ports);
    // Fatal, since the wording is dereferenced below.
    ASSERT_TRUE(why);
    EXPECT_EQ(English(*why), "Cannot read the list of ports (udev finds no devices).");
    // The sentence and the name of the list are looked up separately, then put together: the
    // translated list goes to %1, which German places first. The platform's text has no entry and
    // stays as it came.
    const Translations german{
        {{"FailureText", "Cannot read %1 (%2)."}, "%1 kann nicht gelesen werden (%2)."},
        {{"FailureText", "the list of ports"}, "Die Liste der Anschlüsse"},
    };
    EXPECT_EQ(Compose(*why, CatalogOf(german)), "Die Liste der Anschlüsse kann nicht gelesen werden (udev finds no devices).");
}

TEST(PortSettingsLists, TheServerIsAskedAgainAsLightlyAtAnySize)
{
    using std::chrono::milliseconds;
    // The pause is ten times the reading time, held between 2 and 10 seconds. 250 ms gives 2500; 3
    // ms would give 30 and is raised to 2000; 3000 ms would give 30000 and is cut to 10000.
    // Between the limits, reading thus takes about a tenth of the time.
    const std::pair<milliseconds, milliseconds> rows[] = {
        {milliseconds(3), milliseconds(2000)},
        {milliseconds(200), milliseconds(2000)},
        {milliseconds(250), milliseconds(2500)},
        {milliseconds(900), milliseconds(9000)},
        {milliseconds(3000), milliseconds(10000)},
    };
    for (const auto& [reading, interval] : rows) {
        SCOPED_TRACE(reading.count());
        EXPECT_EQ(Behaviour::QueuePollInterval(reading), interval);
    }
}

// Each change is named once; many at once are counted, not read out one by
// one; a list read again unchanged says nothing.
TEST(PortSettingsLists, ChangesAreSaidOnceByName)
{
    using Names = std::vector<std::string>;
    // Names are compared as sets: another order is no change. Additions are said before removals.
    // Three changes are still named one by one, while the last row has five, b to e added and a
    // removed, and gives just the counts.
    const struct {
        const char* what;
        Names shown, listed;
        std::optional<std::string> said;
    } rows[] = {
        {"unchanged", {"/dev/ttyS0"}, {"/dev/ttyS0"}, std::nullopt},
        {"unchanged in another order", {"b", "A"}, {"A", "b"}, std::nullopt},
        {"one added", {"/dev/ttyS0"}, {"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyUSB0 added"},
        {"one removed", {"Office", "Zel"}, {"Zel"}, "Office removed"},
        {"added and removed", {"Office"}, {"Zel"}, "Zel added, Office removed"},
        {"into an empty list", {}, {"a", "b", "c"}, "a added, b added, c added"},
        {"many", {"a"}, {"b", "c", "d", "e"}, "The list changed: 4 added, 1 removed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<Wording> said = Behaviour::SayChanges(row.shown, row.listed);
        // Rendered to text while keeping "nothing said" apart from an empty text, so an unchanged
        // list must give no wording at all.
        EXPECT_EQ(said ? std::optional(English(*said)) : std::nullopt, row.said);
    }
    const Translations german{{{"CPortSettingDlg", "%1 added"}, "%1 hinzugekommen"}};
    EXPECT_EQ(Compose(*Behaviour::SayChanges({}, {"/dev/ttyUSB0"}), CatalogOf(german)), "/dev/ttyUSB0 hinzugekommen");
}

} // namespace

} // namespace zel::test
