// Bounded writing to a port opened with O_NONBLOCK: a printer that holds
// the line with XOFF, or a device that stops taking data, makes the write
// fail at the deadline instead of blocking the caller.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zel {

class TerminalCalls;

using PortDeadline = std::chrono::steady_clock::time_point;

// Writes all byteCount bytes, retrying interrupted and refused writes until
// the deadline. 0, or the errno of the failure (ETIMEDOUT at the deadline,
// EINTR once stopFd, when not -1, is readable).
int WriteAll(int fd, const std::uint8_t* bytes, std::size_t byteCount, PortDeadline deadline, int stopFd);

// Waits until a terminal's output queue is empty, so that the bytes are on
// the wire before the port is closed. 0, ETIMEDOUT, EINTR once stopFd is
// readable, or the errno of asking calls for the queue.
int WaitUntilSent(int fd, const TerminalCalls& calls, PortDeadline deadline, int stopFd);

} // namespace zel
