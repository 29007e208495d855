#include "output/CPrintOut.h"
#include "output/OutputPlatform.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/CupsJobs.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/UnansweringServer.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

const CommandFrame kStaticFrame =
    MakeStaticAddressFrame({192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1});


int SendToQueue(CPrintOut& writer, const std::string& queue, const CommandFrame& frame = kStaticFrame)
{
    return writer.Output(frame.data(), frame.size(), 0, queue);
}

TEST(SpoolerOutput, FrameBecomesARawJobTitledFirmwareData)
{
    for (const CommandFrame& frame : {kStaticFrame, MakeDisplayFrame(), MakeOutputTypeFrame(false)}) {
        SCOPED_TRACE(frame.size());
        const int before = NewestJobId("Zel");
        CPrintOut writer;
        ASSERT_EQ(SendToQueue(writer, "Zel", frame), CPrintOut::kOk) << writer.ErrorDetail();
        EXPECT_FALSE(writer.QueuePaused());

        const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
        ASSERT_TRUE(job.has_value());
        EXPECT_EQ(job->title, "Firmware Data");
        EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
        EXPECT_EQ(TakeCapture("zel.bin"), frame);
    }
}

TEST(SpoolerOutput, NamesOfNoQueueAreRefusedWithoutAJob)
{
    const std::string names[] = {
        "NoSuchQueue", "", "Zel/../Zel", "../jobs", "Zel?which-jobs=all", "Zel#x", "Zel Paused",
        "Zel/draft", std::string(300, 'Z'),
    };
    const int before = NewestJobId("Zel");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CPrintOut writer;
        EXPECT_EQ(SendToQueue(writer, name), CPrintOut::kCannotOpen);
        EXPECT_FALSE(writer.ErrorDetail().empty());
    }
    EXPECT_EQ(NewestJobId("Zel"), before);
}

TEST(SpoolerOutput, UnknownQueueIsReportedAsNotFound)
{
    CPrintOut writer;
    EXPECT_EQ(SendToQueue(writer, "NoSuchQueue"), CPrintOut::kCannotOpen);
    EXPECT_EQ(writer.Failure().spoolerStatus, IPP_STATUS_ERROR_NOT_FOUND);
}

TEST(SpoolerOutput, RejectingQueueIsRefused)
{
    const int before = NewestJobId("Rejecting");
    CPrintOut writer;
    EXPECT_EQ(SendToQueue(writer, "Rejecting"), CPrintOut::kCannotOpen);
    EXPECT_EQ(writer.Failure().spoolerStatus, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
    EXPECT_EQ(NewestJobId("Rejecting"), before);
}

TEST(SpoolerOutput, PausedQueueTakesTheJobAndSaysSo)
{
    CPrintOut writer;
    EXPECT_EQ(SendToQueue(writer, "Paused"), CPrintOut::kOk) << writer.ErrorDetail();
    EXPECT_TRUE(writer.QueuePaused());
    EXPECT_EQ(ActiveJobCount("Paused"), 1);
    CancelAllJobs("Paused");
}

// The server refuses to start the document of the new job.
class DocumentRefused : public OutputPlatform {
public:
    http_status_t StartDocument(http_t*, const char*, int) const override { return HTTP_STATUS_FORBIDDEN; }
};

TEST(SpoolerOutput, DocumentThatCannotBeStartedLeavesNoJobBehind)
{
    const int before = NewestJobId("Zel");
    const DocumentRefused refused;
    CPrintOut writer(refused);
    EXPECT_EQ(SendToQueue(writer, "Zel"), CPrintOut::kCannotOpen);

    const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->state, IPP_JSTATE_CANCELED);
    EXPECT_EQ(ActiveJobCount("Zel"), 0);
}

TEST(SpoolerOutput, ServerThatIsDownIsReportedUnavailable)
{
    const ServerOverride server("/nonexistent/cups.sock");
    CPrintOut writer;
    EXPECT_EQ(SendToQueue(writer, "Zel"), CPrintOut::kCannotOpen);
    EXPECT_EQ(writer.Failure().spoolerStatus, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
}

TEST(SpoolerOutput, ServerThatNeverAnswersFailsInsteadOfHanging)
{
    const UnansweringServer silent;
    const ServerOverride server(silent.Path());
    CPrintOut writer;
    EXPECT_EQ(SendToQueue(writer, "Zel"), CPrintOut::kCannotOpen);
    EXPECT_EQ(writer.Failure().spoolerStatus, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    EXPECT_NE(writer.ErrorDetail().find("did not answer"), std::string::npos) << writer.ErrorDetail();
}

} // namespace
