#include "output/posix/PosixPortWriter.h"

#include "output/OutputTimeouts.h"
#include "output/posix/BoundedWrite.h"
#include "output/posix/KindOfPort.h"
#include "output/posix/OwnStreams.h"
#include "output/posix/PortAccess.h"
#include "output/posix/PortErrorCause.h"
#include "output/posix/TerminalCalls.h"
#include "output/posix/terminal/LineSettings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

PosixPortWriter::PosixPortWriter(const TerminalCalls& calls) : calls(calls) {}

SendFailure PosixPortWriter::Open(const std::string& path)
{
    // Looked at before opening, since opening /dev/ptmx already makes a
    // terminal and a socket cannot be opened to tell what it is.
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return OpenFailed(SendStep::OpenPort, errno, path);
    if (const SendFailure refused = CheckKind(status); refused.Failed())
        return refused;
    signals.emplace();
    if (const int error = signals->Failed(); error != 0) {
        const SendFailure failure = Failed(SendStep::OpenPort, error);
        Close();
        return failure;
    }
    fd = UniqueFd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const SendFailure failure = OpenFailed(SendStep::OpenPort, errno, path);
        Close();
        return failure;
    }
    // Again for what was opened, should the path have changed meanwhile.
    SendFailure failure = fstat(fd.Get(), &status) != 0 ? Failed(SendStep::OpenPort, errno) : CheckKind(status);
    if (isatty(fd.Get()))
        kind = PortKind::Terminal;
    if (!failure.Failed())
        failure = Lock(path);
    if (!failure.Failed() && IsTerminal())
        failure = ConfigureLine();
    if (failure.Failed())
        Close();
    return failure;
}

SendFailure PosixPortWriter::CheckKind(const struct stat& status)
{
    kind = KindOfPort(status);
    const bool mayBePort = kind == PortKind::Device || kind == PortKind::File;
    if (mayBePort && IsControllingTerminal(status))
        kind = PortKind::Console;
    else if (mayBePort && IsOwnStream(status))
        kind = PortKind::OwnStream;
    return NamesNoPort(kind) ? Failed(SendStep::CheckPort, 0) : SendFailure{};
}

SendFailure PosixPortWriter::Lock(const std::string& path)
{
    // Non-blocking: a port held by another program is an error to report,
    // not something to wait for.
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return OpenFailed(SendStep::LockPort, errno, path);
    if (!IsTerminal())
        return {};
    // Root opens a line held with TIOCEXCL all the same: ask, so as not to
    // write into another program's line and take its claim away at close.
    bool held = false;
    if (calls.GetExclusive(fd.Get(), held) == 0 && held)
        return OpenFailed(SendStep::ClaimLine, EBUSY, path);
    if (calls.ClaimExclusive(fd.Get()) != 0)
        return OpenFailed(SendStep::ClaimLine, errno, path);
    claimed = true;
    return {};
}

SendFailure PosixPortWriter::ConfigureLine()
{
    termios current{};
    if (calls.GetLineSettings(fd.Get(), current) != 0)
        return Failed(SendStep::ReadLineSettings, errno);
    if (calls.SetLineSettings(fd.Get(), PrinterLineSettings(current)) != 0)
        return Failed(SendStep::ApplyLineSettings, errno);
    termios applied{};
    if (calls.GetLineSettings(fd.Get(), applied) != 0)
        return Failed(SendStep::ReadBackLineSettings, errno);
    if (!HasPrinterLineSettings(applied))
        return Failed(SendStep::CheckLineSettings, 0);
    return {};
}

SendFailure PosixPortWriter::Write(std::span<const std::uint8_t> frame)
{
    const PortDeadline deadline = std::chrono::steady_clock::now() + kPortSendTimeout;
    const int stopFd = signals ? signals->Fd() : -1;
    int error = WriteAll(fd.Get(), frame.data(), frame.size(), deadline, stopFd);
    if (error == 0 && IsTerminal())
        error = WaitUntilSent(fd.Get(), calls, deadline, stopFd);
    if (error == 0)
        return {};
    // Whatever is still queued would otherwise keep close() waiting on a
    // stalled line.
    if (IsTerminal())
        calls.DiscardOutput(fd.Get());
    return Failed(SendStep::WritePort, error);
}

void PosixPortWriter::Close()
{
    // Exclusive use would otherwise outlast us while another program,
    // such as a terminal monitor, still has the line open.
    if (claimed && fd.Get() >= 0)
        calls.ReleaseExclusive(fd.Get());
    fd.Close();
    kind = PortKind::Unknown;
    claimed = false;
    signals.reset();
}

SendFailure PosixPortWriter::Failed(SendStep step, int error) const
{
    return {.step = step,
            .cause = PortErrorCause(step, error, kind),
            .platformText = error != 0 ? std::strerror(error) : "",
            .systemError = error,
            .portKind = kind};
}

SendFailure PosixPortWriter::OpenFailed(SendStep step, int error, const std::string& path) const
{
    SendFailure failure = Failed(step, error);
    if (error == EACCES || error == EPERM)
        failure.accessGroup = JoinableAccessGroup(path);
    if (MayBeClaimedByBrailleDriver(path, error) && calls.BrailleDriverRunning())
        failure.cause = SendCause::ClaimedByBrailleDriver;
    return failure;
}

} // namespace zel
