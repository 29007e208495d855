/*
 * Sorts a stat result into a PortKind by file type, and singles out one character device by its
 * number, without opening anything.
 */
#include "output/posix/KindOfPort.h"

#include <sys/sysmacros.h>

namespace zel {

namespace {

// The multiplexer's device number, whether reached as /dev/ptmx or /dev/pts/ptmx.
constexpr unsigned kTerminalMultiplexerMajor = 5;
constexpr unsigned kTerminalMultiplexerMinor = 2;

bool IsTerminalMultiplexer(const struct stat& status)
{
    // st_rdev is the number of the device the node stands for; st_dev would give the file system
    // holding the node.
    return major(status.st_rdev) == kTerminalMultiplexerMajor && minor(status.st_rdev) == kTerminalMultiplexerMinor;
}

} // namespace

PortKind KindOfPort(const struct stat& status)
{
    if (S_ISCHR(status.st_mode))
        return IsTerminalMultiplexer(status) ? PortKind::TerminalMultiplexer : PortKind::Device;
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
