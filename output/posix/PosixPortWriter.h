// Writes a frame straight to a port on a POSIX system: a device (or file)
// opened by its path for our use alone, a terminal first given the
// printer's line.
#pragma once

#include "output/PortWriter.h"
#include "output/posix/terminal/UniqueFd.h"

#include <sys/stat.h>

namespace zel {

class TerminalCalls;

class PosixPortWriter : public PortWriter {
public:
    explicit PosixPortWriter(const TerminalCalls& calls);

    // Opens path without creating it, locks it against other programs and,
    // when it is a terminal, sets the printer's line. A disk, pipe, socket
    // or /dev/ptmx is refused before anything is written.
    SendFailure Open(const std::string& path) override;
    SendFailure Write(std::span<const std::uint8_t> frame) override;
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
    UniqueFd fd;
    PortKind kind = PortKind::Unknown;
};

} // namespace zel
