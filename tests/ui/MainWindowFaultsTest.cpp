// The main window when a send fails: a port that is not there, a printer
// the print server does not know, a print server that never answers. The
// user sees "failled" once, and the window goes on working: the next "Set"
// to a good destination sends. Runs against the private cupsd of the test
// fixture (CUPS_SERVER).
#include "ui/CPortSettingDlg.h"
#include "ui/CZelIpSettingDlg.h"
#include "ui/DialogBuilder.h"
#include "ui/MessageBox.h"

#include "protocol/CommandFrames.h"
#include "res/ResourceIds.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/PseudoTerminal.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/UnansweringServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr char kMissingPort[] = "/dev/zel-no-such-port";

DestinationSources Sources(const std::string& goodPort)
{
    const DestinationList ports{true, {kMissingPort, goodPort}, {}};
    const DestinationList printers{true, {"NoSuchQueue", "Zel"}, {}};
    return {[ports] { return ports; }, [printers] { return printers; }};
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Chooses a destination with "Setting...": the port settings dialog comes
// up modal, and the destination is picked and confirmed in it. A dialog
// still open after 10 s is rejected, so that a fault cannot hang the test.
void ChooseDestination(CZelIpSettingDlg& window, int directToPort, const std::string& name)
{
    QTimer pick;
    pick.setInterval(10);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CPortSettingDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        pick.stop();
        Click(DialogBuilder::Control(*dialog, directToPort ? IDC_DIRECT_PORT : IDC_PRINTER_DRIVER));
        auto* list = DialogBuilder::Control<QComboBox>(*dialog, directToPort ? IDC_PORT_LIST : IDC_PRINTER_LIST);
        list->setCurrentIndex(list->findText(QString::fromStdString(name)));
        Click(DialogBuilder::Control(*dialog, IDOK));
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(modal)->reject();
    });
    pick.start();
    guard.start(10'000);
    Click(DialogBuilder::Control(window, IDC_SETTING));
    ASSERT_EQ(window.destination.name, name);
    ASSERT_EQ(window.destination.directToPort, directToPort);
}

class MainWindowFaults : public ::testing::Test {
protected:
    MainWindowFaults() : window(Sources(line.SlavePath()))
    {
        MessageBox::SetHook([this](const QString& text) { messages << text; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The DHCP frame: "Set" needs no octet fields then.
        Click(DialogBuilder::Control<QCheckBox>(window.ipPage, IDC_USE_DHCP));
    }
    ~MainWindowFaults() override { MessageBox::SetHook({}); }

    // Presses "Set" and returns the messages it showed.
    QStringList PressSet()
    {
        messages.clear();
        Click(DialogBuilder::Control(window, IDC_SET));
        return messages;
    }

    // "Set" to the pseudo-terminal sends the DHCP frame, and says nothing.
    void ExpectGoodSendWorks()
    {
        ChooseDestination(window, 1, line.SlavePath());
        EXPECT_EQ(PressSet(), QStringList{});
        EXPECT_EQ(line.ReadSent(), MakeDhcpFrame());
    }

    PseudoTerminal line;
    CZelIpSettingDlg window;
    QStringList messages;
};

TEST_F(MainWindowFaults, MissingPortSaysFailledOnceAndTheWindowGoesOn)
{
    ChooseDestination(window, 1, kMissingPort);
    EXPECT_EQ(PressSet(), QStringList{"failled"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.destination.name, kMissingPort);
    ExpectGoodSendWorks();
}

TEST_F(MainWindowFaults, UnknownPrinterSaysFailledOnceAndAKnownOneThenPrints)
{
    const int before = NewestJobId("Zel");
    ChooseDestination(window, 0, "NoSuchQueue");
    EXPECT_EQ(PressSet(), QStringList{"failled"});
    EXPECT_EQ(NewestJobId("Zel"), before);

    ChooseDestination(window, 0, "Zel");
    EXPECT_EQ(PressSet(), QStringList{});
    ASSERT_TRUE(WaitForFinishedJob("Zel", before).has_value());
    EXPECT_EQ(TakeCapture("zel.bin"), MakeDhcpFrame());
}

TEST_F(MainWindowFaults, SilentPrintServerSaysFailledOnceAndThePortStillWorks)
{
    ChooseDestination(window, 0, "Zel");
    {
        const UnansweringServer silent;
        const ServerOverride server(silent.Path());
        EXPECT_EQ(PressSet(), QStringList{"failled"});
    }
    EXPECT_TRUE(window.isVisible());
    ExpectGoodSendWorks();
}

} // namespace
