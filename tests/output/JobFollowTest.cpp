// A send to a CUPS queue counts as sent only once the printer's side took
// the whole frame, once: the job is followed after the server confirmed
// its document. Against the private cupsd, with devices that take the
// frame, fail, hang or are held, and a server restarted during a send.
#include "output/CPrintOut.h"
#include "output/cups/SpoolerPlatform.h"
#include "output/cups/SpoolerWriter.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/DeviceListener.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/RestartableCupsd.h"
#include "tests/fixtures/SampleFrames.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/TemporaryQueue.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

namespace zel::test {

namespace {

// What zelctl says of a job the server holds.
std::string WaitingText(const SendResult& send)
{
    return Compose(ExplainWaiting(send), Untranslated);
}

OutputAttempt PrintStaticFrame(const std::string& queue)
{
    return AttemptOutput({0, queue}, kStaticFrame);
}

std::string SocketDevice(const DeviceListener& listener)
{
    return "socket://127.0.0.1:" + std::to_string(listener.Port());
}

// CUPS's socket backend makes a raw job's copies itself, as many as the
// queue's default asks for.
TEST(JobFollow, QueueThatMakesCopiesByDefaultGivesThePrinterTheFrameOnce)
{
    for (const char* copies : {"copies-default=2", "copies-default=3"}) {
        SCOPED_TRACE(copies);
        const DeviceListener printer(DeviceListener::Kind::Receiving);
        const TemporaryQueue queue("Copies", {copies}, SocketDevice(printer));
        const OutputAttempt attempt = PrintStaticFrame(queue.Name());
        ASSERT_TRUE(attempt.send.Sent()) << attempt.explanation.text << WaitingText(attempt.send);
        EXPECT_EQ(printer.Received(), kStaticFrame);
    }
}

// Sent means completed: the device took it, and the backend said so.
TEST(JobFollow, SendCountsAsSentOnceThePrinterTookTheFrame)
{
    const DeviceListener printer(DeviceListener::Kind::Receiving);
    const TemporaryQueue queue("Network", {}, SocketDevice(printer));
    const OutputAttempt attempt = PrintStaticFrame(queue.Name());
    EXPECT_EQ(attempt.result, CPrintOut::kOk) << attempt.explanation.text << WaitingText(attempt.send);
    EXPECT_EQ(printer.Received(), kStaticFrame);
    EXPECT_EQ(ActiveJobCount(queue.Name()), 0);
}

TEST(JobFollow, HeldJobIsNamedWithWhatHoldsItAndLeftToRelease)
{
    for (const char* hold : {"indefinite", "night"}) {
        SCOPED_TRACE(hold);
        const TemporaryQueue queue("Held", {std::string("job-hold-until-default=") + hold});
        const OutputAttempt attempt = PrintStaticFrame(queue.Name());
        EXPECT_EQ(attempt.result, CPrintOut::kJobWaiting) << attempt.explanation.text;
        ASSERT_TRUE(attempt.send.Waiting());
        EXPECT_TRUE(attempt.send.waiting.held);
        EXPECT_EQ(attempt.send.waiting.holdUntil, hold);
        const std::string job = "Held-" + std::to_string(NewestJobId(queue.Name()));
        EXPECT_EQ(WaitingText(attempt.send),
                  "The print server holds the job " + job + " until it is released (hold: " + hold +
                      "), and the printer has not got the frame yet. Release it with \"lp -i " + job +
                      " -H resume\", or cancel it with \"cancel " + job + "\".");
        EXPECT_EQ(ActiveJobCount(queue.Name()), 1);
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    }
}

// The device fails the job (capture into a folder that does not exist);
// what the server does then is the queue's error policy.
TEST(JobFollow, DeviceThatFailsIsReportedUnderEveryErrorPolicy)
{
    const struct {
        const char* policy;
        int result;
        SendCause cause;      // of a failure, else None
        bool printerStopped;  // of a job that waits
        int jobsLeft;
        const char* says;
    } cases[] = {
        {"abort-job", CPrintOut::kDocumentRefused, SendCause::JobAborted, false, 0,
         "The print server gave up the job Failing2-"},
        {"stop-printer", CPrintOut::kJobWaiting, SendCause::None, true, 1,
         "(cupsenable Failing2)"},
        {"retry-job", CPrintOut::kJobWaiting, SendCause::None, false, 1,
         "and has not given it to the printer yet: cannot write"},
        {"retry-current-job", CPrintOut::kJobWaiting, SendCause::None, false, 1,
         "and has not given it to the printer yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        const TemporaryQueue queue("Failing2", {std::string("printer-error-policy=") + c.policy},
                                   "capture:" + CupsdDir() + "/no-such-folder/failing2.bin");
        const OutputAttempt attempt = PrintStaticFrame(queue.Name());
        EXPECT_EQ(attempt.result, c.result) << attempt.explanation.text << WaitingText(attempt.send);
        EXPECT_EQ(attempt.send.failure.cause, c.cause);
        EXPECT_EQ(attempt.send.waiting.printerStopped, c.printerStopped);
        const std::string said = attempt.send.Waiting() ? WaitingText(attempt.send) : attempt.explanation.text;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(ActiveJobCount(queue.Name()), c.jobsLeft);
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    }
}

// The remote printer takes the connection and never answers: the job
// stays "processing" on the server for as long as it likes. (The
// printer's connection is the test's own, so descriptors are not counted.)
TEST(JobFollow, RemotePrinterThatNeverAnswersLeavesAJobThatIsSaidToWait)
{
    const DeviceListener printer(DeviceListener::Kind::Silent);
    const TemporaryQueue queue("Remote", {}, "ipp://127.0.0.1:" + std::to_string(printer.Port()) + "/ipp/print");
    const OutputAttempt attempt = PrintStaticFrame(queue.Name());
    EXPECT_EQ(attempt.result, CPrintOut::kJobWaiting) << attempt.explanation.text;
    ASSERT_TRUE(attempt.send.Waiting());
    EXPECT_FALSE(attempt.send.waiting.held);
    const std::string job = "Remote-" + std::to_string(NewestJobId(queue.Name()));
    const std::string said = WaitingText(attempt.send);
    EXPECT_TRUE(said.starts_with("The print server holds the job " + job + " and has not given it to the printer yet"))
        << said;
    EXPECT_TRUE(said.ends_with("or keep it from printing with \"cancel " + job + "\".")) << said;
    EXPECT_EQ(ActiveJobCount(queue.Name()), 1);
}

// Restarts the print server after the job was made, before its document:
// the document fails, and the cancel meets a server that is still starting.
class RestartBeforeTheDocument : public SpoolerPlatform {
public:
    explicit RestartBeforeTheDocument(RestartableCupsd& server) : server(server) {}

    http_status_t StartDocument(http_t* http, const char* queue, int jobId) const override
    {
        stopped = server.Stop();
        server.StartInBackground();
        return SpoolerPlatform::StartDocument(http, queue, jobId);
    }

    mutable bool stopped = false;

private:
    RestartableCupsd& server;
};

TEST(JobFollow, JobOfASendThatARestartCutShortIsCancelledOnceTheServerIsBack)
{
    RestartableCupsd server;
    const ServerOverride override(server.Socket());
    const RestartBeforeTheDocument restart(server);
    const OutputAttempt attempt = AttemptOutput({0, "Zel"}, kStaticFrame,
                                                OutputPlatform::Native(), std::make_unique<SpoolerWriter>(restart));
    ASSERT_TRUE(restart.stopped);
    ASSERT_TRUE(server.WaitStarted());
    EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
    EXPECT_NE(attempt.send.failure.job, 0);
    EXPECT_TRUE(attempt.send.failure.jobCancelled) << attempt.explanation.text;
    EXPECT_NE(attempt.explanation.text.find("was cancelled."), std::string::npos) << attempt.explanation.text;
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

} // namespace

} // namespace zel::test
