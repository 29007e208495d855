// The printer's side of the port: reads what a sender writes to the
// pseudo-terminal and reports each frame with the line settings in force.
#pragma once

#include "tools/zel-virtual-printer/FrameReporter.h"
#include "tools/zel-virtual-printer/FrameStream.h"
#include "tools/zel-virtual-printer/LineSettings.h"
#include "tools/zel-virtual-printer/VirtualPort.h"

#include <cstddef>
#include <optional>
#include <string>

class VirtualPrinter {
public:
    // frameLimit: stop once that many frames are reported; without it,
    // run until stopFd becomes readable.
    VirtualPrinter(VirtualPort& port, int stopFd, FrameReporter& reporter,
                   std::optional<std::size_t> frameLimit);

    // Reads and reports until the limit or a stop; a frame cut short for
    // longer than a moment is reported as incomplete. At the limit it waits
    // a moment for the sender to close the port. False, with error set,
    // when the port cannot be read.
    bool Run(std::string& error);

private:
    bool ReadAvailable(std::string& error);
    void ReportDecoded();
    void ReportPending();
    bool LimitReached() const;
    void WaitForSenderToClose();

    VirtualPort& port_;
    int stopFd_;
    FrameReporter& reporter_;
    std::optional<std::size_t> frameLimit_;
    FrameStream stream_;
    std::optional<LineSettings> settings_;
};
