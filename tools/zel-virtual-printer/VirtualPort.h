// A kernel pseudo-terminal whose slave stands in for the printer's port.
// Both sides stay open, so that a sender closing the slave never hangs up
// the master.
#pragma once

#include "tools/zel-virtual-printer/UniqueFd.h"

#include <optional>
#include <string>

class VirtualPort {
public:
    // A new pair with the slave as openpty leaves it; nothing, with error
    // set, when none can be had.
    static std::optional<VirtualPort> Open(std::string& error);

    int Master() const;
    int Slave() const;
    const std::string& SlavePath() const;

    // Closes our own slave descriptor, so that the master sees a hang-up
    // once every sender has closed the port too.
    void ReleaseSlave();

private:
    VirtualPort(UniqueFd master, UniqueFd slave, std::string slavePath);

    UniqueFd master_;
    UniqueFd slave_;
    std::string slavePath_;
};
