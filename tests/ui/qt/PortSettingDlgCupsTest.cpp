// The dialog with this machine's own printer list: against the private
// cupsd of the test fixture (CUPS_SERVER), which serves the queues Zel,
// Rejecting and Paused, and against a print server that never answers.
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"

#include "output/DestinationLists.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(PortSettingDlgWithCups, ListsThePrintServersQueuesAndHandsOneBack)
{
    PortSettingDlgDriver driver;
    ASSERT_TRUE(driver.Open());
    const QStringList printers = driver.Items(*driver.controls.printerList);
    const qsizetype paused = printers.indexOf("Paused");
    const qsizetype rejecting = printers.indexOf("Rejecting");
    const qsizetype zel = printers.indexOf("Zel");
    EXPECT_GE(paused, 0) << printers.join(", ").toStdString();
    EXPECT_GT(rejecting, paused);
    ASSERT_GT(zel, rejecting);

    Click(driver.controls.printerDriver);
    driver.ChooseWithKeys(driver.controls.printerList, int(zel));
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("Zel", 0);
}

// The window answers while the server does not: the port is chosen and
// taken while the printers are still being read.
TEST(PortSettingDlgWithCups, SilentPrintServerStillLeavesThePortsToChoose)
{
    const UnansweringServer silent;
    const auto ports = [] { return DestinationList{{"/dev/ttyUSB0"}, {}}; };
    // The list is read on a thread of its own, where the override must hold.
    const auto printers = [server = silent.Path()] {
        const ServerOverride override(server);
        return EnumeratePrinters();
    };
    PortSettingDlgDriver driver({ports, printers}, false);
    ASSERT_TRUE(driver.Open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.controls.portList->count() == 1; }, kWindowWaitMs));

    EXPECT_FALSE(driver.dialog.ListsRead());
    EXPECT_EQ(driver.controls.printerList->count(), 0);
    EXPECT_EQ(driver.dialog.statusNote->text(), "reading the printers...");
    EXPECT_TRUE(driver.controls.directPort->isChecked());
    driver.ChooseWithKeys(driver.controls.portList, 0);
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("/dev/ttyUSB0", 1);
}

} // namespace

} // namespace zel::test
