#include "output/CPrintOut.h"

#include "output/OutputPlatform.h"

using zel::DestinationKind;
using zel::KindOf;
using zel::OutputPlatform;
using zel::PortWriter;
using zel::SendFailure;
using zel::SendResult;
using zel::SendStep;
using zel::SpoolerModule;

CPrintOut::CPrintOut() : CPrintOut(OutputPlatform::Real()) {}

CPrintOut::CPrintOut(const OutputPlatform& platform, const SpoolerModule& spooler)
    : handle{PortWriter(platform), nullptr}, spoolerModule(spooler)
{
}

CPrintOut::CPrintOut(const OutputPlatform& platform, std::unique_ptr<zel::JobWriter> spooler)
    : handle{PortWriter(platform), std::move(spooler)}, spoolerModule(SpoolerModule::Installed())
{
}

int CPrintOut::Output(const std::uint8_t* buffer, std::size_t byteCount, int directToPort, const std::string& name)
{
    return ResultCode(Send(std::span(buffer, byteCount), KindOf(directToPort), name));
}

SendResult CPrintOut::Send(std::span<const std::uint8_t> frame, DestinationKind kind, const std::string& name)
{
    directToPort = kind == DestinationKind::Port ? 1 : 0;
    SendResult result{kind, name, {}, false};
    result.failure = directToPort ? OpenPort(name) : OpenSpooler(name);
    if (result.failure.Failed())
        return result;
    return WriteAndClose(std::move(result), frame);
}

SendResult CPrintOut::WriteAndClose(SendResult result, std::span<const std::uint8_t> frame)
{
    if (directToPort) {
        result.failure = handle.port.Write(frame);
        ClosePort();
        return result;
    }
    result.queuePaused = handle.spooler->QueuePaused();
    result.failure = handle.spooler->Write(frame);
    const SendFailure closed = CloseSpooler();
    if (!result.failure.Failed())
        result.failure = closed;
    return result;
}

SendFailure CPrintOut::OpenSpooler(const std::string& name)
{
    if (!handle.spooler)
        handle.spooler = spoolerModule.NewJobWriter();
    if (!handle.spooler)
        return {.step = SendStep::LoadSpooler, .platformText = spoolerModule.Error()};
    return handle.spooler->Open(name);
}

SendFailure CPrintOut::OpenPort(const std::string& name)
{
    return handle.port.Open(name);
}

SendFailure CPrintOut::CloseSpooler()
{
    return handle.spooler->Close();
}

void CPrintOut::ClosePort()
{
    handle.port.Close();
}

int CPrintOut::ResultCode(const SendResult& result)
{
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
        break;
    }
    return kCannotOpen;
}
