/*
 * Drives the port setting dialog with made-up lists of ports and printers and checks what the
 * user's keys and clicks leave in it. A typical test builds a driver from two destination lists,
 * opens the dialog, picks an entry, confirms or cancels, and then reads the outcome:
 * ExpectAccepted for a choice that was taken, StillOpen for a refused one, Result for a rejection.
 * The rows given to ChooseWithKeys count in the sorted order of kSortedPorts and kSortedPrinters,
 * not in the order of kPorts and kPrinters. Each case of a table gets a driver of its own, so no
 * mode or selection carries over to the next case.
 */
#include "tests/ui/PortSettingDlgDriver.h"
#include "tests/ui/WindowWaits.h"

#include "res/ResourceIds.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An enumeration that worked. With no names it means that nothing was found, which the tests keep
// apart from Failed(), where the list is empty because of an error.
DestinationList Listed(std::vector<std::string> names)
{
    return {true, std::move(names), {}};
}

// An enumeration that broke off before it found a name. The cases where some names were found
// before the error are written out in the table that uses them.
DestinationList Failed()
{
    return {false, {}, "the print server did not answer"};
}

// The lambdas hold copies of the lists, so the sources outlive the arguments and give the same
// answer however often they are asked. Both parameters have the same type: swapped arguments would
// compile and put the printers in the port list.
DestinationSources Sources(DestinationList ports, DestinationList printers)
{
    return {[ports] { return ports; }, [printers] { return printers; }};
}

// Deliberately out of order: the lists must sort them.
const DestinationList kPorts = Listed({"/dev/ttyUSB0", "/dev/lp0", "/dev/usb/lp0", "/dev/ttyS1"});
// The lower-case "braille" tells a sort that ignores case from one by character code, which would
// put it after "Zel_Office".
const DestinationList kPrinters = Listed({"Zel_Office", "braille", "Aardvark"});
// Row 0 is /dev/lp0 and row 3 is /dev/usb/lp0; the tests below name ports by these rows.
const QStringList kSortedPorts{"/dev/lp0", "/dev/ttyS1", "/dev/ttyUSB0", "/dev/usb/lp0"};
const QStringList kSortedPrinters{"Aardvark", "braille", "Zel_Office"};

using Action = std::function<void(PortSettingDlgDriver&)>;

// One pair of enumerations and the state the dialog has to open in.
struct OpeningCase {
    const char* what;
    DestinationList ports;
    DestinationList printers;
    // Also gives the state of the printer list, which is enabled exactly when this is false.
    bool portMode;
    QStringList portItems;
    QStringList printerItems;
};

// The names found decide the mode, not whether the enumeration succeeded: two ports listed before
// an error still open port mode, while a successful but empty list does not.
TEST(PortSettingDlg, OpensInTheModeTheEnumerationsAllow)
{
    const OpeningCase cases[] = {
        {"ports and printers", kPorts, kPrinters, true, kSortedPorts, kSortedPrinters},
        {"printers failing", kPorts, Failed(), true, kSortedPorts, {}},
        {"no printers", kPorts, Listed({}), true, kSortedPorts, {}},
        {"no ports", Listed({}), kPrinters, false, {}, kSortedPrinters},
        {"ports failing", Failed(), kPrinters, false, {}, kSortedPrinters},
        {"both failing", Failed(), Failed(), false, {}, {}},
        {"ports found in part", {false, {"/dev/ttyS1", "/dev/lp0"}, "cannot list /dev/usb"}, kPrinters, true,
         {"/dev/lp0", "/dev/ttyS1"}, kSortedPrinters},
        {"printers found in part", kPorts, {false, {"braille"}, "the print server stopped answering"}, true,
         kSortedPorts, {"braille"}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.what);
        PortSettingDlgDriver driver(Sources(c.ports, c.printers));
        ASSERT_TRUE(driver.Open());

        EXPECT_EQ(driver.DirectPort()->isChecked(), c.portMode);
        // Unchecked in the cases without ports too, so there the dialog opens with neither radio
        // button chosen.
        EXPECT_FALSE(driver.PrinterDriver()->isChecked());
        EXPECT_TRUE(driver.PortList()->isEnabled());
        // Only Port mode disables the printer list; without ports both stay usable.
        EXPECT_EQ(driver.PrinterList()->isEnabled(), !c.portMode);
        EXPECT_EQ(driver.Items(*driver.PortList()), c.portItems);
        EXPECT_EQ(driver.Items(*driver.PrinterList()), c.printerItems);
        // Nothing is preselected in either list, so OK pressed straight away cannot take an entry
        // the user never picked.
        EXPECT_EQ(driver.PortList()->currentIndex(), -1);
        EXPECT_EQ(driver.PrinterList()->currentIndex(), -1);
        // The starting point for the tests that press Enter without moving the focus first.
        EXPECT_EQ(QApplication::focusWidget(), driver.Button(IDOK));
    }
}

TEST(PortSettingDlg, OkOrEnterWithNothingSelectedKeepsTheDialogOpen)
{
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so each needs its
    // own case.
    const std::pair<const char*, Action> confirmations[] = {
        {"OK clicked", [](PortSettingDlgDriver& driver) { driver.Click(driver.Button(IDOK)); }},
        {"Enter", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Return); }},
        {"keypad Enter", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Enter in the port list",
         [](PortSettingDlgDriver& driver) {
             // Takes the focus off OK, so that Enter has to get from the combo box to the dialog's
             // confirmation.
             driver.TabTo(driver.PortList());
             driver.Press(Qt::Key_Return);
         }},
    };
    for (const auto& [what, confirm] : confirmations) {
        SCOPED_TRACE(what);
        PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
        ASSERT_TRUE(driver.Open());
        confirm(driver);

        EXPECT_TRUE(driver.StillOpen());
        EXPECT_TRUE(driver.dialog.name.isEmpty());
        // The mode is readable even though the choice was refused: 1 for port mode, next to an
        // empty name.
        EXPECT_EQ(driver.dialog.directToPort, 1);
    }
}

// Row 2 of the sorted list is /dev/ttyUSB0, while index 2 of kPorts is /dev/usb/lp0. A dialog that
// looked the row up in the unsorted list would return the wrong port here.
TEST(PortSettingDlg, PortChosenWithKeysComesBackExactlyAsListed)
{
    const std::pair<const char*, Action> confirmations[] = {
        {"Enter in the list", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Return); }},
        {"OK clicked", [](PortSettingDlgDriver& driver) { driver.Click(driver.Button(IDOK)); }},
    };
    for (const auto& [what, confirm] : confirmations) {
        SCOPED_TRACE(what);
        PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
        ASSERT_TRUE(driver.Open());
        driver.ChooseWithKeys(driver.PortList(), 2);
        confirm(driver);

        driver.ExpectAccepted("/dev/ttyUSB0", 1);
    }
}

TEST(PortSettingDlg, PortChosenFromThePopupIsAccepted)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    QComboBox* ports = driver.PortList();
    driver.TabTo(ports);
    // Alt+Down opens the popup; Down alone would change the selection with the list closed.
    driver.Press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* popup = ports->view();
    // The popup is a window of its own and appears some time after the key press. Its rows can be
    // clicked only once it is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window(), kWindowWaitMs)) << "the list's popup never appeared";
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // view around it.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(1, 0)).center());
    // Stops here if the click landed on another row, before OK could blur where the error came
    // from.
    ASSERT_EQ(ports->currentText(), "/dev/ttyS1");
    driver.Click(driver.Button(IDOK));

    driver.ExpectAccepted("/dev/ttyS1", 1);
}

TEST(PortSettingDlg, PrinterChosenInPrinterModeGivesDirectToPortZero)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    // Choosing a radio button swaps which list is enabled; the printer list cannot take keys
    // before this click.
    driver.Click(driver.PrinterDriver());
    EXPECT_FALSE(driver.DirectPort()->isChecked());
    EXPECT_FALSE(driver.PortList()->isEnabled());
    EXPECT_TRUE(driver.PrinterList()->isEnabled());
    driver.ChooseWithKeys(driver.PrinterList(), 1);
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("braille", 0);
}

// The port picked first does not count in printer mode, where no printer is selected, so OK is
// refused. Back in port mode the same port is accepted without being picked again, which shows
// that neither the switch nor the refusal cleared it.
TEST(PortSettingDlg, PortSelectionCountsOnlyInPortMode)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    driver.ChooseWithKeys(driver.PortList(), 0);
    driver.Click(driver.PrinterDriver());
    driver.Click(driver.Button(IDOK));

    EXPECT_TRUE(driver.StillOpen());
    EXPECT_TRUE(driver.dialog.name.isEmpty());
    EXPECT_EQ(driver.dialog.directToPort, 0);

    driver.Click(driver.DirectPort());
    driver.Click(driver.Button(IDOK));
    driver.ExpectAccepted("/dev/lp0", 1);
}

// Each list keeps its selection while it is disabled, and the mode at the time of OK decides which
// of the two is returned.
TEST(PortSettingDlg, SwitchingModesKeepsBothSelections)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    driver.ChooseWithKeys(driver.PortList(), 3);
    driver.Click(driver.PrinterDriver());
    driver.ChooseWithKeys(driver.PrinterList(), 2);
    driver.Click(driver.DirectPort());
    EXPECT_EQ(driver.PortList()->currentText(), "/dev/usb/lp0");
    EXPECT_EQ(driver.PrinterList()->currentText(), "Zel_Office");
    driver.Click(driver.PrinterDriver());
    driver.Click(driver.Button(IDOK));

    driver.ExpectAccepted("Zel_Office", 0);
}

TEST(PortSettingDlg, CancelEscapeAndCloseBoxRejectAfterAChoice)
{
    // The close box case closes the native window, as a window manager's request would, and does
    // not call reject() itself.
    const std::pair<const char*, Action> endings[] = {
        {"Cancel clicked", [](PortSettingDlgDriver& driver) { driver.Click(driver.Button(IDCANCEL)); }},
        {"Escape in the list", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Escape); }},
        {"Escape on OK",
         [](PortSettingDlgDriver& driver) {
             driver.TabTo(driver.Button(IDOK));
             driver.Press(Qt::Key_Escape);
         }},
        {"close box", [](PortSettingDlgDriver& driver) { driver.dialog.windowHandle()->close(); }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
        ASSERT_TRUE(driver.Open());
        driver.ChooseWithKeys(driver.PortList(), 1);
        end(driver);

        EXPECT_EQ(driver.Result(), QDialog::Rejected);
        EXPECT_FALSE(driver.dialog.isVisible());
        // The port picked before the rejection must not reach the result.
        EXPECT_TRUE(driver.dialog.name.isEmpty());
    }
}

// With no port listed neither radio button is checked, and OK then takes the printer list and
// reports 0 for directToPort.
TEST(PortSettingDlg, WithoutPortsOkTakesThePrinterList)
{
    // The two lists live as long as the loop, so the reference stays valid in its body.
    for (const DestinationList& ports : {Listed({}), Failed()}) {
        SCOPED_TRACE(ports.ok ? "no ports" : "ports failing");
        PortSettingDlgDriver driver(Sources(ports, kPrinters));
        ASSERT_TRUE(driver.Open());
        driver.ChooseWithKeys(driver.PrinterList(), 0);
        driver.Click(driver.Button(IDOK));

        driver.ExpectAccepted("Aardvark", 0);
    }
}

// Clicking the port radio button ends the fallback to the printer list: OK now looks at the empty
// port list and refuses, although a printer was picked before.
TEST(PortSettingDlg, WithoutPortsDirectPortLeavesNothingToTake)
{
    PortSettingDlgDriver driver(Sources(Listed({}), kPrinters));
    ASSERT_TRUE(driver.Open());
    driver.ChooseWithKeys(driver.PrinterList(), 0);
    driver.Click(driver.DirectPort());
    EXPECT_FALSE(driver.PrinterList()->isEnabled());
    driver.Click(driver.Button(IDOK));

    EXPECT_TRUE(driver.StillOpen());
    EXPECT_EQ(driver.dialog.directToPort, 1);
}

TEST(PortSettingDlg, LongOrNonAsciiNamesComeBackWhole)
{
    // 37 + 100 + 8 = 145 characters. The suffix in brackets comes last, so a name cut short would
    // lose it and fail the comparison.
    const std::string longName = "Braille printer on the second floor, " + std::string(100, 'x') + " (ZEL-B)";
    ASSERT_GT(longName.size(), 99u);
    // The second name is given as UTF-8 bytes, where c3 bc is one letter: 18 bytes make 17
    // characters. Read byte by byte it would come back one character too long.
    const std::pair<std::string, QString> names[] = {
        {longName, QString::fromLatin1(longName.c_str())},
        {"B\xc3\xbcro_Punktschrift", QString::fromUtf16(u"Büro_Punktschrift")},
    };
    for (const auto& [listed, expected] : names) {
        SCOPED_TRACE(listed);
        PortSettingDlgDriver driver(Sources(kPorts, Listed({listed})));
        ASSERT_TRUE(driver.Open());
        driver.Click(driver.PrinterDriver());
        driver.ChooseWithKeys(driver.PrinterList(), 0);
        driver.Click(driver.Button(IDOK));

        driver.ExpectAccepted(expected, 0);
    }
}

// The dialog is never opened here, so the names have to be in place once it is built. Each list
// shares its radio button's name, and the spoken names leave out the colon of the visible
// captions.
TEST(PortSettingDlg, ScreenReadersHearEachControlsName)
{
    const PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    const std::pair<QWidget*, QString> spoken[] = {
        {driver.Button(IDOK), "OK"},
        {driver.Button(IDCANCEL), "Cancel"},
        {driver.DirectPort(), "Output directly to port"},
        {driver.PrinterDriver(), "Output to printer driver"},
        {driver.PortList(), "Output directly to port"},
        {driver.PrinterList(), "Output to printer driver"},
    };
    for (const auto& [widget, name] : spoken) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(driver.DirectPort()->text(), "Output directly to port :");
    EXPECT_EQ(driver.PrinterDriver()->text(), "Output to printer driver :");
}

TEST(PortSettingDlg, ExecReturnsAcceptedOnceAPortIsChosen)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    // The keys are pressed while exec() is running. The first Enter has nothing to confirm and
    // must leave it running; the second ends it.
    const int result = driver.Exec([&] {
        driver.Press(Qt::Key_Return);
        EXPECT_TRUE(driver.StillOpen());
        driver.ChooseWithKeys(driver.PortList(), 1);
        driver.Press(Qt::Key_Return);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    driver.ExpectAccepted("/dev/ttyS1", 1);
}

} // namespace
