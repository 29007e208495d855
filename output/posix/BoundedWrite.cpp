#include "output/posix/BoundedWrite.h"

#include "output/OutputTimeouts.h"
#include "output/posix/TerminalCalls.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace zel {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(PortDeadline deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Waits step, or less at the deadline; EINTR when stopFd became readable.
int Pause(std::chrono::milliseconds step, PortDeadline deadline, int stopFd)
{
    pollfd stop{stopFd, POLLIN, 0};
    const int ready = poll(&stop, 1, std::min(static_cast<int>(step.count()), MillisecondsLeft(deadline)));
    return ready > 0 ? EINTR : 0;
}

// 0 when fd takes data now, else ETIMEDOUT, EINTR for stopFd, or the error
// the device reports.
int WaitUntilWritable(int fd, PortDeadline deadline, int stopFd)
{
    for (;;) {
        pollfd entries[] = {{fd, POLLOUT, 0}, {stopFd, POLLIN, 0}};
        const int ready = poll(entries, 2, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return errno;
        if (ready == 0)
            return ETIMEDOUT;
        if (entries[1].revents != 0)
            return EINTR;
        // A hung-up terminal reports POLLHUP/POLLERR; the write says which.
        return 0;
    }
}

} // namespace

int WriteAll(int fd, const std::uint8_t* bytes, std::size_t byteCount, PortDeadline deadline, int stopFd)
{
    std::size_t done = 0;
    while (done < byteCount) {
        if (const int error = WaitUntilWritable(fd, deadline, stopFd); error != 0)
            return error;
        const ssize_t written = write(fd, bytes + done, byteCount - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            return errno;
        // Nothing taken although writable: some devices (parallel ports)
        // poll as writable while busy.
        if (Clock::now() >= deadline)
            return ETIMEDOUT;
        if (const int error = Pause(kPortRetryPause, deadline, stopFd); error != 0)
            return error;
    }
    return 0;
}

int WaitUntilSent(int fd, const TerminalCalls& calls, PortDeadline deadline, int stopFd)
{
    for (;;) {
        int queued = 0;
        if (calls.GetQueuedOutput(fd, queued) != 0)
            return errno;
        if (queued == 0)
            return 0;
        if (Clock::now() >= deadline)
            return ETIMEDOUT;
        if (const int error = Pause(kPortDrainPollStep, deadline, stopFd); error != 0)
            return error;
    }
}

} // namespace zel
