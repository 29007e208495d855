// The main window driven as a person would, with a kernel pseudo-terminal
// as the port that the frames go to.
#include "tests/ui/qt/ListedSources.h"
#include "tests/ui/qt/LayoutChecks.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/OctetField.h"
#include "tests/ui/qt/QtPrinters.h"

#include "tests/fixtures/PrinterPort.h"
#include "tests/fixtures/TemporaryFolder.h"

#include "ui/qt/DigitLineEdit.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"
#include "ui/qt/TabControl.h"

#include "protocol/CommandFrames.h"
#include "res/ResourceIds.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <vector>

namespace zel::test {

namespace {

// Operates the main window with clicks, keys and pastes, and reads what arrives at the other end
// of a pseudo-terminal. The fixture owns that terminal and a driver, which holds the window and
// records the messages it shows. A test usually chooses the terminal as destination, fills or
// types the address fields, clicks Set or Display, and compares messages, focus and bytes sent.
// Restart replaces the driver and its window, so widget pointers taken before it must not be used
// afterwards.
const QString kSelectDestination = "Please select output destination.";
const QString kDisplayInformation =
    "The network information is output to the 7-segment of the Braille printer.\nPlease check the 7-segment display.";
const QString kRange = "Please input range(0-255)";
const QString kFailled = "failled";
const QString kMissingPort = "/dev/zel-no-such-port";

using Controls = CZelIpSettingDlg::Controls;
using Button = QPushButton* Controls::*;

class ZelIpSettingDlgTest : public ::testing::Test {
protected:
    // An ASSERT inside Restart returns from Restart only. The wrapper here, and around the calls
    // in the tests, stops the caller as well.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Restart()); }

    // A new main window, as the program shows it at start.
    void Restart()
    {
        // Destroys the old window first. With the assignment alone, the new driver would be built
        // while the old one still existed.
        driver.reset();
        // The lists offer one port that works, one that does not exist, and two printers.
        driver = std::make_unique<MainWindowDriver>(
            ListedSources({pty.SlavePath(), kMissingPort.toStdString()}, {"Zel", "Office"}));
        ASSERT_TRUE(driver->Open());
    }

    QWidget* Focus() const { return QApplication::focusWidget(); }
    DigitLineEdit* Field(int id) const { return OctetField(Window().ipPage, id); }
    QCheckBox* UseDhcp() const { return Window().ipPage.controls.useDhcp; }
    CZelIpSettingDlg& Window() const { return driver->window; }

    void ChoosePty() const { driver->ChooseDestination(1, QString::fromStdString(pty.SlavePath())); }

    // Goes upward from IDC_IP_1 and so needs consecutive ids: texts 0 to 3 are the address, 4 to 7
    // the netmask and 8 to 11 the gateway. Text 5, for example, goes to IDC_MASK_2. With fewer
    // texts, the remaining fields keep what they hold.
    void FillFields(const std::vector<const char*>& texts) const
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            Field(IDC_IP_1 + static_cast<int>(i))->setText(texts[i]);
    }

    // Declared before the driver and so destroyed after it: the port outlives the window that may
    // be using it.
    PrinterPort pty;
    std::unique_ptr<MainWindowDriver> driver;
};

TEST_F(ZelIpSettingDlgTest, StartsWithNoDestinationTheIpTabAndTheFocusOnExit)
{
    EXPECT_EQ(Window().windowTitle(), "Setting for ZEL-Series Printer");
    EXPECT_EQ(driver->OutputType(), "");
    EXPECT_EQ(driver->OutputName(), "");
    EXPECT_TRUE(Window().behaviour.destination.name.empty());
    ASSERT_EQ(driver->Tabs()->count(), 2);
    EXPECT_EQ(driver->Tabs()->tabText(0), "IPSetting");
    EXPECT_EQ(driver->Tabs()->tabText(1), "Sound");
    EXPECT_EQ(driver->Tabs()->currentIndex(), 0);
    EXPECT_TRUE(Window().ipPage.isVisible());
    EXPECT_FALSE(Window().soundPage.isVisible());
    EXPECT_TRUE(driver->controls.display->isEnabled());
    EXPECT_EQ(Focus(), driver->controls.exit);
    EXPECT_FALSE(Window().windowIcon().pixmap(32).isNull());
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_EQ(Window().size(), Window().minimumSize());
    const QPoint offCentre = Window().frameGeometry().center() - Window().screen()->availableGeometry().center();
    // Centres are whole pixels, so halving odd sizes may put them slightly apart.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}

TEST_F(ZelIpSettingDlgTest, ControlsLieInsideTheWindow)
{
    ExpectControlsInside(Window());
}

TEST_F(ZelIpSettingDlgTest, PagesLieInTheTabControlBelowItsTabs)
{
    const QRect tabControl = driver->controls.tab->geometry();
    // The tab bar's position is relative to the tab control, while a page's y is relative to the
    // window. Mapping brings both into the window's coordinates.
    const int tabsBottom = driver->controls.tab->mapTo(&Window(), driver->Tabs()->geometry().bottomLeft()).y();
    for (const QWidget* page : {static_cast<QWidget*>(&Window().ipPage), static_cast<QWidget*>(&Window().soundPage)}) {
        SCOPED_TRACE(page->metaObject()->className());
        EXPECT_EQ(page->parentWidget(), &Window());
        EXPECT_EQ(page->x(), tabControl.x());
        EXPECT_GT(page->y(), tabsBottom);
        EXPECT_EQ(page->width(), tabControl.width() - 20);
        EXPECT_EQ(page->height(), tabControl.height() - 40);
    }
}

TEST_F(ZelIpSettingDlgTest, TabCyclesThroughTheFourButtonsAndNeverIntoThePages)
{
    struct Case {
        const char* what;
        int tab;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The button expected to have the focus after each press, starting from Exit. The longer
        // orders go once round and show that the focus wraps.
        std::vector<Button> order;
    };
    const Button exit = &Controls::exit;
    const Button setting = &Controls::setting;
    const Button set = &Controls::set;
    const Button display = &Controls::display;
    // Qt reports Shift+Tab from the window system as Key_Backtab, but Key_Tab with the Shift
    // modifier has to go backwards too. On the Sound tab the disabled Display is left out of the
    // round.
    const Case cases[] = {
        {"Tab", 0, Qt::Key_Tab, Qt::NoModifier, {setting, set, display, exit, setting}},
        {"Shift+Tab from the window system", 0, Qt::Key_Backtab, Qt::ShiftModifier,
         {display, set, setting, exit, display}},
        {"Tab with Shift", 0, Qt::Key_Tab, Qt::ShiftModifier, {display, set, setting, exit}},
        {"Tab on the Sound tab, Display disabled", 1, Qt::Key_Tab, Qt::NoModifier, {setting, set, exit, setting}},
        {"Shift+Tab on the Sound tab", 1, Qt::Key_Backtab, Qt::ShiftModifier, {set, setting, exit, set}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        driver->ClickTab(c.tab);
        // Has to follow ClickTab, because a click on the tabs moves the focus to them.
        driver->controls.exit->setFocus();
        for (const Button button : c.order) {
            driver->Press(c.key, c.modifiers);
            // The cases hold pointers to members and not to widgets, so they stay valid although
            // Restart makes new buttons for each case.
            QPushButton* expected = driver->controls.*button;
            EXPECT_EQ(Focus(), expected) << "expected " << expected->objectName().toStdString() << ", got "
                                         << (Focus() ? Focus()->objectName().toStdString() : "nothing");
        }
    }
}

// A click is what brings the focus to the tabs here. From there they act as a stop between Set and
// Display, although the round through the buttons never lands on them.
TEST_F(ZelIpSettingDlgTest, TabFromTheClickedTabsGoesOnToDisplayAndBackToSet)
{
    const std::pair<Qt::Key, Button> cases[] = {{Qt::Key_Tab, &Controls::display}, {Qt::Key_Backtab, &Controls::set}};
    for (const auto& [key, button] : cases) {
        SCOPED_TRACE(key);
        driver->ClickTab(0);
        ASSERT_EQ(Focus(), driver->Tabs());
        driver->Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(Focus(), driver->controls.*button);
    }
}

TEST_F(ZelIpSettingDlgTest, EnterEndsTheWindowAsExitDoesAndEscapeCancelsIt)
{
    struct Case {
        const char* what;
        std::function<void(MainWindowDriver&)> act;
        int result;
    };
    // Covers Enter with the focus on Exit and on the tabs, where no button has it, and Escape from
    // a half-filled field, which must neither be checked nor hold the window back.
    const Case cases[] = {
        {"Enter at start", [](MainWindowDriver& d) { d.Press(Qt::Key_Return); }, QDialog::Accepted},
        {"keypad Enter at start", [](MainWindowDriver& d) { d.Press(Qt::Key_Enter, Qt::KeypadModifier); },
         QDialog::Accepted},
        {"Exit clicked", [](MainWindowDriver& d) { Click(d.controls.exit); }, QDialog::Accepted},
        {"Enter on the clicked tabs",
         [](MainWindowDriver& d) {
             d.ClickTab(1);
             d.Press(Qt::Key_Return);
         },
         QDialog::Accepted},
        {"Escape at start", [](MainWindowDriver& d) { d.Press(Qt::Key_Escape); }, QDialog::Rejected},
        {"Escape in a field of the IP page",
         [](MainWindowDriver& d) {
             Click(OctetField(d.window.ipPage, IDC_IP_1));
             d.Type("12");
             d.Press(Qt::Key_Escape);
         },
         QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        Window().hide();
        EXPECT_EQ(driver->Exec([&] { c.act(*driver); }), c.result);
        EXPECT_TRUE(driver->messages.isEmpty());
    }
}

TEST_F(ZelIpSettingDlgTest, SetAndDisplayWithoutDestinationOnlyAskForOne)
{
    for (const Button button : {&Controls::set, &Controls::display}) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        SCOPED_TRACE((driver->controls.*button)->objectName().toStdString());
        // These fields are bad on purpose. Only the request for a destination may appear, so the
        // destination has to be checked before the fields.
        FillFields({"999", "", "abc"});
        Click(driver->controls.*button);

        EXPECT_EQ(driver->messages, QStringList{kSelectDestination});
        EXPECT_EQ(Focus(), driver->controls.*button);
    }
    EXPECT_TRUE(pty.ReadSent().empty());
}

TEST_F(ZelIpSettingDlgTest, SettingEndedWithOkShowsTheChosenDestination)
{
    struct Case {
        int directToPort;
        QString name;
        QString type;
    };
    // The same window goes through all cases, so each choice also has to replace the one before.
    // The missing port is accepted without a message, as a port is not opened until something is
    // sent.
    const Case cases[] = {
        {1, QString::fromStdString(pty.SlavePath()), "Output directly to port"},
        {0, "Zel", "Output to printer driver"},
        {1, kMissingPort, "Output directly to port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        driver->ChooseDestination(c.directToPort, c.name);

        EXPECT_EQ(driver->OutputType(), c.type);
        EXPECT_EQ(driver->OutputName(), c.name);
        EXPECT_EQ(Window().behaviour.destination.directToPort, c.directToPort);
        EXPECT_EQ(Window().behaviour.destination.name, c.name.toStdString());
        EXPECT_TRUE(driver->messages.isEmpty());
    }
}

TEST_F(ZelIpSettingDlgTest, SettingEndedWithoutOkKeepsTheEarlierDestination)
{
    const std::pair<const char*, std::function<void(CPortSettingDlg&)>> endings[] = {
        {"Cancel", [](CPortSettingDlg& dialog) { Click(dialog.controls.cancel); }},
        {"Escape", [](CPortSettingDlg& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); }},
        {"closed", [](CPortSettingDlg& dialog) { dialog.close(); }},
    };
    // Chosen once, before the loop: each ending has to leave the destination intact for the next
    // one.
    ChoosePty();
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        // A variable of its own: clang before 16 cannot capture a structured binding.
        const auto& endDialog = end;
        const bool opened = driver->RunSetting([&endDialog](CPortSettingDlg& dialog) {
            // Makes a real change in the dialog before it is ended, so that a change taken over by
            // mistake would show in the checks below.
            Click(dialog.controls.printerDriver);
            dialog.controls.printerList->setCurrentIndex(0);
            endDialog(dialog);
        });
        ASSERT_TRUE(opened);

        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(driver->OutputType(), "Output directly to port");
        EXPECT_EQ(driver->OutputName(), QString::fromStdString(pty.SlavePath()));
        EXPECT_EQ(Window().behaviour.destination.directToPort, 1);
        EXPECT_EQ(Window().behaviour.destination.name, pty.SlavePath());
    }
    // Shows that the kept destination is the one really sent to, beyond what the window displays.
    Click(driver->controls.display);
    EXPECT_EQ(pty.ReadSent(), MakeDisplayFrame());
}

TEST_F(ZelIpSettingDlgTest, SoundTabShowsItsPageDisablesDisplayAndKeepsTheIpFields)
{
    Click(Field(IDC_IP_1));
    // The fourth digit runs over into the next field: 192 fills the first octet and 1 starts the
    // second.
    driver->Type("1921");
    const auto expectTab = [this](int tab) {
        EXPECT_EQ(driver->Tabs()->currentIndex(), tab);
        EXPECT_EQ(Window().ipPage.isVisible(), tab == 0);
        EXPECT_EQ(Window().soundPage.isVisible(), tab == 1);
        EXPECT_EQ(driver->controls.display->isEnabled(), tab == 0);
    };
    driver->ClickTab(1);
    expectTab(1);
    driver->ClickTab(0);
    expectTab(0);
    EXPECT_EQ(Field(IDC_IP_1)->text(), "192");
    EXPECT_EQ(Field(IDC_IP_2)->text(), "1");

    // The arrow keys change the tab only while the tabs have the focus, which the click above gave
    // them.
    ASSERT_EQ(Focus(), driver->Tabs());
    driver->Press(Qt::Key_Right);
    expectTab(1);
    driver->Press(Qt::Key_Left);
    expectTab(0);
    EXPECT_EQ(Field(IDC_IP_1)->text(), "192");
    EXPECT_EQ(Field(IDC_IP_2)->text(), "1");
}

TEST_F(ZelIpSettingDlgTest, SetWithABadFieldShowsOnlyTheRangeMessageAndSendsNothing)
{
    ChoosePty();
    // Two fields are bad: the empty text 5, netmask octet 2, and the 300 in text 8, gateway octet
    // 1. Only the first of them is reported.
    FillFields({"192", "168", "0", "10", "255", "", "255", "0", "300", "168", "0", "1"});
    QWidget* focusDuringMessage = nullptr;
    // Runs while the message is up, and records where the focus is before the window moves it.
    driver->onMessage = [&](const QString&) { focusDuringMessage = Focus(); };
    Click(driver->controls.set);

    EXPECT_EQ(driver->messages, QStringList{kRange});
    // Under it, the field as a screen reader names it, and why.
    EXPECT_EQ(driver->details, QStringList{"netmask, octet 2 is empty."});
    // The field takes the focus once the box is closed, its text not selected.
    EXPECT_NE(focusDuringMessage, Field(IDC_MASK_2));
    EXPECT_EQ(Focus(), Field(IDC_MASK_2));
    EXPECT_FALSE(Field(IDC_MASK_2)->hasSelectedText());
    EXPECT_TRUE(pty.ReadSent().empty());
}

// A paste that does not fit used to be cut ("1000" to "100") and the cut
// value sent.
TEST_F(ZelIpSettingDlgTest, PasteIsNeverCutAndAWholeAddressIsSentAsPasted)
{
    const struct {
        const char* what;
        QString pasted;
        QStringList messages;
        CommandFrame sent;
    } cases[] = {
        {"four digits", "1000", {kRange, kRange}, {}},
        {"ten thousand characters after an octet", QString("200") + QString(10000, '0'), {kRange, kRange}, {}},
        {"a whole address", "10.0.0.7", {}, MakeStaticAddressFrame({10, 0, 0, 7, 255, 255, 255, 0, 10, 0, 0, 1})},
    };
    ChoosePty();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver->messages.clear();
        FillFields({"", "", "", "", "255", "255", "255", "0", "10", "0", "0", "1"});
        ClickAfterText(Field(IDC_IP_2));
        QApplication::clipboard()->setText(c.pasted);
        driver->Press(Qt::Key_V, Qt::ControlModifier);
        Click(driver->controls.set);

        EXPECT_EQ(driver->messages, c.messages);
        EXPECT_EQ(pty.ReadSent(), c.sent);
    }
}

// Each paste after a failed Set used to empty the field it named.
TEST_F(ZelIpSettingDlgTest, PasteIntoTheFieldAFailedSetNamedGoesIn)
{
    ChoosePty();
    FillFields({"", "168", "0", "10", "255", "255", "255", "0", "192", "168", "0", "1"});
    Click(driver->controls.set);
    ASSERT_EQ(driver->messages, QStringList{kRange});
    ASSERT_EQ(Focus(), Field(IDC_IP_1));
    // No click comes before the pastes, so they go where the failed Set left the focus. The second
    // has to join the first: 19 and then 2 make 192.
    for (const char* pasted : {"19", "2"}) {
        QApplication::clipboard()->setText(pasted);
        driver->Press(Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(Field(IDC_IP_1)->text(), "192");
    Click(driver->controls.set);
    EXPECT_EQ(pty.ReadSent(), MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1}));
}

TEST_F(ZelIpSettingDlgTest, PastedTextThatIsNoOctetShowsTheRangeMessageAndSendsNothing)
{
    const struct {
        const char* kind;
        QString pasted;
    } cases[] = {
        {"letter between digits", "1a2"},
        {"full-width digits", QString::fromUtf16(u"\uFF12\uFF15\uFF15")},
        {"sign", "+5"},
        {"space", " 7"},
        {"hexadecimal", "0x1"},
    };
    ChoosePty();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        driver->messages.clear();
        FillFields({"192", "168", "0", "10", "255", "255", "255", "0", "192", "168", "0", "1"});
        Field(IDC_MASK_3)->clear();
        ClickAfterText(Field(IDC_MASK_3));
        QApplication::clipboard()->setText(c.pasted);
        driver->Press(Qt::Key_V, Qt::ControlModifier);
        // Without this, a paste that never arrived would pass as well, since the empty field gives
        // the same range message.
        ASSERT_EQ(Field(IDC_MASK_3)->text(), c.pasted);
        Click(driver->controls.set);

        EXPECT_EQ(driver->messages, QStringList{kRange});
        EXPECT_EQ(Focus(), Field(IDC_MASK_3));
        EXPECT_TRUE(pty.ReadSent().empty());
    }
}

TEST_F(ZelIpSettingDlgTest, DisplayShowsTheInformationAndSendsOnlyAfterIt)
{
    ChoosePty();
    // Starts with a byte in it, so that the check for emptiness fails if the message never appears
    // and the hook never runs.
    std::vector<std::uint8_t> sentDuringMessage{0xFF};
    driver->onMessage = [&](const QString&) { sentDuringMessage = pty.ReadSent(); };
    Click(driver->controls.display);

    EXPECT_EQ(driver->messages, QStringList{kDisplayInformation});
    EXPECT_TRUE(sentDuringMessage.empty());
    EXPECT_EQ(pty.ReadSent(), MakeDisplayFrame());
}

TEST_F(ZelIpSettingDlgTest, SetOnTheSoundPageSendsTheChosenOutputTypeEachTime)
{
    struct Case {
        const char* what;
        std::vector<QRadioButton* CTabSound::Controls::*> clicks;
        bool buzzer;
    };
    using Sound = CTabSound::Controls;
    // A new window starts with the buzzer chosen, so Set without any click on the page has to send
    // that type.
    const Case cases[] = {
        {"as started", {}, true},
        {"Sound clicked", {&Sound::sound}, false},
        {"Sound, then Buzzer clicked", {&Sound::sound, &Sound::buzzer}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Restart());
        ChoosePty();
        driver->ClickTab(1);
        for (const auto button : c.clicks)
            Click(Window().soundPage.controls.*button);
        Click(driver->controls.set);
        // Nothing has changed since the first Set, but the frame has to go out a second time.
        Click(driver->controls.set);

        CommandFrame twice = MakeOutputTypeFrame(c.buzzer);
        twice.insert(twice.end(), twice.begin(), twice.end());
        EXPECT_EQ(pty.ReadSent(), twice);
        EXPECT_TRUE(driver->messages.isEmpty());
    }
}

// Asks the kernel whether the terminal is in exclusive mode, which tells the test from outside
// that the window has opened and claimed the port. A failing ioctl counts as not claimed.
bool LineClaimed(int fd)
{
    int exclusive = 0;
    return ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// A printer that holds the line with XOFF keeps the window waiting; a
// second Return meanwhile used to send the frame again once it was done.
TEST_F(ZelIpSettingDlgTest, ReturnPressedAgainWhileTheLineIsHeldSendsOnce)
{
    ChoosePty();
    Click(UseDhcp());
    termios held{};
    ASSERT_EQ(tcgetattr(pty.Slave(), &held), 0);
    cfmakeraw(&held);
    // cfmakeraw clears IXON, so it has to be set again afterwards; without it the XOFF would
    // arrive as an ordinary byte. Raw mode also lets the k below be read without a line end.
    held.c_iflag |= IXON;
    ASSERT_EQ(tcsetattr(pty.Slave(), TCSANOW, &held), 0);
    // The k follows the XOFF on the same line, so once it has been received the XOFF has taken
    // effect and output is stopped.
    pty.SendToSlave({0x13, 'k'});
    ASSERT_TRUE(pty.SlaveReceives("k"));
    driver->controls.set->setFocus();

    // Press does not return while the line is held, so another thread has to play the printer and
    // release it.
    std::thread printer([this] {
        // Waits at most 2000 times 5 ms, about 10 seconds, and then goes on in any case, so that
        // the line is released even if the claim was never seen.
        for (int step = 0; step < 2000 && !LineClaimed(pty.Slave()); ++step)
            poll(nullptr, 0, 5);
        // As the window system queues keys while the window cannot answer.
        QWindow* window = Window().windowHandle();
        // postEvent may be called from another thread and takes ownership of the event, hence the
        // new without a delete. Both keys are queued before the XON, while the first send is still
        // waiting.
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        pty.SendToSlave({0x11});
    });
    driver->Press(Qt::Key_Return);
    printer.join();
    // Delivers a Return that may still be queued. Without this the check below could run before a
    // second send had its chance.
    QCoreApplication::processEvents();

    EXPECT_EQ(pty.ReadSent(), MakeDhcpFrame());
    EXPECT_TRUE(driver->messages.isEmpty());
}

TEST_F(ZelIpSettingDlgTest, UnopenablePortSaysFailledOnceAndTheWindowGoesOn)
{
    driver->ChooseDestination(1, kMissingPort);
    Click(UseDhcp());
    Click(driver->controls.set);

    EXPECT_EQ(driver->messages, QStringList{kFailled});
    EXPECT_EQ(driver->OutputType(), "Output directly to port");
    EXPECT_EQ(driver->OutputName(), kMissingPort);
    EXPECT_EQ(Window().behaviour.destination.name, kMissingPort.toStdString());

    driver->messages.clear();
    Click(driver->controls.display);
    // The information comes before the attempt to send, so it appears even though the port then
    // fails to open.
    EXPECT_EQ(driver->messages, (QStringList{kDisplayInformation, kFailled}));

    driver->messages.clear();
    // DHCP is still chosen from before, so a working port is all that Set needs now.
    ChoosePty();
    Click(driver->controls.set);
    EXPECT_TRUE(driver->messages.isEmpty());
    EXPECT_EQ(pty.ReadSent(), MakeDhcpFrame());
}

// Shown under the pages, with no box to dismiss, and announced for the
// window's speech; gone again when the next command starts.
TEST_F(ZelIpSettingDlgTest, ASendThatWentOutIsConfirmedWithoutABoxAndAFailedOneIsNot)
{
    // Has to exist before the click, since a spy records only signals emitted after its creation.
    QSignalSpy confirmed(&Window(), &CZelIpSettingDlg::StatusSaid);
    ChoosePty();
    Click(UseDhcp());
    Click(driver->controls.set);

    const QString sent = "Sent to " + QString::fromStdString(pty.SlavePath()) + ".";
    EXPECT_EQ(pty.ReadSent(), MakeDhcpFrame());
    EXPECT_TRUE(driver->messages.isEmpty());
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0][0].toString(), sent);
    EXPECT_TRUE(Window().statusNote->isVisible());
    EXPECT_EQ(Window().statusNote->text(), sent);
    // The note lies in the strip between the bottom of the tab control and the top of the buttons.
    EXPECT_GT(Window().statusNote->y(), driver->controls.tab->geometry().bottom());
    EXPECT_LT(Window().statusNote->geometry().bottom(), driver->controls.set->y());
    ExpectTextsFit(Window());

    driver->ChooseDestination(1, kMissingPort);
    Click(driver->controls.set);
    EXPECT_EQ(driver->messages, QStringList{kFailled});
    // Still the one signal from the first send: the failed one announces nothing, and the earlier
    // note is gone.
    EXPECT_EQ(confirmed.size(), 1);
    EXPECT_FALSE(Window().statusNote->isVisible());
}

TEST_F(ZelIpSettingDlgTest, StaticAddressTypedKeyByKeyArrivesUnchangedOnTheConfiguredLine)
{
    ChoosePty();
    Click(Field(IDC_IP_1));
    // Three digits move on to the next field by themselves, and a dot ends a shorter octet. The
    // text therefore splits into 192 168 0 10, 255 255 255 0 and 192 168 0 1.
    driver->Type("1921680.10.2552552550.1921680.1");
    Click(driver->controls.set);

    // Written out byte by byte and not built by MakeStaticAddressFrame, so that a mistake in that
    // function shows here. The typed octets appear in hexadecimal, 192 as C0, 168 as A8 and 10 as
    // 0A.
    const CommandFrame expected{0x01, 0x11, 0x00, 0x1B, 0x1B, 0x4C, 0xC0, 0xA8, 0x00, 0x0A, 0xFF,
                                0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01, 0x1B, 0x1B, 0x4E, 0x00};
    EXPECT_EQ(pty.ReadSent(), expected);
    EXPECT_TRUE(driver->messages.isEmpty());

    // The line has to be at 9600 baud with 8 data bits, no parity and one stop bit, and has to
    // obey XON and XOFF from the printer.
    const termios line = pty.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), B9600);
    EXPECT_EQ(cfgetispeed(&line), B9600);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(line.c_cflag & PARENB);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    EXPECT_TRUE(line.c_iflag & IXON);
    // Output processing could turn a line feed into two bytes, and the octet 10 in this address is
    // the byte 0x0A.
    EXPECT_FALSE(line.c_oflag & OPOST);
    EXPECT_FALSE(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
}

// The real question box, answered by keys: Enter takes No, the default, and
// sends nothing; Yes sends the address as typed.
TEST_F(ZelIpSettingDlgTest, AnAddressThatMayNotWorkIsSentOnlyAfterYes)
{
    ChoosePty();
    FillFields({"192", "168", "0", "10", "255", "255", "255", "0", "192", "168", "1", "1"});
    // An empty hook lets the real box open, which NextModal then finds and answers below.
    MessageBox::SetHook({});
    // Copied while the box is open, because it is gone by the time the checks run. The two button
    // pointers may then only be compared with each other, never followed.
    struct Seen {
        QString text;
        QString detail;
        QMessageBox::StandardButtons buttons;
        QAbstractButton* defaultButton = nullptr;
        QAbstractButton* no = nullptr;
        QStringList heard;
    };
    // The callback keeps a reference to seen, which therefore has to outlive the NextModal it is
    // given to. The key press closes the box, so it comes after everything that reads from it.
    const auto answer = [](Seen& seen, Qt::Key key) {
        return [&seen, key](QWidget& shown) {
            auto& box = static_cast<QMessageBox&>(shown);
            seen = {box.text(), box.informativeText(), box.standardButtons(), box.defaultButton(),
                    box.button(QMessageBox::No), {}};
            // A screen reader reads an alert's texts when it opens.
            const QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
            for (int i = 0; i < alert->childCount(); ++i)
                seen.heard << alert->child(i)->text(QAccessible::Name);
            ExpectTitleAndTextsShown(box);
            QTest::keyClick(box.windowHandle(), key);
        };
    };

    Seen first;
    {
        // Set up before the click, which does not return until the box has been answered.
        const NextModal box("QMessageBox", answer(first, Qt::Key_Return));
        Click(driver->controls.set);
        ASSERT_TRUE(box.Seen());
    }
    EXPECT_EQ(first.text,
              "The gateway 192.168.1.1 is not in the printer's network 192.168.0.0/24; the printer could not reach "
              "it.");
    EXPECT_EQ(first.detail, "Send anyway?");
    EXPECT_EQ(first.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(first.defaultButton, first.no);
    EXPECT_TRUE(first.heard.contains(first.text)) << first.heard.join(" | ").toStdString();
    EXPECT_TRUE(first.heard.contains(first.detail)) << first.heard.join(" | ").toStdString();
    EXPECT_TRUE(pty.ReadSent().empty());
    // The box had taken the activation, and the focus can be checked only once the window is
    // active again.
    ASSERT_TRUE(driver->Activate());
    EXPECT_EQ(Focus(), Field(IDC_GW_1));

    Seen second;
    {
        const NextModal box("QMessageBox", answer(second, Qt::Key_Y));
        Click(driver->controls.set);
        ASSERT_TRUE(box.Seen());
    }
    EXPECT_EQ(pty.ReadSent(), MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 1, 1}));
}

TEST_F(ZelIpSettingDlgTest, UseDhcpSendsTheDhcpFrameWhateverTheFieldsHold)
{
    ChoosePty();
    // Values that Set would refuse for a static address. With DHCP they are neither checked nor
    // sent.
    FillFields({"999", "", "-5"});
    Click(UseDhcp());
    Click(driver->controls.set);

    EXPECT_EQ(pty.ReadSent(), MakeDhcpFrame());
    EXPECT_TRUE(driver->messages.isEmpty());
}

TEST_F(ZelIpSettingDlgTest, LongDestinationNamesAreSentWhole)
{
    const TemporaryFolder dir;
    // Each in a folder of its own: a cut name must not name the other one.
    for (const int length : {99, 150}) {
        SCOPED_TRACE(length);
        const QString folder = QString::fromStdString(dir.Path().string()) + QString("/%1/").arg(length);
        std::filesystem::create_directory(folder.toStdString());
        // Pads the name so that the whole path has exactly the given length: a folder part of 30
        // characters gets 69 letters to reach 99. The folder part has to be shorter than that
        // length.
        const QString name = folder + QString(length - folder.size(), u'p');
        // The long name is a link to the pseudo-terminal, so the frame arrives there only if the
        // window opens the name uncut.
        std::filesystem::create_symlink(pty.SlavePath(), name.toStdString());
        MainWindowDriver longNames(ListedSources({name.toStdString()}, {}));
        ASSERT_TRUE(longNames.Open());
        longNames.ChooseDestination(1, name);
        Click(longNames.window.ipPage.controls.useDhcp);
        Click(longNames.controls.set);

        EXPECT_EQ(longNames.OutputName(), name);
        EXPECT_TRUE(longNames.messages.isEmpty()) << longNames.messages.join(", ").toStdString();
        EXPECT_EQ(pty.ReadSent(), MakeDhcpFrame());
    }
}

} // namespace

} // namespace zel::test
