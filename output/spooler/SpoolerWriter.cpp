/*
 * Sends a document to a CUPS queue as a job: Open checks the queue, creates the job and starts its
 * document, Write adds data, and Close asks for the server's confirmation. jobId carries the state
 * between them; it is 0 when no job is left to finish or cancel. A failure after the job was
 * created leads to an attempt to cancel it, and remainingJob reports a job that could not be
 * cancelled.
 */
#include "output/spooler/SpoolerWriter.h"

#include "output/spooler/SpoolerJob.h"
#include "output/spooler/SpoolerPlatform.h"

#include <ctime>
#include <utility>

namespace zel {

SpoolerWriter::SpoolerWriter(const SpoolerPlatform& platform) : platform(platform) {}

SendFailure SpoolerWriter::Open(const std::string& name)
{
    queue = name;
    queuePaused = false;
    if (!connection.Open())
        return Failed(SendStep::ConnectServer);
    SendFailure failure = StartJob();
    if (failure.Failed()) {
        // If no job was created, jobId is 0 and CancelJob returns 0 without connecting.
        failure.remainingJob = CancelJob();
        connection.Close();
    }
    return failure;
}

SendFailure SpoolerWriter::StartJob()
{
    http_t* http = connection.Http();
    const QueueState state = QueryQueue(http, queue);
    if (!state.ok)
        return Failed(SendStep::QueryQueue);
    queuePaused = state.paused;
    const time_t asked = std::time(nullptr);
    jobId = CreateJob(http, queue);
    if (jobId == 0) {
        const SendFailure failure = Failed(SendStep::CreateJob);
        // A fault of the connection leaves open whether the job was made; a refusal does not.
        if (failure.serverFault != ServerFault::None)
            CancelLateJob(asked);
        return failure;
    }
    if (platform.StartDocument(http, queue.c_str(), jobId) != HTTP_STATUS_CONTINUE)
        return Failed(SendStep::StartDocument);
    return {};
}

SendFailure SpoolerWriter::Write(std::span<const std::uint8_t> frame)
{
    if (cupsWriteRequestData(connection.Http(), reinterpret_cast<const char*>(frame.data()), frame.size()) ==
        HTTP_STATUS_CONTINUE)
        return {};
    // Taken before CancelJob, whose own requests would replace the last error libcups keeps for
    // this thread.
    SendFailure failure = Failed(SendStep::SendDocument);
    failure.remainingJob = CancelJob();
    return failure;
}

SendFailure SpoolerWriter::Close()
{
    // Sent only once the server confirmed the document: a server that took
    // it and never answered may not have kept it.
    SendFailure failure;
    if (jobId != 0 && !DocumentConfirmed(connection.Http(), queue)) {
        failure = Failed(SendStep::FinishDocument);
        failure.remainingJob = CancelJob();
    }
    jobId = 0;
    connection.Close();
    return failure;
}

int SpoolerWriter::CancelJob()
{
    // Zeroed first, so that a Close after a failed Write neither asks for confirmation nor cancels
    // again.
    const int job = std::exchange(jobId, 0);
    if (job == 0)
        return 0;
    // A connection of its own, because the job's may have timed out or still be in the middle of
    // the document.
    SpoolerConnection own;
    return own.Open() && CancelJobById(own.Http(), queue, job) ? 0 : job;
}

// The server may have made the job after all and answered too late: a job
// without a document would wait on the queue.
void SpoolerWriter::CancelLateJob(time_t asked)
{
    SpoolerConnection own;
    if (own.Open())
        CancelEmptyJobs(own.Http(), queue, asked);
}

SendFailure SpoolerWriter::Failed(SendStep step) const
{
    return {.step = step,
            .spoolerStatus = connection.Status(),
            .platformText = connection.ErrorText(),
            .serverFault = connection.Fault(),
            .server = connection.Address()};
}

} // namespace zel
