#include "output/PortWriter.h"

#include "output/BoundedWrite.h"
#include "output/OutputPlatform.h"
#include "output/OutputTimeouts.h"
#include "output/OwnStreams.h"
#include "output/PortAccess.h"
#include "output/terminal/LineSettings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

PortWriter::PortWriter(const OutputPlatform& platform) : platform(platform) {}

SendFailure PortWriter::Open(const std::string& path)
{
    // Looked at before opening, since opening /dev/ptmx already makes a
    // terminal and a socket cannot be opened to tell what it is.
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return OpenFailed(SendStep::OpenPort, errno, path);
    if (const SendFailure refused = CheckKind(status); refused.Failed())
        return refused;
    signals.emplace();
    fd = UniqueFd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const SendFailure failure = OpenFailed(SendStep::OpenPort, errno, path);
        Close();
        return failure;
    }
    // Again for what was opened, should the path have changed meanwhile.
    SendFailure failure = fstat(fd.Get(), &status) != 0 ? Failed(SendStep::OpenPort, errno) : CheckKind(status);
    terminal = isatty(fd.Get());
    if (terminal)
        kind = PortKind::Terminal;
    if (!failure.Failed())
        failure = Lock(path);
    if (!failure.Failed() && terminal)
        failure = ConfigureLine();
    if (failure.Failed())
        Close();
    return failure;
}

SendFailure PortWriter::CheckKind(const struct stat& status)
{
    kind = KindOfPort(status);
    const bool mayBePort = kind == PortKind::Device || kind == PortKind::File;
    if (mayBePort && IsControllingTerminal(status))
        kind = PortKind::Console;
    else if (mayBePort && IsOwnStream(status))
        kind = PortKind::OwnStream;
    return NamesNoPort(kind) ? Failed(SendStep::CheckPort, 0) : SendFailure{};
}

SendFailure PortWriter::Lock(const std::string& path)
{
    // Non-blocking: a port held by another program is an error to report,
    // not something to wait for.
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return OpenFailed(SendStep::LockPort, errno, path);
    if (!terminal)
        return {};
    // Root opens a line held with TIOCEXCL all the same: ask, so as not to
    // write into another program's line and take its claim away at close.
    int held = 0;
    if (ioctl(fd.Get(), TIOCGEXCL, &held) == 0 && held != 0)
        return OpenFailed(SendStep::ClaimLine, EBUSY, path);
    if (ioctl(fd.Get(), TIOCEXCL) != 0)
        return OpenFailed(SendStep::ClaimLine, errno, path);
    claimed = true;
    return {};
}

SendFailure PortWriter::ConfigureLine()
{
    termios current{};
    if (platform.GetLineSettings(fd.Get(), current) != 0)
        return Failed(SendStep::ReadLineSettings, errno);
    if (platform.SetLineSettings(fd.Get(), PrinterLineSettings(current)) != 0)
        return Failed(SendStep::ApplyLineSettings, errno);
    termios applied{};
    if (platform.GetLineSettings(fd.Get(), applied) != 0)
        return Failed(SendStep::ReadBackLineSettings, errno);
    if (!HasPrinterLineSettings(applied))
        return Failed(SendStep::CheckLineSettings, 0);
    return {};
}

SendFailure PortWriter::Write(std::span<const std::uint8_t> frame)
{
    const PortDeadline deadline = std::chrono::steady_clock::now() + kPortSendTimeout;
    const int stopFd = signals ? signals->Fd() : -1;
    int error = WriteAll(fd.Get(), frame.data(), frame.size(), deadline, stopFd);
    if (error == 0 && terminal)
        error = WaitUntilSent(fd.Get(), deadline, stopFd);
    if (error == 0)
        return {};
    // Whatever is still queued would otherwise keep close() waiting on a
    // stalled line.
    if (terminal)
        tcflush(fd.Get(), TCOFLUSH);
    return Failed(SendStep::WritePort, error);
}

void PortWriter::Close()
{
    // Exclusive use would otherwise outlast us while another program,
    // such as a terminal monitor, still has the line open.
    if (claimed && fd.Get() >= 0)
        ioctl(fd.Get(), TIOCNXCL);
    fd.Close();
    terminal = false;
    claimed = false;
    signals.reset();
}

SendFailure PortWriter::Failed(SendStep step, int error) const
{
    return {.step = step,
            .systemError = error,
            .platformText = error != 0 ? std::strerror(error) : "",
            .portKind = kind};
}

SendFailure PortWriter::OpenFailed(SendStep step, int error, const std::string& path) const
{
    SendFailure failure = Failed(step, error);
    if (error == EACCES || error == EPERM)
        failure.accessGroup = JoinableAccessGroup(path);
    // brltty takes USB serial adapters that share ids with braille
    // displays: the port is then busy, or gone from /dev altogether.
    const bool mayBeClaimed = error == ENOENT || error == ENODEV || error == ENXIO || error == EBUSY ||
                              error == EWOULDBLOCK;
    failure.brailleDriverRunning = mayBeClaimed && platform.BrailleDriverRunning();
    return failure;
}

} // namespace zel
