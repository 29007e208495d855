// Writes a frame straight to a port on a POSIX system: a device (or file)
// opened by its path for our use alone, a terminal first given the
// printer's line.
#pragma once

#include "output/PortWriter.h"
#include "output/posix/InterruptSignals.h"
#include "output/posix/terminal/UniqueFd.h"

#include <optional>
#include <sys/stat.h>

namespace zel {

class TerminalCalls;

class PosixPortWriter : public PortWriter {
public:
    explicit PosixPortWriter(const TerminalCalls& calls);

    // Opens path without creating it, locks it against other programs and,
    // when it is a terminal, sets the printer's line. A disk, pipe, socket,
    // /dev/ptmx, console, memory device (/dev/null) or this program's own
    // terminal or standard stream is refused before anything is written. A
    // line another program holds exclusively is refused, even for root.
    // SIGINT, SIGTERM and SIGHUP are held off from here to Close
    // (InterruptSignals); when they cannot be, nothing is opened.
    SendFailure Open(const std::string& path) override;
    SendFailure Write(std::span<const std::uint8_t> frame) override;
    // Gives the port up, then lets a held-off signal take effect.
    void Close() override;

private:
    SendFailure CheckKind(const struct stat& status);
    SendFailure Lock(const std::string& path);
    SendFailure ConfigureLine();
    SendFailure Failed(SendStep step, int error) const;
    SendFailure OpenFailed(SendStep step, int error, const std::string& path) const;
    // A serial line: the port's kind once it is open.
    bool IsTerminal() const { return kind == PortKind::Terminal; }

    const TerminalCalls& calls;
    std::optional<InterruptSignals> signals;
    UniqueFd fd;
    PortKind kind = PortKind::Unknown;
    bool claimed = false; // we hold the line exclusively (TIOCEXCL)
};

} // namespace zel
