// Frames that reach a CUPS queue. What happens when the print server or
// the queue fails is in SpoolerFaultTest.cpp.
#include "output/CPrintOut.h"
#include "output/FailureText.h"
#include "tests/fixtures/EnglishExplanation.h"
#include "protocol/CommandFrames.h"
#include "tests/fixtures/CupsJobs.h"

#include "tests/fixtures/SampleFrames.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

namespace zel::test {

namespace {

// Returns CPrintOut's integer result code. The 0 chooses delivery by queue name, as {0, "Zel"}
// does for Send.
int SendToQueue(const std::string& queue, const CommandFrame& frame = kStaticFrame)
{
    return CPrintOut().Output(frame.data(), frame.size(), 0, queue);
}

TEST(SpoolerOutput, FrameBecomesARawJobTitledFirmwareData)
{
    for (const CommandFrame& frame : {kStaticFrame, MakeDisplayFrame(), MakeOutputTypeFrame(false)}) {
        SCOPED_TRACE(frame.size());
        // Taken before the send: the three passes share one queue, so a later pass must not
        // mistake an earlier pass's finished job for its own.
        const int before = NewestJobId("Zel");
        const SendResult result = CPrintOut().Send(frame, {0, "Zel"});
        ASSERT_TRUE(result.Sent()) << EnglishExplanation(ExplainFailure(result)).text;
        EXPECT_FALSE(result.queuePaused);

        const std::optional<CupsJob> job = WaitForFinishedJob("Zel", before);
        ASSERT_TRUE(job.has_value());
        EXPECT_EQ(job->title, "Firmware Data");
        EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
        // The capture equals the frame byte for byte only if no print filter altered the job.
        EXPECT_EQ(TakeCapture("zel.bin"), frame);
    }
}

TEST(SpoolerOutput, NamesOfNoQueueAreRefusedWithoutAJob)
{
    // Several entries contain the real queue's name: pasted unescaped into a printer URI,
    // "Zel/../Zel" or "Zel#x" could resolve to Zel and print. The last entry exceeds the 127
    // characters that CUPS allows.
    const std::string names[] = {
        "NoSuchQueue", "", "Zel/../Zel", "../jobs", "Zel?which-jobs=all", "Zel#x", "Zel Paused",
        "Zel/", "Zel/a/b", "NoSuchQueue/draft", std::string(300, 'Z'),
    };
    const int before = NewestJobId("Zel");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SendToQueue(name), CPrintOut::kCannotOpen);
    }
    EXPECT_EQ(NewestJobId("Zel"), before);
}

} // namespace

} // namespace zel::test
