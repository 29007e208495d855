// The main window sending through the private cupsd of the test fixture
// (CUPS_SERVER), whose raw queue Zel captures each job's bytes.
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/MouseInput.h"
#include "tests/ui/qt/QtPrinters.h"

#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"
#include "tests/fixtures/TricklingServer.h"

#include "output/DestinationLists.h"
#include "protocol/CommandFrames.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace zel::test {

namespace {

// Drives the main window against a real CUPS queue and compares the captured bytes with the frames
// the protocol code builds. Tests choose a destination, click Set or Display, and let ExpectJob
// wait for the job that results. The failure tests send to an unknown queue or to a server that
// answers too late, then send again through the same window to show that it still works.
const QString kDisplayInformation =
    "The network information is output to the 7-segment of the Braille printer.\nPlease check the 7-segment display.";

DestinationList NoPorts()
{
    return {{}, {}};
}

// Sends with click and expects one raw job titled "Firmware Data" in Zel
// holding exactly frame.
void ExpectJob(const std::function<void()>& click, const CommandFrame& frame)
{
    // Taken before the click, so that the wait below accepts only a job newer than this and not
    // one left by an earlier send.
    const int before = NewestJobId("Zel");
    click();
    const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
    ASSERT_TRUE(job.has_value()) << "no job reached the queue";
    EXPECT_EQ(job->title, "Firmware Data");
    EXPECT_EQ(job->state, 9);
    EXPECT_EQ(TakeCapture("zel.bin"), frame);
}

class ZelIpSettingDlgCupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The result is dropped: bytes captured earlier must not count for the job a test expects.
        TakeCapture("zel.bin");
        ASSERT_TRUE(driver.Open());
    }

    // Runs after a failed test too, so that a job stuck in the queue does not carry over into the
    // next test.
    void TearDown() override { CancelAllJobs("Zel"); }

    // The printer list is the server's own plus one name it does not know. The window therefore
    // offers a queue that can be chosen but not printed to.
    MainWindowDriver driver{{NoPorts, [] {
                                 DestinationList printers = EnumeratePrinters();
                                 printers.names.push_back("NoSuchQueue");
                                 return printers;
                             }}};
};

TEST_F(ZelIpSettingDlgCupsTest, SoundAndDisplayFramesArriveAsRawJobsTitledFirmwareData)
{
    driver.ChooseDestination(0, "Zel");
    {
        SCOPED_TRACE("Set on the Sound page, Sound chosen");
        driver.ClickTab(1);
        Click(driver.window.soundPage.controls.sound);
        ExpectJob([this] { Click(driver.controls.set); }, MakeOutputTypeFrame(false));
    }
    {
        SCOPED_TRACE("Display");
        // Back to the first tab, because Display is disabled while the Sound page is shown.
        driver.ClickTab(0);
        ExpectJob([this] { Click(driver.controls.display); }, MakeDisplayFrame());
    }
    // The messages were not cleared between the steps, so this also shows that Set said nothing.
    EXPECT_EQ(driver.messages, QStringList{kDisplayInformation});
}

TEST_F(ZelIpSettingDlgCupsTest, PrinterUnknownToTheServerSaysFailledOnceAndTheWindowGoesOn)
{
    driver.ChooseDestination(0, "NoSuchQueue");
    // With DHCP chosen the address fields do not matter, and Set goes on to the sending itself.
    Click(driver.window.ipPage.controls.useDhcp);
    Click(driver.controls.set);

    EXPECT_EQ(driver.messages, QStringList{"failled"});
    EXPECT_EQ(driver.OutputType(), "Output to printer driver");
    EXPECT_EQ(driver.OutputName(), "NoSuchQueue");
    EXPECT_EQ(ActiveJobCount("Zel"), 0);

    driver.messages.clear();
    driver.ChooseDestination(0, "Zel");
    ExpectJob([this] { Click(driver.controls.set); }, MakeDhcpFrame());
    EXPECT_TRUE(driver.messages.isEmpty());
}

TEST_F(ZelIpSettingDlgCupsTest, PrintServerThatDoesNotAnswerInTimeSaysFailledOnceAndTheWindowGoesOn)
{
    driver.ChooseDestination(0, "Zel");
    Click(driver.window.ipPage.controls.useDhcp);
    const UnansweringServer silent;
    TricklingServer trickling;
    const std::pair<const char*, std::string> servers[] = {{"silent", silent.Path()}, {"trickling", trickling.Path()}};
    for (const auto& [kind, path] : servers) {
        SCOPED_TRACE(kind);
        driver.messages.clear();
        {
            // The override covers the click alone. It has to end before the last send below, which
            // must reach the real server again.
            const ServerOverride server(path);
            Click(driver.controls.set);
        }
        EXPECT_EQ(driver.messages, QStringList{"failled"});
        EXPECT_TRUE(driver.window.isVisible());
    }
    // The window hung up long before the trickling server's 30 s of answer.
    const std::optional<TricklingServer::Tally> tally = trickling.WhenIdle(std::chrono::seconds(10));
    ASSERT_TRUE(tally.has_value());
    EXPECT_GT(tally->connections, 0);
    // Every connection was cut off before its answer was complete. The check above is needed
    // because 0 equals 0 would pass without a single connection.
    EXPECT_EQ(tally->cutOff, tally->connections);

    driver.messages.clear();
    ExpectJob([this] { Click(driver.controls.set); }, MakeDhcpFrame());
    EXPECT_TRUE(driver.messages.isEmpty());
}

} // namespace

} // namespace zel::test
