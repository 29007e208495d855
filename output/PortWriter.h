// Writes a frame straight to a port: a device (or file) opened by its path
// for our use alone, a terminal first given the printer's line.
#pragma once

#include "output/InterruptSignals.h"
#include "output/SendResult.h"
#include "output/terminal/UniqueFd.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zel {

class OutputPlatform;

class PortWriter {
public:
    explicit PortWriter(const OutputPlatform& platform);

    // Opens path without creating it, locks it against other programs and,
    // when it is a terminal, sets the printer's line. A disk, pipe, socket,
    // /dev/ptmx, console, memory device (/dev/null) or this program's own
    // terminal or standard stream is refused before anything is written. A
    // line another program holds exclusively is refused, even for root. On
    // failure nothing stays open. SIGINT, SIGTERM and SIGHUP are held off
    // from here to Close (InterruptSignals).
    SendFailure Open(const std::string& path);

    // Writes every byte of frame and waits until a terminal has sent them,
    // all within kPortSendTimeout.
    SendFailure Write(std::span<const std::uint8_t> frame);

    // Gives the port up, then lets a held-off signal take effect; nothing
    // happens when none is open.
    void Close();

private:
    SendFailure CheckKind(const struct stat& status);
    SendFailure Lock(const std::string& path);
    SendFailure ConfigureLine();
    SendFailure Failed(SendStep step, int error) const;
    SendFailure OpenFailed(SendStep step, int error, const std::string& path) const;

    const OutputPlatform& platform;
    std::optional<InterruptSignals> signals;
    UniqueFd fd;
    bool terminal = false; // the port is a serial line
    bool claimed = false;  // we hold the line exclusively (TIOCEXCL)
    PortKind kind = PortKind::Unknown;
};

} // namespace zel
