#include "output/posix/TerminalCalls.h"

#include "output/posix/ProcessTable.h"

namespace zel {

int TerminalCalls::GetLineSettings(int fd, termios& settings) const
{
    return tcgetattr(fd, &settings);
}

int TerminalCalls::SetLineSettings(int fd, const termios& settings) const
{
    return tcsetattr(fd, TCSANOW, &settings);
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
