// The signals that end the virtual printer, turned into a descriptor that
// poll can wait on, so that the loop ends cleanly and the link is removed.
#pragma once

#include "output/posix/terminal/UniqueFd.h"

#include <optional>
#include <string>

namespace zel {

class StopSignals {
public:
    // Blocks SIGINT, SIGTERM, SIGHUP and SIGPIPE for the rest of the
    // process's life and makes them readable on Fd(); nothing, with error
    // set, when it cannot.
    static std::optional<StopSignals> Install(std::string& error);

    int Fd() const;

private:
    explicit StopSignals(UniqueFd fd);

    UniqueFd fd_;
};

} // namespace zel
