// Writes a frame straight to a port on Windows: a character device opened
// by name for our use alone (share mode 0), a COM port first given the
// printer's line. Every write, to any port, has a deadline.
#pragma once

#include "output/PortWriter.h"

#include <windows.h>

namespace zel {

class Win32PortWriter : public PortWriter {
public:
    Win32PortWriter() = default;
    Win32PortWriter(const Win32PortWriter&) = delete;
    Win32PortWriter& operator=(const Win32PortWriter&) = delete;
    ~Win32PortWriter() override;

    // Opens the port without creating anything; a disk file, a pipe, NUL
    // and CON are refused before anything is written.
    SendFailure Open(const std::string& name) override;
    SendFailure Write(std::span<const std::uint8_t> frame) override;
    void Close() override;

private:
    SendFailure CheckKind();
    SendFailure ConfigureLine();
    // The write's error, ERROR_TIMEOUT when the port had not taken the frame
    // within kPortSendTimeout (the write is then cancelled), or NO_ERROR.
    DWORD WriteWithinDeadline(std::span<const std::uint8_t> frame, DWORD& written);
    SendFailure Failed(SendStep step, SendCause cause, DWORD error);

    HANDLE handle = INVALID_HANDLE_VALUE;
    bool serial = false;
};

} // namespace zel
