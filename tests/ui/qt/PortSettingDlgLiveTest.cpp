// The dialog following the machine while it is open: a port plugged in and
// pulled out (the uevents of a device tree of the test's own making) and a
// queue added and deleted with lpadmin on the private cupsd come and go in
// its lists without reopening, the user's choice kept, each change said
// once.
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/WindowWaits.h"

#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"

#include "tests/fixtures/FakeDeviceTree.h"
#include "tests/fixtures/TemporaryQueue.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace zel::test {

namespace {

// A tty without a usb-serial parent. The first test shows that it is not offered as a port, so the
// second test, whose tree holds nothing else, runs without one.
constexpr char kTerminal[] = R"(P: /devices/virtual/tty/tty
N: tty
E: SUBSYSTEM=tty
E: DEVNAME=/dev/tty
A: dev=5:0
)";

constexpr char kFirstAdapter[] = R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0
N: ttyUSB0
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyUSB0
A: dev=188:0

P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0
E: SUBSYSTEM=usb-serial
L: driver=../../../../../../bus/usb-serial/drivers/ftdi_sio
)";

// The path of the tty record below with /sys in front. Report and Remove name the device by it, so
// the two must change together.
constexpr char kPluggedLine[] = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB1/tty/ttyUSB1";
constexpr char kPluggedAdapter[] = R"(P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB1/tty/ttyUSB1
N: ttyUSB1
E: SUBSYSTEM=tty
E: DEVNAME=/dev/ttyUSB1
A: dev=188:1

P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB1
E: SUBSYSTEM=usb-serial
L: driver=../../../../../../bus/usb-serial/drivers/ftdi_sio
)";

// Everything the status note says while the dialog is shown, in order.
class SaidTexts : public QObject {
public:
    explicit SaidTexts(StatusNote& note) : note(note) { note.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The text is read as the note is shown, so one replaced while the note stays visible
        // would not be recorded. Returning false lets the note handle the event itself.
        if (watched == &note && event->type() == QEvent::Show)
            said << note.text();
        return false;
    }

    QStringList said;

private:
    StatusNote& note;
};

// Waits for name to appear when holds is true and to go when it is false, processing events
// meanwhile so that the dialog can act on the change. Once the name is gone findText gives -1, and
// false == false ends the wait.
[[nodiscard]] testing::AssertionResult ListHolds(const SortedComboBox& list, const QString& name, bool holds)
{
    if (QTest::qWaitFor([&] { return (list.findText(name) >= 0) == holds; }, kWindowWaitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << list.objectName().toStdString() << (holds ? " never showed " : " still shows ")
                                       << name.toStdString() << " after " << kWindowWaitMs << " ms";
}

TEST(PortSettingDlgLive, PortPluggedInAndOutComesAndGoesAndIsSaidOnce)
{
    FakeDeviceTree tree;
    tree.Add(kTerminal);
    tree.Add(kFirstAdapter);
    PortSettingDlgDriver driver;
    ASSERT_TRUE(driver.Open());
    SaidTexts note(*driver.dialog.statusNote);
    SortedComboBox& ports = *driver.controls.portList;
    ASSERT_EQ(driver.Items(ports), QStringList{"/dev/ttyUSB0"});
    driver.ChooseWithKeys(&ports, 0);

    // The tree changes before the event is reported, here and on removal, so that a reader woken
    // by the event finds the new state.
    tree.Add(kPluggedAdapter);
    tree.Report(kPluggedLine, "add");
    ASSERT_TRUE(ListHolds(ports, "/dev/ttyUSB1", true));
    EXPECT_EQ(ports.currentText(), "/dev/ttyUSB0") << "the choice is kept";

    // Reported again unchanged, then gone.
    tree.Report(kPluggedLine, "add");
    tree.Remove(kPluggedLine);
    tree.Report(kPluggedLine, "remove");
    ASSERT_TRUE(ListHolds(ports, "/dev/ttyUSB1", false));
    // Three reports but two texts: the second "add" changed nothing in the list and must stay
    // unsaid.
    EXPECT_EQ(note.said, (QStringList{"/dev/ttyUSB1 added", "/dev/ttyUSB1 removed"}));

    driver.Press(Qt::Key_Return);
    driver.ExpectAccepted("/dev/ttyUSB0", 1);
}

TEST(PortSettingDlgLive, QueueAddedAndDeletedComesAndGoesAndIsSaidOnce)
{
    FakeDeviceTree tree;
    tree.Add(kTerminal);
    PortSettingDlgDriver driver;
    ASSERT_TRUE(driver.Open());
    SaidTexts note(*driver.dialog.statusNote);
    SortedComboBox& printers = *driver.controls.printerList;
    driver.Press(Qt::Key_P, Qt::AltModifier);
    // "Arrived" sorts before "Zel", so the new queue moves the chosen item down one place: the
    // choice has to follow the name, not the index.
    driver.ChooseWithKeys(&printers, printers.findText("Zel"));

    // Held in an optional so that reset() can end the queue's life while the dialog is still open.
    std::optional<TemporaryQueue> added(std::in_place, "Arrived", std::vector<std::string>{});
    ASSERT_TRUE(ListHolds(printers, "Arrived", true));
    EXPECT_EQ(printers.currentText(), "Zel") << "the choice is kept";
    added.reset();
    ASSERT_TRUE(ListHolds(printers, "Arrived", false));
    EXPECT_EQ(note.said, (QStringList{"Arrived added", "Arrived removed"}));

    driver.Press(Qt::Key_Return);
    driver.ExpectAccepted("Zel", 0);
}

} // namespace

} // namespace zel::test
