// The few system calls of a port send whose failures cannot be produced for
// real in a test: reading and applying a terminal's line settings and
// looking for the braille display driver, which takes terminals away.
// PosixPortWriter makes them through this class; the base class makes the
// real calls, tests derive and override one of them.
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

    // Whether brltty runs: it claims USB serial adapters whose ids it
    // shares with braille displays, and then the port is busy or gone.
    virtual bool BrailleDriverRunning() const;

    // The real calls, for everyone but tests.
    static const TerminalCalls& Real();
};

} // namespace zel
