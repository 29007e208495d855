// The dialog with this machine's own printer list: against the private
// cupsd of the test fixture (CUPS_SERVER), which serves the queues Zel,
// Rejecting and Paused, and against a print server that never answers.
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"

#include "ui/qt/SortedComboBox.h"

#include "output/DestinationLists.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"

#include <QRadioButton>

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

TEST(PortSettingDlgWithCups, SilentPrintServerStillLeavesThePortsToChoose)
{
    const UnansweringServer silent;
    const ServerOverride override(silent.Path());
    const auto ports = [] { return DestinationList{{"/dev/ttyUSB0"}, {}}; };
    PortSettingDlgDriver driver({ports, EnumeratePrinters});
    ASSERT_TRUE(driver.Open());

    EXPECT_EQ(driver.controls.printerList->count(), 0);
    EXPECT_TRUE(driver.controls.directPort->isChecked());
    driver.ChooseWithKeys(driver.controls.portList, 0);
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("/dev/ttyUSB0", 1);
}

} // namespace

} // namespace zel::test
