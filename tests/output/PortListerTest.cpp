// The ports that libudev shows in a device tree of the test's own making.
#include "output/DestinationLists.h"
#include "output/linux/UdevPortLister.h"
#include "tests/fixtures/FakeDeviceTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zel::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Pairs follow the order of names, so a test that compares the result checks the sorting as well.
// The lookup uses find, which adds nothing to the map, and a path without an entry is paired with
// "". A missing description and an empty one therefore look the same here.
std::vector<std::pair<std::string, std::string>> PathsAndDescriptions(const DestinationList& listing)
{
    std::vector<std::pair<std::string, std::string>> ports;
    for (const std::string& path : listing.names) {
        const auto description = listing.descriptions.find(path);
        // Example: lp0 in the machine below has no ID_ properties, so its pair is expected to be
        // ("/dev/lp0", "").
        ports.emplace_back(path, description != listing.descriptions.end() ? description->second : "");
    }
    return ports;
}

// A machine's terminals and printer ports as the kernel and udev lay them
// out, in no particular order.
constexpr char kMachine[] = R"(P: /devices/platform/serial8250/serial8250:0/serial8250:0.1/tty/ttyS1
N: ttyS1
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyS1
A: dev=4:65

P: /devices/platform/serial8250/serial8250:0/serial8250:0.1
E: SUBSYSTEM=serial-base
L: driver=../../../../bus/serial-base/drivers/port

P: /devices/platform/serial8250/serial8250:0
E: SUBSYSTEM=serial-base
L: driver=../../../bus/serial-base/drivers/ctrl

P: /devices/platform/serial8250
E: SUBSYSTEM=platform
L: driver=../../bus/platform/drivers/serial8250

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/usb/lp0
N: usb/lp0
E: SUBSYSTEM=usbmisc
E: DEVNAME=/dev/usb/lp0
A: dev=180:0

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface
L: driver=../../../../../bus/usb/drivers/usblp

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2
E: SUBSYSTEM=usb
E: DEVTYPE=usb_device
E: ID_VENDOR=ZEL
E: ID_VENDOR_FROM_DATABASE=Zel Braille Systems
E: ID_MODEL=Embosser_200
L: driver=../../../../bus/usb/drivers/usb

P: /devices/virtual/tty/tty
N: tty
E: SUBSYSTEM=tty
E: DEVNAME=/dev/tty
A: dev=5:0

P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0
N: ttyUSB0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyUSB0
E: ID_VENDOR=FTDI
E: ID_VENDOR_FROM_DATABASE=Future Technology Devices International, Ltd
E: ID_MODEL=FT232R_USB_UART
E: ID_MODEL_FROM_DATABASE=FT232 Serial (UART) IC
A: dev=188:0

P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0
E: SUBSYSTEM=usb-serial
L: driver=../../../../../../bus/usb-serial/drivers/ftdi_sio

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/usbmisc/hiddev0
N: usb/hiddev0
E: SUBSYSTEM=usbmisc
E: DEVNAME=/dev/usb/hiddev0
A: dev=180:96

P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface

P: /devices/pnp0/00:01/tty/ttyS0
N: ttyS0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyS0
A: dev=4:64

P: /devices/pnp0/00:01
E: SUBSYSTEM=pnp
L: driver=../../../bus/pnp/drivers/serial

P: /devices/platform/serial8250/tty/ttyS3
N: ttyS3
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyS3
A: dev=4:67

P: /devices/pci0000:00/0000:00:1d.0/usb2/2-1/2-1:1.0/tty/ttyACM0
N: ttyACM0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyACM0
E: ID_VENDOR=Arduino__www.arduino.cc_
E: ID_MODEL=Uno_R3
A: dev=166:0

P: /devices/pci0000:00/0000:00:1d.0/usb2/2-1/2-1:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface
L: driver=../../../../../bus/usb/drivers/cdc_acm

P: /devices/pnp0/00:02/parport0/lp0
N: lp0
E: SUBSYSTEM=printer
E: DEVNAME=/dev/lp0
A: dev=6:0

P: /devices/pnp0/00:02/parport0
E: SUBSYSTEM=parport
L: driver=../../../../bus/parport/drivers/lp

P: /devices/virtual/tty/ptmx
N: ptmx
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ptmx
A: dev=5:2

P: /devices/virtual/tty/rfcomm0
N: rfcomm0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/rfcomm0
A: dev=216:0

P: /devices/virtual/tty/rfcomm256
N: rfcomm256
E: SUBSYSTEM=tty
E: DEVNAME=/dev/rfcomm256
A: dev=216:256

P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/ttyUSB1/tty/ttyUSB1
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyUSB1

P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/ttyUSB1
E: SUBSYSTEM=usb-serial
)";

// Runs both entry points over one tree that mixes wanted and unwanted devices. The records are
// unsorted and a child may come before or after its parent, so the expected order has to come from
// the lister and not from the input.
TEST(UdevPortLister, ListsSerialParallelAndUsbPrinterPortsSortedWithTheirDevices)
{
    // The tree has to outlive both listings below, since neither call is handed a reference to it.
    FakeDeviceTree tree;
    tree.Add(kMachine);
    // ttyS3 is a UART that the 8250 driver found; ttyS1 is an address
    // where none answered.
    tree.AnswerAsUart("/dev/ttyS3");

    // The UART answer must be set before this call. ttyS1 reaches the platform driver serial8250
    // only through two serial-base devices, while ttyS3 hangs right under it; both layouts lead to
    // the UART question. ttyS0 has the pnp driver serial and is expected although no answer was
    // set for it.
    const DestinationList listing = UdevPortLister::List();
    ASSERT_TRUE(listing.ok()) << listing.failure.platformText;
    // Not listed: the consoles and ptmx (no device behind them), rfcomm256
    // (past RFCOMM's numbers), hiddev0 (no printer), ttyS1 (no UART) and
    // ttyUSB1, whose node is missing from /dev. The names are the
    // database's where it has them, else the device's own with spaces for
    // udev's underscores; a USB printer's are those of its USB device.
    EXPECT_THAT(PathsAndDescriptions(listing),
                ElementsAre(Pair("/dev/lp0", ""), Pair("/dev/rfcomm0", ""),
                            Pair("/dev/ttyACM0", "Arduino www.arduino.cc Uno R3"), Pair("/dev/ttyS0", ""),
                            Pair("/dev/ttyS3", ""),
                            Pair("/dev/ttyUSB0", "Future Technology Devices International, Ltd FT232 Serial (UART) IC"),
                            Pair("/dev/usb/lp0", "Zel Braille Systems Embosser 200")));

    // The general listing must give the same seven paths in the same order as the udev lister
    // while the tree is still in place. Only the names are compared here, since the descriptions
    // were checked above.
    const DestinationList names = EnumeratePorts();
    ASSERT_TRUE(names.ok()) << names.failure.platformText;
    EXPECT_THAT(names.names, ElementsAre("/dev/lp0", "/dev/rfcomm0", "/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS3",
                                         "/dev/ttyUSB0", "/dev/usb/lp0"));
}

// Older kernels hang the line right under the 8250 driver's device.
TEST(UdevPortLister, AskAnEightTwoFiftyPortOfAnOlderKernelForItsUartToo)
{
    // Two lines share one parent and one driver, so nothing in their records but name and number
    // tells them apart. Only the UART answer can decide which of them is listed.
    FakeDeviceTree tree;
    tree.Add(R"(P: /devices/platform/serial8250/tty/ttyS1
N: ttyS1
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyS1
A: dev=4:65

P: /devices/platform/serial8250/tty/ttyS2
N: ttyS2
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyS2
A: dev=4:66

P: /devices/platform/serial8250
E: SUBSYSTEM=platform
L: driver=../../bus/platform/drivers/serial8250
)");
    // ttyS1 gets no answer and has to drop out. A lister that looked for the 8250 driver only
    // behind serial-base devices would not ask at all and would get ttyS1 wrong.
    tree.AnswerAsUart("/dev/ttyS2");

    const DestinationList listing = UdevPortLister::List();
    ASSERT_TRUE(listing.ok()) << listing.failure.platformText;
    EXPECT_THAT(PathsAndDescriptions(listing), ElementsAre(Pair("/dev/ttyS2", "")));
}

// Two records claim /dev/ttyACM0: the first has no vendor or model, the second, whose own kernel
// name is ttyACM9, has both. The path must appear once, and the record without names must not hide
// the description of the other.
TEST(UdevPortLister, PathOfTwoDevicesIsListedOnceWithTheNamesOfItsDevice)
{
    FakeDeviceTree tree;
    // The second terminal has no N: line, because the node it names already belongs to the first
    // record. Its DEVNAME property is what leads to the shared path.
    tree.Add(R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/tty/ttyACM0
N: ttyACM0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyACM0
A: dev=166:0

P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/tty/ttyACM9
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyACM0
E: ID_VENDOR=Zel
E: ID_MODEL=Adapter

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0
E: SUBSYSTEM=usb
E: DEVTYPE=usb_interface
)");

    const DestinationList listing = UdevPortLister::List();
    ASSERT_TRUE(listing.ok()) << listing.failure.platformText;
    // ElementsAre with a single pair rules out a duplicate as well as an empty description:
    // ID_VENDOR "Zel" and ID_MODEL "Adapter" are joined by a space.
    EXPECT_THAT(PathsAndDescriptions(listing), ElementsAre(Pair("/dev/ttyACM0", "Zel Adapter")));
}

// A tree without a single tty device is taken as a sign that the devices could not be read. An
// empty list with ok() true would tell the user instead that the machine has no ports.
TEST(UdevPortLister, DeviceTreeWithoutTerminalsIsAFailureNotAnEmptyList)
{
    FakeDeviceTree tree;
    // A printer port is present on purpose: the failure has to come from the missing terminals,
    // not from a tree with nothing in it.
    tree.Add(R"(P: /devices/pnp0/00:02/parport0/lp0
N: lp0
E: SUBSYSTEM=printer
E: DEVNAME=/dev/lp0
A: dev=6:0
)");

    const DestinationList listing = UdevPortLister::List();
    EXPECT_FALSE(listing.ok());
    // A failed listing gives no partial result, so even /dev/lp0 from the tree must not show up in
    // names.
    EXPECT_THAT(listing.names, IsEmpty());
    EXPECT_EQ(listing.failure.step, SendStep::ListPorts);
    EXPECT_EQ(listing.failure.cause, SendCause::ListFailed);
    // The text has to name the place that was searched; the rest of its wording is left open.
    EXPECT_NE(listing.failure.platformText.find("/sys"), std::string::npos) << listing.failure.platformText;
}

} // namespace

} // namespace zel::test
