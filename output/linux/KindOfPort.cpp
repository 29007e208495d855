#include "output/posix/KindOfPort.h"

#include <sys/sysmacros.h>

namespace zel {

namespace {

// The multiplexer's device number, whether reached as /dev/ptmx or /dev/pts/ptmx.
constexpr unsigned kTerminalMultiplexerMajor = 5;
constexpr unsigned kTerminalMultiplexerMinor = 2;

// /dev/tty and /dev/console share the multiplexer's major.
constexpr unsigned kControllingTerminalMinor = 0;
constexpr unsigned kSystemConsoleMinor = 1;
// Virtual consoles (tty0 to tty63) share theirs with the serial ports
// (ttyS0 from minor 64 on); the console's screen memory (vcs) has its own.
constexpr unsigned kVirtualConsoleMajor = 4;
constexpr unsigned kFirstSerialMinor = 64;
constexpr unsigned kConsoleMemoryMajor = 7;
// /dev/mem, null, zero, full, random, urandom, kmsg, ...
constexpr unsigned kMemoryDevicesMajor = 1;

bool IsTerminalMultiplexer(const struct stat& status)
{
    return major(status.st_rdev) == kTerminalMultiplexerMajor && minor(status.st_rdev) == kTerminalMultiplexerMinor;
}

bool IsConsole(const struct stat& status)
{
    const unsigned deviceMajor = major(status.st_rdev);
    const unsigned deviceMinor = minor(status.st_rdev);
    if (deviceMajor == kTerminalMultiplexerMajor)
        return deviceMinor == kControllingTerminalMinor || deviceMinor == kSystemConsoleMinor;
    return (deviceMajor == kVirtualConsoleMajor && deviceMinor < kFirstSerialMinor) ||
           deviceMajor == kConsoleMemoryMajor;
}

PortKind KindOfDevice(const struct stat& status)
{
    if (IsTerminalMultiplexer(status))
        return PortKind::TerminalMultiplexer;
    if (IsConsole(status))
        return PortKind::Console;
    if (major(status.st_rdev) == kMemoryDevicesMajor)
        return PortKind::MemoryDevice;
    return PortKind::Device;
}

} // namespace

PortKind KindOfPort(const struct stat& status)
{
    if (S_ISCHR(status.st_mode))
        return KindOfDevice(status);
    if (S_ISREG(status.st_mode))
        return PortKind::File;
    if (S_ISBLK(status.st_mode))
        return PortKind::Disk;
    if (S_ISFIFO(status.st_mode))
        return PortKind::Pipe;
    if (S_ISSOCK(status.st_mode))
        return PortKind::Socket;
    return PortKind::Other;
}

} // namespace zel
