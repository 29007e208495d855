#include "output/win32/Win32PortWriter.h"

#include "output/OutputTimeouts.h"
#include "output/win32/PortName.h"
#include "output/win32/SystemMessage.h"

#include <memory>

namespace zel {

namespace {

// The device went away or hung up. Wine turns the input/output error of a
// hung-up line into ERROR_NOACCESS, whose own words speak of memory.
bool IsDeviceGone(DWORD error)
{
    switch (error) {
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_BAD_COMMAND:
    case ERROR_DEVICE_REMOVED:
    case ERROR_NOACCESS:
        return true;
    default:
        return false;
    }
}

std::string ErrorText(DWORD error)
{
    return error == ERROR_NOACCESS ? "input/output error" : SystemMessage(error);
}

SendCause OpenCause(DWORD error)
{
    if (IsDeviceGone(error))
        return SendCause::PortNotResponding;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return SendCause::NoSuchPort;
    // Share mode 0: a port that another program holds is denied or shared;
    // Wine says a lock violation when the device is busy.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return SendCause::PortInUse;
    default:
        return SendCause::CannotOpenPort;
    }
}

PortKind KindOfFile(DWORD type)
{
    switch (type) {
    case FILE_TYPE_CHAR:
        return PortKind::Device;
    case FILE_TYPE_DISK:
        return PortKind::File;
    case FILE_TYPE_PIPE:
        return PortKind::Pipe;
    default:
        return PortKind::Other;
    }
}

// The printer's line: 9600 baud 8N1, XON/XOFF on output, binary, no
// hardware handshake. What has no bearing on it stays as the port had it.
void SetPrinterLine(DCB& dcb)
{
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fOutX = TRUE;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    // A line error would otherwise stop every write until it is cleared.
    dcb.fAbortOnError = FALSE;
}

bool HasPrinterLine(const DCB& dcb)
{
    return dcb.BaudRate == CBR_9600 && dcb.ByteSize == 8 && dcb.Parity == NOPARITY && dcb.StopBits == ONESTOPBIT &&
           dcb.fOutX && !dcb.fOutxCtsFlow && !dcb.fOutxDsrFlow;
}

bool IsTimeout(DWORD error)
{
    return error == ERROR_TIMEOUT || error == WAIT_TIMEOUT || error == ERROR_SEM_TIMEOUT;
}

using UniqueEvent = std::unique_ptr<void, decltype(&CloseHandle)>;

} // namespace

Win32PortWriter::~Win32PortWriter()
{
    Close();
}

SendFailure Win32PortWriter::Open(const std::string& name)
{
    Close();
    const PortPath port = PathOfPort(name);
    serial = port.serial;
    // Not opened at all: opening CON fails in a program without a console
    // and would say so in other words than NUL's refusal.
    if (port.console)
        return {.step = SendStep::CheckPort, .cause = SendCause::NotAPort, .portKind = PortKind::Device};
    // Overlapped, so that every write has a deadline: comm timeouts bound
    // a COM port's writes, but a parallel port has none.
    handle = CreateFileW(port.path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return Failed(SendStep::OpenPort, OpenCause(error), error);
    }
    SendFailure failure = CheckKind();
    if (!failure.Failed() && serial)
        failure = ConfigureLine();
    return failure;
}

SendFailure Win32PortWriter::CheckKind()
{
    SetLastError(NO_ERROR);
    const DWORD type = GetFileType(handle);
    const DWORD error = GetLastError();
    if (type == FILE_TYPE_CHAR)
        return {};
    if (type == FILE_TYPE_UNKNOWN && error != NO_ERROR)
        return Failed(SendStep::CheckPort, SendCause::CannotOpenPort, error);
    SendFailure failure = Failed(SendStep::CheckPort, SendCause::NotAPort, NO_ERROR);
    failure.portKind = KindOfFile(type);
    return failure;
}

SendFailure Win32PortWriter::ConfigureLine()
{
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb))
        return Failed(SendStep::ReadLineSettings, SendCause::LineSettingsUnreadable, GetLastError());
    SetPrinterLine(dcb);
    if (!SetCommState(handle, &dcb))
        return Failed(SendStep::ApplyLineSettings, SendCause::LineSettingsRefused, GetLastError());
    DCB applied{};
    applied.DCBlength = sizeof applied;
    if (!GetCommState(handle, &applied))
        return Failed(SendStep::ReadBackLineSettings, SendCause::LineSettingsRefused, GetLastError());
    if (!HasPrinterLine(applied))
        return Failed(SendStep::CheckLineSettings, SendCause::LineSettingsRefused, NO_ERROR);
    // Reads return at once (nothing is read); a write gives up when the
    // printer has not taken the frame in time, as when it holds XOFF.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(kPortSendTimeout.count());
    if (!SetCommTimeouts(handle, &timeouts))
        return Failed(SendStep::ApplyLineSettings, SendCause::LineSettingsRefused, GetLastError());
    return {};
}

SendFailure Win32PortWriter::Write(std::span<const std::uint8_t> frame)
{
    const DWORD size = static_cast<DWORD>(frame.size());
    DWORD written = 0;
    const DWORD error = WriteWithinDeadline(frame, written);
    if (error == NO_ERROR && written == size)
        return {};
    // A port that holds the line completes the write with a short count
    // when its deadline passes (so does Wine's): only the count tells.
    if (error != NO_ERROR && !IsTimeout(error))
        return Failed(SendStep::WritePort, IsDeviceGone(error) ? SendCause::PortNotResponding : SendCause::WriteFailed,
                      error);
    SendFailure failure = Failed(SendStep::WritePort, serial ? SendCause::LineHeld : SendCause::DeviceNotTaking,
                                 error == NO_ERROR ? ERROR_TIMEOUT : error);
    failure.platformText = std::to_string(written) + " of " + std::to_string(size) + " bytes written";
    return failure;
}

DWORD Win32PortWriter::WriteWithinDeadline(std::span<const std::uint8_t> frame, DWORD& written)
{
    const UniqueEvent done(CreateEventW(nullptr, TRUE, FALSE, nullptr), &CloseHandle);
    if (!done)
        return GetLastError();
    OVERLAPPED write{};
    write.hEvent = done.get();
    if (!WriteFile(handle, frame.data(), static_cast<DWORD>(frame.size()), nullptr, &write) &&
        GetLastError() != ERROR_IO_PENDING)
        return GetLastError();
    const bool late = WaitForSingleObject(done.get(), static_cast<DWORD>(kPortSendTimeout.count())) != WAIT_OBJECT_0;
    // A cancelled write still owns its OVERLAPPED until it has ended.
    if (late)
        CancelIoEx(handle, &write);
    if (GetOverlappedResult(handle, &write, &written, TRUE))
        return NO_ERROR;
    const DWORD error = GetLastError();
    return late && error == ERROR_OPERATION_ABORTED ? ERROR_TIMEOUT : error;
}

void Win32PortWriter::Close()
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

SendFailure Win32PortWriter::Failed(SendStep step, SendCause cause, DWORD error)
{
    Close();
    SendFailure failure{.step = step, .cause = cause, .systemError = static_cast<int>(error)};
    if (error != NO_ERROR)
        failure.platformText = ErrorText(error);
    failure.portKind = serial ? PortKind::Terminal : PortKind::Unknown;
    return failure;
}

} // namespace zel
