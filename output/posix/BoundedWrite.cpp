#include "output/posix/BoundedWrite.h"

#include "output/OutputTimeouts.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zel {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(PortDeadline deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void Pause(std::chrono::milliseconds step, PortDeadline deadline)
{
    poll(nullptr, 0, std::min(static_cast<int>(step.count()), MillisecondsLeft(deadline)));
}

// 0 when fd takes data now, else ETIMEDOUT or the error the device reports.
int WaitUntilWritable(int fd, PortDeadline deadline)
{
    for (;;) {
        pollfd entry{fd, POLLOUT, 0};
        const int ready = poll(&entry, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return errno;
        if (ready == 0)
            return ETIMEDOUT;
        // A hung-up terminal reports POLLHUP/POLLERR; the write says which.
        return 0;
    }
}

} // namespace

int WriteAll(int fd, const std::uint8_t* bytes, std::size_t byteCount, PortDeadline deadline)
{
    std::size_t done = 0;
    while (done < byteCount) {
        if (const int error = WaitUntilWritable(fd, deadline); error != 0)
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
        Pause(kPortRetryPause, deadline);
    }
    return 0;
}

int WaitUntilSent(int fd, PortDeadline deadline)
{
    for (;;) {
        int queued = 0;
        if (ioctl(fd, TIOCOUTQ, &queued) != 0)
            return errno;
        if (queued == 0)
            return 0;
        if (Clock::now() >= deadline)
            return ETIMEDOUT;
        Pause(kPortDrainPollStep, deadline);
    }
}

} // namespace zel
