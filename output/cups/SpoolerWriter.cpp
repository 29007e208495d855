#include "output/cups/SpoolerWriter.h"

#include "output/cups/SpoolerJob.h"
#include "output/cups/SpoolerPlatform.h"

namespace zel {

SpoolerWriter::SpoolerWriter(const SpoolerPlatform& platform) : platform(platform) {}

SendFailure SpoolerWriter::Open(const std::string& name)
{
    queue = name;
    queuePaused = false;
    if (!connection.Open())
        return Failed(SendStep::ConnectServer);
    const SendFailure failure = StartJob();
    if (failure.Failed()) {
        CancelJob();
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
    jobId = CreateJob(http, queue);
    if (jobId == 0)
        return Failed(SendStep::CreateJob);
    if (platform.StartDocument(http, queue.c_str(), jobId) != HTTP_STATUS_CONTINUE)
        return Failed(SendStep::StartDocument);
    return {};
}

SendFailure SpoolerWriter::Write(std::span<const std::uint8_t> frame)
{
    if (cupsWriteRequestData(connection.Http(), reinterpret_cast<const char*>(frame.data()), frame.size()) ==
        HTTP_STATUS_CONTINUE)
        return {};
    const SendFailure failure = Failed(SendStep::SendDocument);
    CancelJob();
    return failure;
}

SendFailure SpoolerWriter::Close()
{
    SendFailure failure;
    if (jobId != 0 && cupsFinishDocument(connection.Http(), queue.c_str()) > IPP_STATUS_OK_CONFLICTING) {
        failure = Failed(SendStep::FinishDocument);
        CancelJob();
    }
    jobId = 0;
    connection.Close();
    return failure;
}

void SpoolerWriter::CancelJob()
{
    if (jobId != 0)
        cupsCancelJob2(connection.Http(), queue.c_str(), jobId, 0);
    jobId = 0;
}

SendFailure SpoolerWriter::Failed(SendStep step) const
{
    return connection.Failure(step);
}

} // namespace zel
