#include "tools/zel-virtual-printer/VirtualPrinter.h"

#include "output/posix/terminal/LineSettings.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace zel {

namespace {

// A sender writes a frame in one go; a frame still cut short after this
// long will not be completed.
constexpr int kIncompleteTimeoutMs = 500;

// How long a sender may keep the port open after its last frame.
constexpr int kSenderCloseTimeoutMs = 3000;

} // namespace

VirtualPrinter::VirtualPrinter(PseudoTerminal& port, int stopFd, FrameReporter& reporter)
    : port_(port), stopFd_(stopFd), reporter_(reporter)
{
}

bool VirtualPrinter::Run(std::string& error)
{
    while (!reporter_.LimitReached()) {
        std::array<pollfd, 2> watched{{{port_.Master(), POLLIN, 0}, {stopFd_, POLLIN, 0}}};
        const int ready = poll(watched.data(), watched.size(), reporter_.HasPending() ? kIncompleteTimeoutMs : -1);
        if (ready < 0 && errno != EINTR) {
            error = std::string("cannot wait for the port: ") + std::strerror(errno);
            return false;
        }
        if (ready == 0)
            reporter_.Flush(line_);
        if (ready <= 0)
            continue;
        // Bytes that came with the stop are still reported.
        if (watched[0].revents != 0 && !ReadAvailable(error))
            return false;
        if (watched[1].revents != 0) {
            reporter_.Flush(line_);
            return true;
        }
    }
    WaitForSenderToClose();
    return true;
}

bool VirtualPrinter::ReadAvailable(std::string& error)
{
    std::array<std::uint8_t, 4096> buffer;
    const ssize_t count = read(port_.Master(), buffer.data(), buffer.size());
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
        error = std::string("cannot read the port: ") + (count == 0 ? "end of file" : std::strerror(errno));
        return false;
    }
    if (count > 0) {
        // Taken with the bytes: a sender may change the line before a frame
        // cut short is reported.
        line_ = ReadLineSettings(port_.Slave());
        reporter_.Feed(std::span(buffer.data(), static_cast<std::size_t>(count)), line_);
    }
    return true;
}

// Going away at once would hang up the line under a sender that is still
// waiting for its bytes to drain, and it would report a failed send.
void VirtualPrinter::WaitForSenderToClose()
{
    port_.CloseSlave();
    pollfd master{port_.Master(), POLLHUP, 0};
    while (poll(&master, 1, kSenderCloseTimeoutMs) < 0 && errno == EINTR) {
    }
}

} // namespace zel
