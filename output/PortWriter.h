// Writes a frame straight to a port: a device (or file) opened by its path
// for our use alone, a terminal first given the printer's line.
#pragma once

#include "output/SendResult.h"
#include "output/terminal/UniqueFd.h"

#include <cstdint>
#include <span>
#include <string>

namespace zel {

class OutputPlatform;

class PortWriter {
public:
    explicit PortWriter(const OutputPlatform& platform);

    // Opens path without creating it, locks it against other programs and,
    // when it is a terminal, sets the printer's line. A disk, pipe, socket
    // or /dev/ptmx is refused before anything is written. On failure
    // nothing stays open.
    SendFailure Open(const std::string& path);

    // Writes every byte of frame and waits until a terminal has sent them,
    // all within kPortSendTimeout.
    SendFailure Write(std::span<const std::uint8_t> frame);

    // Gives the port up; nothing happens when none is open.
    void Close();

private:
    SendFailure CheckKind(const struct stat& status);
    SendFailure Lock(const std::string& path);
    SendFailure ConfigureLine();
    SendFailure Failed(SendStep step, int error) const;
    SendFailure OpenFailed(SendStep step, int error, const std::string& path) const;

    const OutputPlatform& platform;
    UniqueFd fd;
    bool terminal = false; // the port is a serial line
    PortKind kind = PortKind::Unknown;
};

} // namespace zel
