/*
 * Forwards each request to the system and keeps no state; the int results are 0, or -1 with errno
 * set.
 */
#include "output/posix/TerminalCalls.h"

#include "output/posix/ExclusiveUse.h"
#include "output/posix/ProcessTable.h"

#include <sys/ioctl.h>

namespace zel {

int TerminalCalls::GetLineSettings(int fd, termios& settings) const
{
    return tcgetattr(fd, &settings);
}

int TerminalCalls::SetLineSettings(int fd, const termios& settings) const
{
    // TCSANOW does not wait for queued output. Success may mean only some settings took, so the
    // caller reads them back.
    return tcsetattr(fd, TCSANOW, &settings);
}

int TerminalCalls::GetExclusive(int fd, bool& held) const
{
    return GetExclusiveUse(fd, held);
}

int TerminalCalls::ClaimExclusive(int fd) const
{
    return ioctl(fd, TIOCEXCL);
}

int TerminalCalls::ReleaseExclusive(int fd) const
{
    return ioctl(fd, TIOCNXCL);
}

int TerminalCalls::GetQueuedOutput(int fd, int& queued) const
{
    return ioctl(fd, TIOCOUTQ, &queued);
}

int TerminalCalls::DiscardOutput(int fd) const
{
    // Drops only output not yet sent; received input stays.
    return tcflush(fd, TCOFLUSH);
}

bool TerminalCalls::BrailleDriverRunning() const
{
    return IsProcessRunning("brltty");
}

const TerminalCalls& TerminalCalls::Real()
{
    static const TerminalCalls real;
    return real;
}

} // namespace zel
