#include "output/cups/SpoolerWriter.h"

#include "output/OutputTimeouts.h"
#include "output/cups/JobFollowing.h"
#include "output/cups/SpoolerJob.h"
#include "output/cups/SpoolerPlatform.h"

#include <chrono>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

namespace zel {

namespace {

// An instance (Zel/draft) is a set of options of its queue, kept by the
// client: lp sends its jobs to the queue. Anything else after the slash
// ("Zel/../Zel") is no instance, and the whole name no queue.
std::string QueueOf(const std::string& name)
{
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos)
        return name;
    const std::string instance = name.substr(slash + 1);
    const bool plain = !instance.empty() && instance != "." && instance != ".." &&
                       instance.find_first_of("/?# ") == std::string::npos;
    return plain ? name.substr(0, slash) : name;
}

// What cupsd takes as a queue's name and can be asked about by its URI
// (/printers/NAME): at most 127 bytes, no blank, control character or
// / \ ? ' " #, and no path step such as "..". Any other name is no queue,
// whatever a server would answer to it.
bool CanBeQueueName(const std::string& name)
{
    constexpr std::size_t kLongestQueueName = 127;
    const auto forbidden = [](unsigned char c) { return c <= ' ' || c == 0x7F || std::strchr("/\\?'\"#", c); };
    return !name.empty() && name.size() <= kLongestQueueName && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), forbidden);
}

// The server stopped answering, or hung up, before the request's answer.
bool ServerWentSilent(const SendFailure& failure)
{
    return failure.cause == SendCause::ServerNoAnswer || failure.cause == SendCause::ServerHungUp;
}

// Between two tries to reach a server that restarts.
constexpr std::chrono::milliseconds kCancelRetryPause{100};

// Cancels the job, trying again while nothing answers at the server's
// address: a server that restarts comes back with the job within seconds.
// A job the server no longer knows cannot print either.
bool CancelWhenReachable(const std::string& queue, int jobId)
{
    const auto until = std::chrono::steady_clock::now() + kJobCancelTimeout;
    for (;;) {
        SpoolerConnection own;
        if (own.Open())
            return CancelJobById(own.Http(), queue, jobId) || own.Status() == IPP_STATUS_ERROR_NOT_FOUND;
        if (std::chrono::steady_clock::now() + kCancelRetryPause >= until)
            return false;
        std::this_thread::sleep_for(kCancelRetryPause);
    }
}

} // namespace

SpoolerWriter::SpoolerWriter(const SpoolerPlatform& platform) : platform(platform) {}

SendFailure SpoolerWriter::Open(const std::string& name)
{
    queue = QueueOf(name);
    queuePaused = false;
    unavailableMembers.clear();
    waiting = {};
    if (!CanBeQueueName(queue))
        return {.step = SendStep::QueryQueue, .cause = SendCause::NoSuchQueue};
    if (!connection.Open())
        return Failed(SendStep::ConnectServer);
    SendFailure failure = StartJob();
    if (failure.Failed()) {
        CancelJob(failure);
        connection.Close();
    }
    return failure;
}

SendFailure SpoolerWriter::StartJob()
{
    http_t* http = connection.Http();
    const QueueState state = QueryQueue(http, queue);
    if (!state.ok && connection.AnswerUnreadable(state.answered))
        return Failed(SendStep::QueryQueue, SendCause::ServerGarbled);
    if (!state.ok)
        return Failed(SendStep::QueryQueue);
    // A class without printers takes jobs that it never prints.
    if (state.isClass && state.members.empty())
        return Failed(SendStep::QueryQueue, SendCause::ClassWithoutPrinters);
    queuePaused = state.paused;
    if (state.isClass && !state.paused && NoMemberTakesJobs(http, state.members))
        unavailableMembers = state.members;
    const time_t asked = std::time(nullptr);
    const JobCreation created = CreateJob(http, queue);
    jobId = created.id;
    if (created.succeeded && jobId == 0)
        return Failed(SendStep::CreateJob, SendCause::ServerGaveNoJobId);
    if (jobId == 0 && connection.AnswerUnreadable(created.answered))
        return Failed(SendStep::CreateJob, SendCause::ServerGarbled);
    if (jobId == 0) {
        const SendFailure failure = Failed(SendStep::CreateJob);
        if (ServerWentSilent(failure))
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
    SendFailure failure = Failed(SendStep::SendDocument);
    CancelJob(failure);
    return failure;
}

SendFailure SpoolerWriter::Close()
{
    // Sent only once the server confirmed the document: a server that took
    // it and never answered may not have kept it.
    SendFailure failure;
    if (jobId != 0 && !DocumentConfirmed(connection.Http(), queue)) {
        failure = Failed(SendStep::FinishDocument);
        if (ServerWentSilent(failure))
            failure.cause = SendCause::DocumentNotConfirmed;
        CancelJob(failure);
    } else if (jobId != 0 && !QueuePaused()) {
        failure = Follow();
    }
    jobId = 0;
    connection.Close();
    return failure;
}

SendFailure SpoolerWriter::Follow()
{
    JobFate fate = FollowJob(connection, queue, jobId);
    waiting = fate.waiting;
    // Stopped, it would print once the printer is resumed, after the user
    // was told it failed.
    if (fate.failure.cause == SendCause::JobStopped)
        CancelJob(fate.failure);
    return fate.failure;
}

void SpoolerWriter::CancelJob(SendFailure& failure)
{
    failure.job = std::exchange(jobId, 0);
    if (failure.job == 0)
        return;
    failure.jobCancelled = CancelWhenReachable(queue, failure.job);
}

// The server may have made the job after all and answered too late: a job
// without a document would wait on the queue.
void SpoolerWriter::CancelLateJob(time_t asked)
{
    SpoolerConnection own;
    if (own.Open())
        CancelEmptyJobs(own.Http(), queue, asked);
}

SendFailure SpoolerWriter::Failed(SendStep step, SendCause cause) const
{
    return connection.Failure(step, cause);
}

SendFailure SpoolerWriter::Failed(SendStep step) const
{
    return connection.Failure(step);
}

} // namespace zel
