#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/HangingUpServer.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"
#include "tests/fixtures/StoppedServer.h"
#include "tests/fixtures/TricklingServer.h"
#include "tests/zelctl/ZelctlRun.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

TEST(ZelctlCups, PrintServerThatIsDownHangsUpOrIsLateSaysSoWithinTheDeadline)
{
    const StoppedServer stopped;
    const HangingUpServer hangingUp;
    const UnansweringServer silent;
    TricklingServer trickling;
    const struct {
        const char* kind;
        std::string server;
        std::string message;
    } cases[] = {
        {"stopped", stopped.Path(), "zelctl: The print server at " + stopped.Path() + " is not running"},
        {"hanging up", hangingUp.Path(),
         "zelctl: The print server at " + hangingUp.Path() + " closed the connection before it answered about Zel"},
        {"silent", silent.Path(), "zelctl: The print server at " + silent.Path() + " did not answer about Zel within 3 seconds"},
        {"trickling", trickling.Path(), "zelctl: The print server at " + trickling.Path() + " did not answer about Zel within 3 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const ServerOverride server(c.server);
        const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
        EXPECT_EQ(run.err.find("Success"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Host is down"), std::string::npos) << run.err;
    }
    const std::optional<TricklingServer::Tally> tally = trickling.WhenIdle(std::chrono::seconds(10));
    ASSERT_TRUE(tally.has_value());
    EXPECT_GT(tally->connections, 0);
    EXPECT_EQ(tally->cutOff, tally->connections);
}

TEST(ZelctlCups, SendToAPrinterMakesARawJob)
{
    const int before = NewestJobId("Zel");
    const ZelctlRun run = RunWith({"--printer", "Zel", "dhcp"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, "sent network: DHCP (7 bytes) to printer Zel\n");
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(WaitForFinishedJob("Zel", before).has_value());
    EXPECT_EQ(TakeCapture("zel.bin"), (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 0x1B, 0x1B, 0x4E, 0x01}));
}

TEST(ZelctlCups, SendToAPausedPrinterSaysTheJobWaits)
{
    const ZelctlRun run = RunWith({"--printer", "Paused", "buzzer"});
    CancelAllJobs("Paused");
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, "sent output type: buzzer (7 bytes) to printer Paused\n");
    EXPECT_EQ(run.err, "zelctl: The printer Paused is paused: it holds the job until it is resumed (cupsenable Paused).\n");
}

TEST(ZelctlCups, SendToAPrinterThatCannotTakeTheJobSaysHowToGoOn)
{
    const struct {
        const char* queue;
        const char* advice;
    } cases[] = {
        {"Rejecting", "Let it accept them with \"cupsaccept Rejecting\", then try again.\n"},
        {"NoSuchQueue", "There is no printer \"NoSuchQueue\". List the printers with \"zelctl list\".\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const ZelctlRun run = RunWith({"--printer", c.queue, "sound"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.ends_with(c.advice)) << run.err;
    }
}

} // namespace

} // namespace zel::test
