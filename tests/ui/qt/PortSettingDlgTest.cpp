/*
 * Checks how a port settings dialog opens, refuses and ends for lists of ports and printers made
 * up by the tests. A typical test builds a driver over two such lists, opens the dialog, acts on
 * it with keys and clicks, and then reads either the accepted name and mode or the messages of a
 * dialog that stayed open. In the results directToPort is 1 for a port and 0 for a printer. An
 * index given to ChooseWithKeys counts in the sorted list on screen, not in the order the source
 * gave. Loops over cases build a new driver each time, so no choice or message carries over.
 */
#include "tests/ui/qt/ListedSources.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace zel::test {

namespace {

// A read that failed without finding a name. Tests that need a failure with some names found call
// NotListed with the names as its third argument.
DestinationList Failed()
{
    return NotListed(SendStep::ListPrinters, "the print server did not answer");
}

// Deliberately out of order: the lists must sort them.
const DestinationList kPorts = Listed({"/dev/ttyUSB0", "/dev/lp0", "/dev/usb/lp0", "/dev/ttyS1"});
// The mixed case matters: sorting by character code would put "Zel_Office" before "braille", while
// the expected order below ignores case.
const DestinationList kPrinters = Listed({"Zel_Office", "braille", "Aardvark"});
// Tests choose by position here: 0 is /dev/lp0, 1 is /dev/ttyS1, 2 is /dev/ttyUSB0 and 3 is
// /dev/usb/lp0. A port added to kPorts can shift these indexes.
const QStringList kSortedPorts{"/dev/lp0", "/dev/ttyS1", "/dev/ttyUSB0", "/dev/usb/lp0"};
const QStringList kSortedPrinters{"Aardvark", "braille", "Zel_Office"};

const QString kNoPortChosen = "No port is chosen. Choose the printer's port in the list \"Output directly to port\".";
const QString kNoPrinterChosen = "No printer is chosen. Choose the printer in the list \"Output to printer driver\".";
// Expected in place of kNoPortChosen when the port list is empty, since sending the user to a list
// without items would not help.
const QString kNoPortListed =
    "There is no port to choose. Choose \"Output to printer driver\" and the printer, or Cancel.";

using Action = std::function<void(PortSettingDlgDriver&)>;

// One pair of lists and what the dialog must show on opening. portMode false means that neither
// radio button is checked, not that printer mode is on.
struct OpeningCase {
    const char* what;
    DestinationList ports;
    DestinationList printers;
    bool portMode;
    QStringList portItems;
    QStringList printerItems;
};

// What decides the mode is whether a port was found, not whether the read succeeded: a failed read
// that still gave /dev/ttyS1 and /dev/lp0 opens in port mode, while an empty or wholly failed one
// does not. The state of the printer list plays no part.
TEST(PortSettingDlg, OpensInTheModeTheEnumerationsAllow)
{
    const OpeningCase cases[] = {
        {"ports and printers", kPorts, kPrinters, true, kSortedPorts, kSortedPrinters},
        {"printers failing", kPorts, Failed(), true, kSortedPorts, {}},
        {"no printers", kPorts, Listed({}), true, kSortedPorts, {}},
        {"no ports", Listed({}), kPrinters, false, {}, kSortedPrinters},
        {"ports failing", Failed(), kPrinters, false, {}, kSortedPrinters},
        {"both failing", Failed(), Failed(), false, {}, {}},
        {"ports found in part", NotListed(SendStep::ListPorts, "cannot list /dev/usb", {"/dev/ttyS1", "/dev/lp0"}), kPrinters, true,
         {"/dev/lp0", "/dev/ttyS1"}, kSortedPrinters},
        {"printers found in part", kPorts, NotListed(SendStep::ListPrinters, "the print server stopped answering", {"braille"}), true,
         kSortedPorts, {"braille"}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.what);
        PortSettingDlgDriver driver(Sources(c.ports, c.printers));
        ASSERT_TRUE(driver.Open());

        EXPECT_EQ(driver.controls.directPort->isChecked(), c.portMode);
        EXPECT_FALSE(driver.controls.printerDriver->isChecked());
        EXPECT_TRUE(driver.controls.portList->isEnabled());
        // Only Port mode disables the printer list; without ports both stay usable.
        EXPECT_EQ(driver.controls.printerList->isEnabled(), !c.portMode);
        EXPECT_EQ(driver.Items(*driver.controls.portList), c.portItems);
        EXPECT_EQ(driver.Items(*driver.controls.printerList), c.printerItems);
        // Nothing is chosen beforehand, even where a list holds a single item such as "braille",
        // so the user has to pick a destination.
        EXPECT_EQ(driver.controls.portList->currentIndex(), -1);
        EXPECT_EQ(driver.controls.printerList->currentIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), driver.controls.ok);
    }
}

// In zelctl list's words, read with the list by a screen reader and shown
// under the buttons.
TEST(PortSettingDlg, AListThatCouldNotBeReadSaysWhy)
{
    const QString portsFailed = "Cannot read the list of ports (udev finds no devices at all).";
    const QString printersFailed = "Cannot read the list of printers (the print server did not answer).";
    // The last case fails and yet lists /dev/ttyS1: the reason has to be given even when part of
    // the list was found.
    const struct {
        const char* what;
        DestinationList ports;
        DestinationList printers;
        QString portWhy;
        QString printerWhy;
    } cases[] = {
        {"both read", kPorts, kPrinters, "", ""},
        {"ports failed", NotListed(SendStep::ListPorts, "udev finds no devices at all"), kPrinters, portsFailed, ""},
        {"printers failed", kPorts, Failed(), "", printersFailed},
        {"both failed", NotListed(SendStep::ListPorts, "udev finds no devices at all", {"/dev/ttyS1"}), Failed(), portsFailed,
         printersFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PortSettingDlgDriver driver(Sources(c.ports, c.printers));
        ASSERT_TRUE(driver.Open());
        const auto* line = driver.dialog.findChild<QLabel*>("notListed");
        ASSERT_NE(line, nullptr);

        EXPECT_EQ(driver.controls.portList->accessibleDescription(), c.portWhy);
        EXPECT_EQ(driver.controls.printerList->accessibleDescription(), c.printerWhy);
        QStringList said;
        // Ports come before printers, so with both failed the label must hold two lines in that
        // order, whichever read ended first.
        for (const QString& why : {c.portWhy, c.printerWhy}) {
            if (!why.isEmpty())
                said << why;
        }
        EXPECT_EQ(line->isVisible(), !said.isEmpty());
        // With nothing to say the label is hidden, and the checks of its text and place below do
        // not apply.
        if (said.isEmpty())
            continue;
        EXPECT_EQ(line->text(), said.join('\n'));
        EXPECT_TRUE(driver.dialog.rect().contains(line->geometry())) << "the dialog grows to hold it";
        // QRect::bottom() is the last row inside the button, so a greater y means that the label
        // starts below it without overlap.
        EXPECT_GT(line->y(), driver.controls.ok->geometry().bottom());
    }
}

TEST(PortSettingDlg, OkOrEnterWithNothingSelectedKeepsTheDialogOpen)
{
    // Enter pressed right after opening goes to OK, which has the focus then; the last case sends
    // it to the port list instead. Qt gives the keypad's Enter a key code of its own, so it needs
    // a separate case.
    const std::pair<const char*, Action> confirmations[] = {
        {"OK clicked", [](PortSettingDlgDriver& driver) { Click(driver.controls.ok); }},
        {"Enter", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Return); }},
        {"keypad Enter", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Enter in the port list",
         [](PortSettingDlgDriver& driver) {
             driver.TabTo(driver.controls.portList);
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
        // A refused OK still leaves the mode in directToPort; only the empty name tells that
        // nothing was taken.
        EXPECT_EQ(driver.dialog.directToPort, 1);
        // Exactly one message: an Enter handled by both the list and the dialog would show up here
        // as two.
        EXPECT_EQ(driver.messages, QStringList{kNoPortChosen});
        EXPECT_EQ(QApplication::focusWidget(), driver.controls.portList);
    }
}

// The reason is read in a real box titled with the program's name; once
// the box is closed the list to choose from has the focus.
TEST(PortSettingDlg, OkWithNothingChosenSaysWhyInABoxThenFocusesTheList)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    Click(driver.controls.printerDriver);
    // An empty hook lets the real box appear. SetHook hands back the driver's own hook, which is
    // put in place again after the click so that the driver goes on recording.
    const MessageBox::Hook recording = MessageBox::SetHook({});
    QString title;
    QString text;
    // Has to be waiting before OK is clicked. It copies the title and text while the box exists
    // and then closes it with Enter, so the checks can follow after the click.
    const NextModal box("QMessageBox", [&](QWidget& shown) {
        title = shown.windowTitle();
        text = static_cast<QMessageBox&>(shown).text();
        QTest::keyClick(shown.windowHandle(), Qt::Key_Return);
    });
    Click(driver.controls.ok);
    MessageBox::SetHook(recording);

    EXPECT_TRUE(box.Seen());
    EXPECT_EQ(title, QCoreApplication::applicationName());
    EXPECT_EQ(text, kNoPrinterChosen);
    EXPECT_TRUE(driver.StillOpen());
    // Whose the focus is once the dialog is active again.
    EXPECT_EQ(driver.dialog.focusWidget(), driver.controls.printerList);
}

TEST(PortSettingDlg, PortChosenWithKeysComesBackExactlyAsListed)
{
    const std::pair<const char*, Action> confirmations[] = {
        {"Enter in the list", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Return); }},
        {"OK clicked", [](PortSettingDlgDriver& driver) { Click(driver.controls.ok); }},
    };
    for (const auto& [what, confirm] : confirmations) {
        SCOPED_TRACE(what);
        PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
        ASSERT_TRUE(driver.Open());
        // Index 2 of the sorted list is /dev/ttyUSB0, which the source gave first: the name must
        // come from the item shown, not from the source's order.
        driver.ChooseWithKeys(driver.controls.portList, 2);
        confirm(driver);

        driver.ExpectAccepted("/dev/ttyUSB0", 1);
    }
}

TEST(PortSettingDlg, PortChosenFromThePopupIsAccepted)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    QComboBox* ports = driver.controls.portList;
    driver.TabTo(ports);
    // Alt+Down opens a combo box's popup; Down alone would change the selection in the closed
    // list.
    driver.Press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* popup = ports->view();
    // The popup is a window of its own. A click sent before it is on screen could miss the item.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window(), kWindowWaitMs)) << "the list's popup never appeared";
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view. Row 1 is /dev/ttyS1.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(1, 0)).center());
    ASSERT_EQ(ports->currentText(), "/dev/ttyS1");
    Click(driver.controls.ok);

    driver.ExpectAccepted("/dev/ttyS1", 1);
}

TEST(PortSettingDlg, PrinterChosenInPrinterModeGivesDirectToPortZero)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    Click(driver.controls.printerDriver);
    EXPECT_FALSE(driver.controls.directPort->isChecked());
    EXPECT_FALSE(driver.controls.portList->isEnabled());
    EXPECT_TRUE(driver.controls.printerList->isEnabled());
    driver.ChooseWithKeys(driver.controls.printerList, 1);
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("braille", 0);
}

// A port chosen earlier must not pass for a printer: in printer mode OK looks at the printer list
// alone and refuses. The port stays selected in its disabled list, so going back to port mode
// makes OK accept /dev/lp0 without choosing again.
TEST(PortSettingDlg, PortSelectionCountsOnlyInPortMode)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    driver.ChooseWithKeys(driver.controls.portList, 0);
    Click(driver.controls.printerDriver);
    Click(driver.controls.ok);

    EXPECT_TRUE(driver.StillOpen());
    EXPECT_TRUE(driver.dialog.name.isEmpty());
    EXPECT_EQ(driver.dialog.directToPort, 0);
    EXPECT_EQ(driver.messages, QStringList{kNoPrinterChosen});

    Click(driver.controls.directPort);
    Click(driver.controls.ok);
    driver.ExpectAccepted("/dev/lp0", 1);
}

TEST(PortSettingDlg, SwitchingModesKeepsBothSelections)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    ASSERT_TRUE(driver.Open());
    // Index 3 is /dev/usb/lp0, and index 2 of the printers further down is Zel_Office. Each list
    // must keep its choice while the other mode disables it.
    driver.ChooseWithKeys(driver.controls.portList, 3);
    Click(driver.controls.printerDriver);
    driver.ChooseWithKeys(driver.controls.printerList, 2);
    Click(driver.controls.directPort);
    EXPECT_EQ(driver.controls.portList->currentText(), "/dev/usb/lp0");
    EXPECT_EQ(driver.controls.printerList->currentText(), "Zel_Office");
    Click(driver.controls.printerDriver);
    Click(driver.controls.ok);

    driver.ExpectAccepted("Zel_Office", 0);
}

TEST(PortSettingDlg, CancelEscapeAndCloseBoxRejectAfterAChoice)
{
    // Each ending runs after a port was chosen, with the focus still in the list unless the case
    // moves it. The close box is imitated by closing the native window, which reaches the dialog
    // as a close event.
    const std::pair<const char*, Action> endings[] = {
        {"Cancel clicked", [](PortSettingDlgDriver& driver) { Click(driver.controls.cancel); }},
        {"Escape in the list", [](PortSettingDlgDriver& driver) { driver.Press(Qt::Key_Escape); }},
        {"Escape on OK",
         [](PortSettingDlgDriver& driver) {
             driver.TabTo(driver.controls.ok);
             driver.Press(Qt::Key_Escape);
         }},
        {"close box", [](PortSettingDlgDriver& driver) { driver.dialog.windowHandle()->close(); }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
        ASSERT_TRUE(driver.Open());
        driver.ChooseWithKeys(driver.controls.portList, 1);
        end(driver);

        // Result() is -1 until the dialog ends and Rejected is 0, so a dialog left open fails here
        // too. The name stays empty because a choice in the list alone does not set it.
        EXPECT_EQ(driver.Result(), QDialog::Rejected);
        EXPECT_FALSE(driver.dialog.isVisible());
        EXPECT_TRUE(driver.dialog.name.isEmpty());
    }
}

// A print server of a university: ten thousand queues, given unsorted.
TEST(PortSettingDlg, FirstLetterHomeAndEndChooseInTenThousandQueues)
{
    // Counts down so that the names arrive in reverse, with odd numbers in lower case and even
    // ones capitalised: "queue-109999", "Queue-109998" and so on to "Queue-100000".
    std::vector<std::string> names;
    for (int i = 9999; i >= 0; --i)
        names.push_back((i % 2 ? "queue-" : "Queue-") + std::to_string(100000 + i));
    // Put in the middle so that only sorting can bring them to the ends: "Braille" becomes the
    // first item, "Zel" the last but one and "zeta" the last. With them the list has 10000 + 3
    // items.
    names.insert(names.begin() + 5000, {"zeta", "Braille", "Zel"});
    PortSettingDlgDriver driver(Sources(kPorts, Listed(names)));
    ASSERT_TRUE(driver.Open());
    SortedComboBox& printers = *driver.controls.printerList;
    ASSERT_EQ(printers.count(), 10003);
    EXPECT_EQ(printers.currentIndex(), -1);
    // The dialog opens in port mode with the printer list disabled. Alt+P, the mnemonic of "Output
    // to &printer driver :", has to switch the mode and move the focus to the list in one stroke.
    driver.Press(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), &printers);
    // The steps build on each other, each starting from the item the last one chose. Z is pressed
    // on "Braille", so the search goes past ten thousand queues to "Zel". The last step ends on
    // "Zel" as well, which is the name accepted below.
    const struct {
        Qt::Key key;
        QString chosen;
    } steps[] = {
        {Qt::Key_End, "zeta"},   {Qt::Key_Home, "Braille"}, {Qt::Key_Z, "Zel"},
        {Qt::Key_Home, "Braille"}, {Qt::Key_End, "zeta"},    {Qt::Key_Up, "Zel"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen.toStdString());
        driver.Press(step.key);
        EXPECT_EQ(printers.currentText(), step.chosen);
    }
    // Item 0 is "Braille" and item 1 "Queue-100000". If capitals sorted first, item 2 would be
    // "Queue-100002".
    EXPECT_EQ(printers.itemText(2), "queue-100001") << "sorted without regard to case";
    driver.Press(Qt::Key_Return);
    driver.ExpectAccepted("Zel", 0);
}

// A list that is slow to come: the dialog is open and answers meanwhile,
// OK says why it takes nothing yet, Cancel ends it.
TEST(PortSettingDlg, OkAndCancelWorkWhileTheListsAreRead)
{
    // Holds back both reads until set_value() is called. Each source captures its own copy of the
    // shared future, so a read still waiting when the dialog is destroyed has something valid to
    // wait on.
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    const DestinationSources slow{[answered] {
                                      answered.wait();
                                      return kPorts;
                                  },
                                  [answered] {
                                      answered.wait();
                                      return kPrinters;
                                  }};
    {
        // The driver must not wait for the lists here: they cannot come before set_value() below,
        // so the wait could not succeed.
        PortSettingDlgDriver driver(slow, false);
        ASSERT_TRUE(driver.Open());
        EXPECT_FALSE(driver.dialog.ListsRead());
        EXPECT_EQ(driver.dialog.statusNote->text(), "reading the printers...");
        EXPECT_TRUE(driver.dialog.statusNote->isVisible());
        // Asked through the accessibility interface, as a screen reader does, so that the state of
        // the reading is heard on the list itself and not only seen in the note.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(driver.controls.printerList)
                        ->text(QAccessible::Description)
                        .contains("reading the printers..."));
        Click(driver.controls.ok);
        EXPECT_EQ(driver.messages,
                  QStringList{"The printers are still being read. Choose again in a moment, or Cancel."});
        EXPECT_TRUE(driver.StillOpen());

        Click(driver.controls.cancel);
        EXPECT_EQ(driver.Result(), QDialog::Rejected);
    }
    // The dialog is gone before its lists came; what comes later goes nowhere.
    answer.set_value();

    // The future stays ready once set, so the same sources now answer at once and this driver can
    // wait for its lists as usual.
    PortSettingDlgDriver driver(slow);
    // This dialog is never opened, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the note would show if the dialog did.
    EXPECT_FALSE(driver.dialog.statusNote->isVisibleTo(&driver.dialog)) << "nothing is being read any more";
    EXPECT_EQ(driver.Items(*driver.controls.printerList), kSortedPrinters);
}

// Neither radio button is clicked: with no port to offer, a choice in the printer list is enough
// for OK, and the result is in printer mode. An empty port list and a failed read must behave
// alike.
TEST(PortSettingDlg, WithoutPortsOkTakesThePrinterList)
{
    for (const DestinationList& ports : {Listed({}), Failed()}) {
        SCOPED_TRACE(ports.ok() ? "no ports" : "ports failing");
        PortSettingDlgDriver driver(Sources(ports, kPrinters));
        ASSERT_TRUE(driver.Open());
        driver.ChooseWithKeys(driver.controls.printerList, 0);
        Click(driver.controls.ok);

        driver.ExpectAccepted("Aardvark", 0);
    }
}

// Choosing port mode by hand counts even when it cannot lead anywhere: the printer chosen before
// is set aside, OK refuses, and the focus goes to the empty port list.
TEST(PortSettingDlg, WithoutPortsDirectPortLeavesNothingToTake)
{
    PortSettingDlgDriver driver(Sources(Listed({}), kPrinters));
    ASSERT_TRUE(driver.Open());
    driver.ChooseWithKeys(driver.controls.printerList, 0);
    Click(driver.controls.directPort);
    EXPECT_FALSE(driver.controls.printerList->isEnabled());
    Click(driver.controls.ok);

    EXPECT_TRUE(driver.StillOpen());
    EXPECT_EQ(driver.dialog.directToPort, 1);
    EXPECT_EQ(driver.messages, QStringList{kNoPortListed});
    EXPECT_EQ(QApplication::focusWidget(), driver.controls.portList);
}

TEST(PortSettingDlg, LongOrNonAsciiNamesComeBackWhole)
{
    // 37 characters, then 100 times x, then 8 more make 145, so a name cut at 99 characters would
    // be noticed.
    const std::string longName =
        std::string("Braille printer on the second floor, ").append(100, 'x').append(" (ZEL-B)");
    ASSERT_GT(longName.size(), 99u);
    // The second name is given as UTF-8 bytes, in which c3 bc is the letter ü, and expected as
    // UTF-16 text. Reading the bytes as Latin-1 would turn that letter into two.
    const std::pair<std::string, QString> names[] = {
        {longName, QString::fromLatin1(longName.c_str())},
        {"B\xc3\xbcro_Punktschrift", QString::fromUtf16(u"Büro_Punktschrift")},
    };
    for (const auto& [listed, expected] : names) {
        SCOPED_TRACE(listed);
        PortSettingDlgDriver driver(Sources(kPorts, Listed({listed})));
        ASSERT_TRUE(driver.Open());
        Click(driver.controls.printerDriver);
        driver.ChooseWithKeys(driver.controls.printerList, 0);
        Click(driver.controls.ok);

        driver.ExpectAccepted(expected, 0);
    }
}

TEST(PortSettingDlg, ScreenReadersHearEachControlsName)
{
    const PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    // Each list has the same spoken name as its radio button, so a user who lands in it hears what
    // it is for. The name leaves out the mnemonic's ampersand and the " :" that the button's text
    // carries, as the last two checks show.
    const std::pair<QWidget*, QString> spoken[] = {
        {driver.controls.ok, "OK"},
        {driver.controls.cancel, "Cancel"},
        {driver.controls.directPort, "Output directly to port"},
        {driver.controls.printerDriver, "Output to printer driver"},
        {driver.controls.portList, "Output directly to port"},
        {driver.controls.printerList, "Output to printer driver"},
    };
    for (const auto& [widget, name] : spoken) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(driver.controls.directPort->text(), "Output &directly to port :");
    EXPECT_EQ(driver.controls.printerDriver->text(), "Output to &printer driver :");
}

TEST(PortSettingDlg, ExecReturnsAcceptedOnceAPortIsChosen)
{
    PortSettingDlgDriver driver(Sources(kPorts, kPrinters));
    // The first Enter comes with nothing chosen and must not end the modal loop; the second, with
    // index 1 chosen, must. Exec's return value and the dialog's recorded result are then both
    // checked.
    const int result = driver.Exec([&] {
        driver.Press(Qt::Key_Return);
        EXPECT_TRUE(driver.StillOpen());
        driver.ChooseWithKeys(driver.controls.portList, 1);
        driver.Press(Qt::Key_Return);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    driver.ExpectAccepted("/dev/ttyS1", 1);
}

} // namespace

} // namespace zel::test
