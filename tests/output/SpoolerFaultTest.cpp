// What a send to a CUPS queue does when the print server or the queue
// fails, against the private cupsd of the test fixture and against servers
// that are stopped or never answer. Every row checks the result, that the
// writer left no descriptor open and no job active, and the sentences that
// tell the user what to do.
#include "output/CPrintOut.h"
#include "output/OutputPlatform.h"
#include "output/cups/SpoolerPlatform.h"
#include "output/cups/SpoolerWriter.h"
#include "output/DestinationLists.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/OpenDescriptors.h"
#include "tests/fixtures/OutputAttempt.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"
#include "tests/fixtures/StoppedServer.h"
#include "tests/fixtures/TricklingServer.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <optional>

namespace zel::test {

namespace {

void ExpectRefused(const OutputAttempt& attempt, int result, int status, const std::string& advice)
{
    EXPECT_EQ(attempt.result, result) << attempt.explanation.text;
    EXPECT_EQ(attempt.send.failure.spoolerStatus, status) << attempt.explanation.text;
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    EXPECT_NE(attempt.explanation.text.find(advice), std::string::npos) << attempt.explanation.text;
}

// The job the send created was cancelled again, and nothing is left active.
void ExpectJobCancelled(const std::string& queue, int newestJobBefore)
{
    const std::optional<CupsJob> job = WaitForFinishedJob(queue, newestJobBefore);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
    EXPECT_EQ(ActiveJobCount(queue), 0);
}

OutputAttempt AttemptPrint(const std::string& queue)
{
    return AttemptOutput({0, queue});
}

OutputAttempt AttemptPrint(const std::string& queue, const SpoolerPlatform& platform)
{
    return AttemptOutput({0, queue}, MakeDisplayFrame(), OutputPlatform::Native(),
                         std::make_unique<SpoolerWriter>(platform));
}

TEST(SpoolerFault, ServerThatIsNotRunningIsReportedUnavailable)
{
    const StoppedServer stopped;
    for (const std::string& socket : {stopped.Path(), std::string("/nonexistent/cups.sock")}) {
        SCOPED_TRACE(socket);
        const ServerOverride server(socket);
        const OutputAttempt attempt = AttemptPrint("Zel");
        ExpectRefused(attempt, CPrintOut::kCannotOpen, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
                      "The print server at " + socket + " is not running");
        EXPECT_EQ(attempt.send.failure.cause, SendCause::ServerNotRunning);
        EXPECT_EQ(attempt.explanation.text.find("Host is down"), std::string::npos) << attempt.explanation.text;
    }
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

TEST(SpoolerFault, ServerThatNeverAnswersFailsInsteadOfHanging)
{
    OutputAttempt attempt;
    {
        const UnansweringServer silent;
        const ServerOverride server(silent.Path());
        attempt = AttemptPrint("Zel");
    }
    ExpectRefused(attempt, CPrintOut::kCannotOpen, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Check that CUPS is running");
    EXPECT_NE(attempt.explanation.text.find("did not answer"), std::string::npos) << attempt.explanation.text;
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

TEST(SpoolerFault, ServerThatTricklesItsAnswerIsCutOffAtTheDeadline)
{
    TricklingServer trickling;
    const int descriptorsBefore = CountOpenDescriptors();
    OutputAttempt attempt;
    {
        const ServerOverride server(trickling.Path());
        attempt = AttemptPrint("Zel");
    }
    EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
    EXPECT_EQ(attempt.send.failure.cause, SendCause::ServerNoAnswer);
    EXPECT_NE(attempt.explanation.text.find("did not answer about Zel"), std::string::npos) << attempt.explanation.text;
    // Hung up on long before the server's 30 s of answer were over.
    const std::optional<TricklingServer::Tally> tally = trickling.WhenIdle(std::chrono::seconds(10));
    ASSERT_TRUE(tally.has_value());
    EXPECT_GT(tally->connections, 0);
    EXPECT_EQ(tally->cutOff, tally->connections);
    // Counted once the server has closed its end too.
    EXPECT_EQ(CountOpenDescriptors(), descriptorsBefore);
}

TEST(SpoolerFault, QueueThatCannotTakeTheJobIsRefusedWithoutAJob)
{
    const struct {
        const char* queue;
        int status;
        const char* advice;
    } cases[] = {
        {"NoSuchQueue", IPP_STATUS_ERROR_NOT_FOUND, "There is no printer \"NoSuchQueue\"."},
        {"Rejecting", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "cupsaccept Rejecting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const int before = NewestJobId(c.queue);
        ExpectRefused(AttemptPrint(c.queue), CPrintOut::kCannotOpen, c.status, c.advice);
        EXPECT_EQ(NewestJobId(c.queue), before);
    }
}

TEST(SpoolerFault, PausedQueueTakesTheJobAndSaysSo)
{
    const OutputAttempt attempt = AttemptPrint("Paused");
    EXPECT_EQ(attempt.result, CPrintOut::kOk) << attempt.explanation.text;
    EXPECT_TRUE(attempt.send.queuePaused);
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    // The job waits in the queue until it is resumed.
    EXPECT_EQ(ActiveJobCount("Paused"), 1);
    CancelAllJobs("Paused");
}

// The server has the whole document, then its device fails the job, and
// the server aborts it: the printer never got the frame. The queue goes
// on with the next job.
TEST(SpoolerFault, JobAbortedByTheServerAfterItWasHandedOverIsNotSent)
{
    const int before = NewestJobId("Failing");
    const OutputAttempt attempt = AttemptPrint("Failing");
    EXPECT_EQ(attempt.result, CPrintOut::kDocumentRefused) << attempt.explanation.text;
    EXPECT_EQ(attempt.send.failure.cause, SendCause::JobAborted);
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    const std::string name = "Failing-" + std::to_string(NewestJobId("Failing"));
    EXPECT_TRUE(attempt.explanation.text.starts_with("The print server gave up the job " + name +
                                                     " before the printer got the frame (the printer Failing did not "
                                                     "take the job: cannot write "))
        << attempt.explanation.text;
    EXPECT_EQ(attempt.explanation.text.find("cancel"), std::string::npos) << attempt.explanation.text;

    const std::optional<CupsJob> job = WaitForFinishedJob("Failing", before);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->state, IPP_JSTATE_ABORTED);
    EXPECT_EQ(ActiveJobCount("Failing"), 0);
}

// The user's settings ask for encryption (CUPS_ENCRYPTION=Required, or
// Encryption Required in client.conf) while libcups is set for this thread.
class EncryptionRequired {
public:
    EncryptionRequired() { cupsSetEncryption(HTTP_ENCRYPTION_REQUIRED); }
    ~EncryptionRequired() { cupsSetEncryption(before); }
    EncryptionRequired(const EncryptionRequired&) = delete;
    EncryptionRequired& operator=(const EncryptionRequired&) = delete;

private:
    http_encryption_t before = cupsEncryption();
};

// The private cupsd runs, but has no certificate to encrypt with; the
// silent one takes the connection and never answers.
TEST(SpoolerFault, ServerThatCannotEncryptAsRequiredIsNamedSoNotAsStopped)
{
    const UnansweringServer silent;
    const struct {
        std::string server;
        SendCause cause;
        const char* says;
    } cases[] = {
        {"", SendCause::EncryptionRefused, "is running, but does not make the encrypted connection"},
        {silent.Path(), SendCause::EncryptionNoAnswer, "did not complete in time the encrypted connection"},
    };
    const EncryptionRequired required;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::optional<ServerOverride> server;
        if (!c.server.empty())
            server.emplace(c.server);
        const OutputAttempt attempt = AttemptPrint("Zel");
        EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
        EXPECT_EQ(attempt.send.failure.cause, c.cause) << attempt.explanation.text;
        EXPECT_NE(attempt.explanation.text.find(c.says), std::string::npos) << attempt.explanation.text;
        EXPECT_EQ(attempt.explanation.text.find("not running"), std::string::npos) << attempt.explanation.text;
        EXPECT_EQ(attempt.descriptorsLeftOpen, 0);

        const DestinationList printers = EnumeratePrinters();
        EXPECT_EQ(printers.failure.cause, c.cause) << EnglishExplanation(ExplainListFailure(printers)).text;
    }
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

// The server refuses to start the document of the new job.
class DocumentRefused : public SpoolerPlatform {
public:
    http_status_t StartDocument(http_t*, const char*, int) const override { return HTTP_STATUS_FORBIDDEN; }
};

TEST(SpoolerFault, DocumentThatCannotBeStartedLeavesNoJobBehind)
{
    const int before = NewestJobId("Zel");
    const DocumentRefused refused;
    const OutputAttempt attempt = AttemptPrint("Zel", refused);
    EXPECT_EQ(attempt.result, CPrintOut::kCannotOpen);
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    EXPECT_NE(attempt.explanation.text.find("Cannot print to Zel"), std::string::npos) << attempt.explanation.text;
    ExpectJobCancelled("Zel", before);
}

// cupsd 2.4 takes raw data on every local queue, with or without a driver,
// so its refusal is produced by offering the document in a format the
// server does not know: cupsd itself then refuses it, as a server without
// raw printing refuses raw data.
class FormatTheServerDoesNotKnow : public SpoolerPlatform {
public:
    http_status_t StartDocument(http_t* http, const char* queue, int jobId) const override
    {
        return cupsStartDocument(http, queue, jobId, kDocumentName, "application/x-zel-unknown", 1);
    }
};

TEST(SpoolerFault, QueueThatRefusesTheDataPointsToThePort)
{
    const int before = NewestJobId("Zel");
    const FormatTheServerDoesNotKnow unknownFormat;
    const OutputAttempt attempt = AttemptPrint("Zel", unknownFormat);
    EXPECT_EQ(attempt.result, CPrintOut::kDocumentRefused);
    EXPECT_EQ(attempt.send.failure.spoolerStatus, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED)
        << attempt.explanation.text;
    EXPECT_EQ(attempt.send.failure.cause, SendCause::RawDataRefused);
    EXPECT_EQ(attempt.descriptorsLeftOpen, 0);
    EXPECT_NE(attempt.explanation.text.find("does not take raw data"), std::string::npos) << attempt.explanation.text;
    EXPECT_NE(attempt.explanation.text.find("directly to the printer's port"), std::string::npos)
        << attempt.explanation.text;
    EXPECT_EQ(attempt.explanation.hint, FailureHint::SendToPort);

    // The job was created before its document was refused.
    ExpectJobCancelled("Zel", before);
}

} // namespace

} // namespace zel::test
