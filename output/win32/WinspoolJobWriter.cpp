#include "output/win32/WinspoolJobWriter.h"

#include "output/win32/SpoolerErrorCause.h"
#include "output/win32/SystemMessage.h"
#include "output/win32/WideText.h"

#include <vector>

namespace zel {

namespace {

wchar_t kRaw[] = L"RAW";
wchar_t kDocumentName[] = L"Firmware Data";

} // namespace

WinspoolJobWriter::~WinspoolJobWriter()
{
    if (printer != nullptr)
        Abandon(SendStep::None, SendCause::None, NO_ERROR);
}

SendFailure WinspoolJobWriter::Open(const std::string& queue)
{
    std::wstring name = Widen(queue);
    PRINTER_DEFAULTSW defaults{kRaw, nullptr, PRINTER_ACCESS_USE};
    this->queue = queue;
    if (!calls.openPrinter(name.data(), &printer, &defaults)) {
        const DWORD error = GetLastError();
        printer = nullptr;
        return Failed(SendStep::QueryQueue, SpoolerErrorCause(error, SendCause::QueueFailed), error);
    }
    paused = ReadPaused();
    DOC_INFO_1W document{kDocumentName, nullptr, kRaw};
    job = calls.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document));
    if (job == 0)
        return Abandon(SendStep::StartDocument, SendCause::QueueFailed, GetLastError());
    return {};
}

bool WinspoolJobWriter::ReadPaused() const
{
    DWORD needed = 0;
    calls.getPrinter(printer, 2, nullptr, 0, &needed);
    if (needed == 0)
        return false;
    std::vector<BYTE> buffer(needed);
    if (!calls.getPrinter(printer, 2, buffer.data(), needed, &needed))
        return false;
    return (reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->Status & PRINTER_STATUS_PAUSED) != 0;
}

SendFailure WinspoolJobWriter::Write(std::span<const std::uint8_t> frame)
{
    const DWORD size = static_cast<DWORD>(frame.size());
    DWORD written = 0;
    if (!calls.writePrinter(printer, const_cast<std::uint8_t*>(frame.data()), size, &written))
        return Abandon(SendStep::SendDocument, SendCause::DocumentRefused, GetLastError());
    if (written != size) {
        SendFailure failure = Abandon(SendStep::SendDocument, SendCause::DocumentRefused, NO_ERROR);
        failure.platformText = std::to_string(written) + " of " + std::to_string(size) + " bytes written";
        return failure;
    }
    return {};
}

SendFailure WinspoolJobWriter::Close()
{
    if (printer == nullptr)
        return {};
    if (!calls.endDocPrinter(printer)) {
        const DWORD error = GetLastError();
        return Abandon(SendStep::FinishDocument, SendCause::DocumentRefused, error);
    }
    job = 0;
    // The job is with the spooler now, whatever closing the handle says.
    ClosePrinterHandle();
    return {};
}

SendFailure WinspoolJobWriter::Abandon(SendStep step, SendCause cause, DWORD error)
{
    if (job != 0) {
        calls.setJob(printer, job, 0, nullptr, JOB_CONTROL_DELETE);
        calls.endDocPrinter(printer);
        job = 0;
    }
    ClosePrinterHandle();
    // The printer was there: only the server going away changes the cause.
    const SendCause serverCause = SpoolerErrorCause(error, cause);
    return Failed(step, serverCause == SendCause::ServerNotRunning ? serverCause : cause, error);
}

SendFailure WinspoolJobWriter::Failed(SendStep step, SendCause cause, DWORD error) const
{
    SendFailure failure{.step = step, .cause = cause, .systemError = static_cast<int>(error)};
    if (error != NO_ERROR)
        failure.platformText = SystemMessage(error);
    if (cause == SendCause::ServerNotRunning)
        failure.server = PrintServerOf(queue);
    return failure;
}

void WinspoolJobWriter::ClosePrinterHandle()
{
    if (printer != nullptr)
        calls.closePrinter(printer);
    printer = nullptr;
}

} // namespace zel
