#include "output/cups/JobFollowing.h"

#include "output/OutputTimeouts.h"
#include "output/cups/SpoolerJob.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zel {

namespace {

using Clock = std::chrono::steady_clock;

// A raw job usually completes within milliseconds: asked soon, then less
// and less often.
constexpr std::chrono::milliseconds kFirstLook{5};
constexpr std::chrono::milliseconds kLongestPause{100};

// Nothing more to wait for: the job ended, is held until released, or its
// printer is stopped and takes nothing until it is resumed.
bool Settled(const JobStatus& status)
{
    return status.state >= IPP_JSTATE_STOPPED || status.state == IPP_JSTATE_HELD ||
           status.printerStopped;
}

// The printer's words about the job, else about itself, and its reasons;
// the sentence they go into ends them.
std::string PrinterState(const JobStatus& status)
{
    std::string message = !status.message.empty() ? status.message : status.printerMessage;
    while (message.ends_with('.'))
        message.pop_back();
    if (status.printerReasons.empty())
        return message;
    return message.empty() ? status.printerReasons : message + " (" + status.printerReasons + ")";
}

SendFailure Ended(const SpoolerConnection& connection, SendCause cause, const JobStatus& status, int jobId)
{
    SendFailure failure = connection.Failure(SendStep::FollowJob);
    failure.cause = cause;
    failure.platformText = PrinterState(status);
    failure.job = jobId;
    return failure;
}

JobFate FateOf(const SpoolerConnection& connection, const JobStatus& status, int jobId)
{
    if (!status.answered)
        return {.waiting = {.job = jobId}};
    switch (status.state) {
    case IPP_JSTATE_COMPLETED:
        return {};
    case IPP_JSTATE_ABORTED:
        return {.failure = Ended(connection, SendCause::JobAborted, status, jobId)};
    case IPP_JSTATE_CANCELED:
        return {.failure = Ended(connection, SendCause::JobCanceled, status, jobId)};
    case IPP_JSTATE_STOPPED:
        return {.failure = Ended(connection, SendCause::JobStopped, status, jobId)};
    default:
        break;
    }
    // The server holds a job that it retries later as well, with no hold
    // of anyone's to release.
    const bool held = status.state == IPP_JSTATE_HELD && !status.holdUntil.empty() && status.holdUntil != "no-hold";
    return {.waiting = {.job = jobId,
                        .held = held,
                        .holdUntil = status.holdUntil,
                        .printerState = PrinterState(status),
                        .printerStopped = status.printerStopped}};
}

} // namespace

JobFate FollowJob(SpoolerConnection& connection, const std::string& queue, int jobId)
{
    connection.AllowAnswersFor(kJobFollowTimeout);
    const Clock::time_point until = Clock::now() + kJobFollowTimeout;
    std::chrono::milliseconds pause = kFirstLook;
    JobStatus status = ReadJobStatus(connection.Http(), queue, jobId);
    // What the server last said: one that falls silent leaves the job as it was.
    JobStatus seen = status;
    while (status.answered && !Settled(status) && Clock::now() + pause < until) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
        status = ReadJobStatus(connection.Http(), queue, jobId);
        if (status.answered)
            seen = status;
    }
    return FateOf(connection, seen, jobId);
}

} // namespace zel
