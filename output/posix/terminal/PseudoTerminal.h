// A kernel pseudo-terminal: the slave is a terminal as a serial port is,
// opened by its path; the master is the far end of the line. Both
// descriptors are close-on-exec.
#pragma once

#include "output/posix/terminal/UniqueFd.h"

#include <optional>
#include <string>

namespace zel {

class PseudoTerminal {
public:
    // A new pair with the line as openpty leaves it; nothing, with error
    // set, when none can be had.
    static std::optional<PseudoTerminal> Open(std::string& error);

    int Master() const;
    int Slave() const;
    const std::string& SlavePath() const;

    // Closes our own slave descriptor: the master then sees a hang-up once
    // every other holder of the slave has closed it too.
    void CloseSlave();

    // Hangs the line up: the slave's path goes away, and what still holds
    // the slave open reads and writes errors.
    void CloseMaster();

private:
    PseudoTerminal(UniqueFd master, UniqueFd slave, std::string slavePath);

    UniqueFd master_;
    UniqueFd slave_;
    std::string slavePath_;
};

} // namespace zel
