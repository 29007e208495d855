// The signals that would end the virtual printer, turned into a descriptor
// that poll can wait on, so that the loop ends cleanly and the link is
// removed: a link left behind names a pty number that the next terminal
// gets, and a sender would then write into that terminal.
#pragma once

#include "output/posix/terminal/UniqueFd.h"

#include <optional>
#include <string>

namespace zel {

class StopSignals {
public:
    // Blocks, for the rest of the process's life, every signal that can be
    // caught and whose default is to end the process (SIGINT, SIGTERM,
    // SIGHUP, SIGPIPE, SIGQUIT, SIGUSR1, SIGALRM, the real-time ones, ...)
    // and makes them readable on Fd(); nothing, with error set, when it
    // cannot. Job control (SIGTSTP, SIGCONT) and the signals ignored by
    // default keep working as before.
    static std::optional<StopSignals> Install(std::string& error);

    int Fd() const;

private:
    explicit StopSignals(UniqueFd fd);

    UniqueFd fd_;
};

} // namespace zel
