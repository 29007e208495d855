// The printer's side of the port: reads what a sender writes to the
// pseudo-terminal and reports each frame with the line settings in force.
#pragma once

#include "output/posix/terminal/PseudoTerminal.h"
#include "tools/zel-virtual-printer/FrameReporter.h"

#include <optional>
#include <string>
#include <termios.h>

namespace zel {

class VirtualPrinter {
public:
    // Runs until the reporter's frame limit or until stopFd becomes readable.
    VirtualPrinter(PseudoTerminal& port, int stopFd, FrameReporter& reporter);

    // Reads and reports until the limit or a stop; a frame cut short for
    // longer than a moment is reported as incomplete. At the limit it waits
    // a moment for the sender to close the port. False, with error set,
    // when the port cannot be read.
    bool Run(std::string& error);

private:
    bool ReadAvailable(std::string& error);
    void WaitForSenderToClose();

    PseudoTerminal& port_;
    int stopFd_;
    FrameReporter& reporter_;
    std::optional<termios> line_;
};

} // namespace zel
