/*
 * Runs a thread that sleeps until the deadline or a stop request, and shuts the socket down only
 * if the deadline comes first.
 */
#include "output/cups/SocketDeadline.h"

#include <condition_variable>
#include <mutex>
#include <sys/socket.h>

namespace zel {

SocketDeadline::SocketDeadline(int fd, std::chrono::steady_clock::time_point deadline)
    : watcher([this, fd, deadline](std::stop_token stop) { Watch(std::move(stop), fd, deadline); })
{
}

void SocketDeadline::Watch(std::stop_token stop, int fd, std::chrono::steady_clock::time_point deadline)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    // Nothing but the stop request or the deadline ends the wait.
    wakeUp.wait_until(lock, stop, deadline, [] { return false; });
    if (stop.stop_requested())
        return;
    // Set before the shutdown, so that a caller woken by it already finds Passed() true.
    passed = true;
    shutdown(fd, SHUT_RDWR);
}

void SocketDeadline::Stop()
{
    watcher.request_stop();
    // After a first Stop the thread is joined, so a second one does nothing.
    if (watcher.joinable())
        watcher.join();
}

} // namespace zel
