// The dialog with this machine's own lists, against the private cupsd of
// the test fixture (CUPS_SERVER), which serves the queues Zel, Rejecting
// and Paused.
#include "tests/ui/PortSettingDlgDriver.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(PortSettingDlgWithCups, ListsThePrintServersQueuesAndHandsOneBack)
{
    PortSettingDlgDriver driver;
    driver.Open();
    const QStringList printers = driver.Items(*driver.PrinterList());
    const qsizetype paused = printers.indexOf("Paused");
    const qsizetype rejecting = printers.indexOf("Rejecting");
    const qsizetype zel = printers.indexOf("Zel");
    EXPECT_GE(paused, 0) << printers.join(", ").toStdString();
    EXPECT_GT(rejecting, paused);
    ASSERT_GT(zel, rejecting);

    driver.Click(driver.PrinterDriver());
    driver.ChooseWithKeys(driver.PrinterList(), int(zel));
    driver.Press(Qt::Key_Return);

    driver.ExpectAccepted("Zel", 0);
}

} // namespace
