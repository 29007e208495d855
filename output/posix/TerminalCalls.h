// Every terminal call of a port send: the line settings, exclusive use, the
// output queue, and looking for the braille display driver, which takes
// terminals away. PosixPortWriter makes them through this class alone; the
// base class makes the real calls, tests derive and override one of them
// for the faults and states that cannot be produced for real (settings that
// cannot be read or applied, a queue that drains slowly or never).
#pragma once

#include <termios.h>

namespace zel {

class TerminalCalls {
public:
    virtual ~TerminalCalls() = default;

    // tcgetattr: 0, or -1 with errno set.
    virtual int GetLineSettings(int fd, termios& settings) const;

    // tcsetattr(TCSANOW): 0 when at least one change was applied, or -1
    // with errno set.
    virtual int SetLineSettings(int fd, const termios& settings) const;

    // The system's own way (ExclusiveUse.h): 0 with held set to whether
    // the line is in exclusive use, or -1 with errno set.
    virtual int GetExclusive(int fd, bool& held) const;

    // TIOCEXCL / TIOCNXCL: 0, or -1 with errno set.
    virtual int ClaimExclusive(int fd) const;
    virtual int ReleaseExclusive(int fd) const;

    // TIOCOUTQ: 0 with queued set to the bytes written but not yet sent,
    // or -1 with errno set.
    virtual int GetQueuedOutput(int fd, int& queued) const;

    // tcflush(TCOFLUSH): 0, or -1 with errno set.
    virtual int DiscardOutput(int fd) const;

    // Whether brltty runs: it claims USB serial adapters whose ids it
    // shares with braille displays, and then the port is busy or gone.
    virtual bool BrailleDriverRunning() const;

    // The real calls, for everyone but tests.
    static const TerminalCalls& Real();
};

} // namespace zel
