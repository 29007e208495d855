// zelctl list on a device tree of the test's own making.
#include "tests/fixtures/FakeDeviceTree.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/zelctl/ZelctlRun.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(ZelctlPorts, ListNamesTheDeviceOfAPortInAThirdColumnWhereUdevKnowsIt)
{
    FakeDeviceTree tree;
    tree.Add("P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0\n"
             "N: ttyUSB0\n"
             "E: SUBSYSTEM=tty\n"
             "E: DEVNAME=/dev/ttyUSB0\n"
             "E: ID_VENDOR=FTDI\n"
             // A tab inside a name would start a fourth column.
             "E: ID_MODEL_FROM_DATABASE=FT232\tSerial (UART) IC\n"
             "A: dev=188:0\n"
             "\n"
             "P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0\n"
             "E: SUBSYSTEM=usb-serial\n"
             "\n"
             "P: /devices/pnp0/00:01/tty/ttyS0\n"
             "N: ttyS0\n"
             "E: SUBSYSTEM=tty\n"
             "E: DEVNAME=/dev/ttyS0\n"
             "A: dev=4:64\n"
             "\n"
             "P: /devices/pnp0/00:01\n"
             "E: SUBSYSTEM=pnp\n");
    // The printers' lines are of no interest here.
    const ServerOverride server("/nonexistent/cups.sock");

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.out, "port\t/dev/ttyS0\n"
                       "port\t/dev/ttyUSB0\tFTDI FT232 Serial (UART) IC\n");
    EXPECT_TRUE(run.err.starts_with("zelctl: The print server at /nonexistent/cups.sock is not running, so the list of "
                                    "printers cannot be reached."))
        << run.err;
}

TEST(ZelctlPorts, ListThatCannotSeeTheDevicesSaysSo)
{
    const FakeDeviceTree empty;
    const ServerOverride server("/nonexistent/cups.sock");

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("zelctl: Cannot read the list of ports (udev finds no devices at all")) << run.err;
}

} // namespace

} // namespace zel::test
