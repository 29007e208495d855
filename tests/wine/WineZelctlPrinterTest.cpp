// zelctl.exe under Wine, end to end, through Wine's winspool to the
// private cupsd of the tests.
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/PrinterPort.h"
#include "tests/wine/WineRun.h"
#include "tests/wine/ZelctlCommands.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(WineZelctlPrinter, SendsEveryFrameUnchangedAsAJobNamedFirmwareData)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.description);
        const int before = NewestJobId("Zel");
        const WineRun run = RunUnderWine(kZelctl, Send("--printer", "Zel", command.words));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const CommandFrame frame = BuildFrame(command.content);
        EXPECT_EQ(run.out, SentLine(command, "printer Zel"));
        const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
        ASSERT_TRUE(job.has_value());
        EXPECT_EQ(job->title, "Firmware Data");
        EXPECT_EQ(TakeCapture("zel.bin"), frame);
    }
}

// A queue that rejects jobs is not among them: Wine's print processor drops
// CUPS's refusal, and EndDocPrinter succeeds all the same.
TEST(WineZelctlPrinter, UnknownQueuesSayWhy)
{
    const struct {
        std::string queue;
        const char* says;
    } cases[] = {
        {"NoSuchQueue", "There is no printer \"NoSuchQueue\". List the printers with \"zelctl list\"."},
        // Read as UTF-16 and said again in UTF-8.
        {"Zelé-Ω", "There is no printer \"Zelé-Ω\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const WineRun run = RunUnderWine(kZelctl, {"--printer", c.queue, "display"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// Wine reports no printer status (PRINTER_INFO_2's Status is 0), so the
// notice that the queue holds the job is left to Windows.
TEST(WineZelctlPrinter, PausedQueueTakesTheJob)
{
    const int before = NewestJobId("Paused");
    const WineRun run = RunUnderWine(kZelctl, {"--printer", "Paused", "buzzer"});
    const int held = ActiveJobCount("Paused");
    const int newest = NewestJobId("Paused");
    CancelAllJobs("Paused");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "sent output type: buzzer (7 bytes) to printer Paused\n");
    EXPECT_GT(newest, before);
    EXPECT_EQ(held, 1);
}

TEST(WineZelctlPrinter, ListNamesComOneAndTheQueues)
{
    PrinterPort port;
    const WineRun run = RunUnderWine(kZelctl, {"list"}, port.SlavePath());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("port\tCOM1:\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("printer\tZel\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("printer\tRejecting\n"), std::string::npos) << run.out;
}

} // namespace
} // namespace zel::test
