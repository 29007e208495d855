/*
 * Carries a frame to its destination in a fixed order: open, write, close. Output is Send with the
 * result cut down to a code. Send opens the port's or the queue's writer and stops there if that
 * fails; otherwise WriteAndClose writes and closes, whether or not the write worked. The writers
 * stay in handle, so later sends by the same object use them again.
 */
#include "output/CPrintOut.h"

#include "output/OutputPlatform.h"

using zel::OutputPlatform;
using zel::SendCause;
using zel::SendFailure;
using zel::SendResult;
using zel::SendStep;

CPrintOut::CPrintOut() : CPrintOut(OutputPlatform::Native()) {}

// Keeps a reference, so platform has to outlive this object.
CPrintOut::CPrintOut(const OutputPlatform& platform) : platform(platform) {}

// Fills the slot that OpenSpooler looks at first, so the platform's own writer is not asked for.
CPrintOut::CPrintOut(const OutputPlatform& platform, std::unique_ptr<zel::JobWriter> spooler)
    : platform(platform), handle{nullptr, std::move(spooler)}
{
}

int CPrintOut::Output(const std::uint8_t* buffer, std::size_t byteCount, int directToPort, const std::string& name)
{
    return ResultCode(Send(std::span(buffer, byteCount), OutputDestination{directToPort, name}));
}

SendResult CPrintOut::Send(std::span<const std::uint8_t> frame, const OutputDestination& destination)
{
    SendResult result{destination, {}, false};
    result.failure = destination.directToPort ? OpenPort(destination.name) : OpenSpooler(destination.name);
    if (result.failure.Failed())
        return result;
    return WriteAndClose(std::move(result), frame);
}

SendResult CPrintOut::WriteAndClose(SendResult result, std::span<const std::uint8_t> frame)
{
    if (result.destination.directToPort) {
        result.failure = handle.port->Write(frame);
        // ClosePort reports nothing, so the outcome of the write stands as the result.
        ClosePort();
        return result;
    }
    // Asked before the write, so the result tells the queue's state even when the write then
    // fails.
    result.queuePaused = handle.spooler->QueuePaused();
    result.unavailableMembers = handle.spooler->UnavailableMembers();
    result.failure = handle.spooler->Write(frame);
    const SendFailure closed = CloseSpooler();
    // The first failure wins: a failed close is reported only if the write worked, as it would
    // otherwise hide the cause.
    if (!result.failure.Failed())
        result.failure = closed;
    if (!result.failure.Failed())
        result.waiting = handle.spooler->Waiting();
    return result;
}

SendFailure CPrintOut::OpenSpooler(const std::string& name)
{
    if (!handle.spooler)
        handle.spooler = platform.PrintSpooler().NewJobWriter();
    // The slot stays empty after this, so the next send tries to get a writer again.
    if (!handle.spooler)
        return {.step = SendStep::LoadSpooler,
                .cause = SendCause::SpoolerUnavailable,
                .platformText = platform.PrintSpooler().Error()};
    return handle.spooler->Open(name);
}

SendFailure CPrintOut::OpenPort(const std::string& name)
{
    if (!handle.port)
        handle.port = platform.NewPortWriter();
    return handle.port->Open(name);
}

SendFailure CPrintOut::CloseSpooler()
{
    return handle.spooler->Close();
}

void CPrintOut::ClosePort()
{
    handle.port->Close();
}

int CPrintOut::ResultCode(const SendResult& result)
{
    // Comes before the steps: a job still waiting is reported as such and not by its step.
    if (result.Waiting())
        return kJobWaiting;
    switch (result.failure.step) {
    case SendStep::None:
        return kOk;
    case SendStep::ReadLineSettings:
        return kSettingsUnreadable;
    case SendStep::ApplyLineSettings:
    case SendStep::ReadBackLineSettings:
    case SendStep::CheckLineSettings:
        return kSettingsRefused;
    case SendStep::WritePort:
        return kWriteFailed;
    case SendStep::SendDocument:
    case SendStep::FinishDocument:
    case SendStep::FollowJob:
        return kDocumentRefused;
    case SendStep::CheckPort:
    case SendStep::OpenPort:
    case SendStep::LockPort:
    case SendStep::ClaimLine:
    case SendStep::LoadSpooler:
    case SendStep::ConnectServer:
    case SendStep::QueryQueue:
    case SendStep::CreateJob:
    case SendStep::StartDocument:
    case SendStep::ListPorts:
    case SendStep::ListPrinters:
        break;
    }
    return kCannotOpen;
}
